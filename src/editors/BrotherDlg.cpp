/*
 * Edits one brother: names, address, phones, email, note, rank, congregation, talks and
 * availability. Build creates the widgets and wires them up. Show copies the fields from the logic
 * into the widgets, Fields reads them back, and Store hands them to the logic's Save, which
 * validates and writes them. OK, next and previous all store first and go on only when that
 * succeeds; next and previous then step the logic and call Show again. The saved and savedNew
 * flags tell the caller afterwards what was written.
 */
#include "editors/BrotherDlg.h"

#include "controls/DialogButton.h"
#include "controls/RecordFieldEdit.h"
#include "editors/BrotherListLogic.h"
#include "editors/CalendarExport.h"
#include "editors/CongregationListDlg.h"
#include "editors/TalkListDlg.h"
#include "pickers/AvailabilityDlg.h"
#include "store/QrDoc.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The caption is made the edit's buddy, so its mnemonic moves focus to the edit.
void AddRow(QGridLayout *grid, int row, const QString &label, QLineEdit *edit) {
  auto *caption = new QLabel(label, edit->parentWidget());
  caption->setBuddy(edit);
  grid->addWidget(caption, row, 0);
  grid->addWidget(edit, row, 1);
}

} // namespace

CBrotherDlg::CBrotherDlg(CQrDoc &doc, CBrotherListLogic &list, bool newBrother,
                         std::uint16_t fixedCongregation, DialogRunner runner, QWidget *parent)
    : QDialog(parent), doc(doc), runner(std::move(runner)), logic(doc, list, fixedCongregation) {
  setObjectName(QStringLiteral("brotherDlg"));
  setWindowTitle(QStringLiteral("Birader Bilgilerini Düzenle"));
  // Build must come before Show, which writes into the widgets. Load decides between the list's
  // chosen brother and a blank one.
  Build();
  logic.Load(newBrother);
  Show();
  firstNameEdit->setFocus();
}

void CBrotherDlg::Build() {
  using W = CBrotherEditLogic::Widths;
  firstNameEdit = MakeRecordFieldEdit(this, QStringLiteral("firstNameEdit"), W::Name);
  lastNameEdit = MakeRecordFieldEdit(this, QStringLiteral("lastNameEdit"), W::Name);
  address1Edit = MakeRecordFieldEdit(this, QStringLiteral("address1Edit"), W::Address1);
  address2Edit = MakeRecordFieldEdit(this, QStringLiteral("address2Edit"), W::Address2);
  phone1Edit = MakeRecordFieldEdit(this, QStringLiteral("phone1Edit"), W::Phone);
  phone2Edit = MakeRecordFieldEdit(this, QStringLiteral("phone2Edit"), W::Phone);
  phone3Edit = MakeRecordFieldEdit(this, QStringLiteral("phone3Edit"), W::Phone);
  emailEdit = MakeRecordFieldEdit(this, QStringLiteral("emailEdit"), W::Email);
  noteEdit = MakeRecordFieldEdit(this, QStringLiteral("noteEdit"), W::Note);
  // Wide enough to show the longest texts whole.
  for (QLineEdit *edit : {address1Edit, address2Edit, emailEdit, noteEdit})
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 40);
  address1Edit->setAccessibleName(QStringLiteral("Adres 1"));
  address2Edit->setAccessibleName(QStringLiteral("Adres 2"));
  elderBox = new QCheckBox(QStringLiteral("İ&htiyar"), this);
  elderBox->setObjectName(QStringLiteral("elderBox"));
  servantBox = new QCheckBox(QStringLiteral("&Hizmet Görevlisi"), this);
  servantBox->setObjectName(QStringLiteral("servantBox"));

  okButton = MakeDialogButton(this, QStringLiteral("okButton"), QStringLiteral("&Tamam"));
  okButton->setDefault(true);
  cancelButton = MakeDialogButton(this, QStringLiteral("cancelButton"), QStringLiteral("&İptal"));
  previousButton =
      MakeDialogButton(this, QStringLiteral("previousButton"), QStringLiteral("&Önceki"));
  nextButton = MakeDialogButton(this, QStringLiteral("nextButton"), QStringLiteral("So&nraki"));
  deleteButton = MakeDialogButton(this, QStringLiteral("deleteButton"), QStringLiteral("&Sil"));
  // The congregation, talks and availability buttons get their texts from the logic in
  // UpdateButtons.
  congregationButton = MakeDialogButton(this, QStringLiteral("congregationButton"), QString());
  talksButton = MakeDialogButton(this, QStringLiteral("talksButton"), QString());
  availabilityButton = MakeDialogButton(this, QStringLiteral("availabilityButton"), QString());
  calendarButton =
      MakeDialogButton(this, QStringLiteral("calendarButton"), QStringLiteral("Ta&kvime Aktar…"));

  auto *names = new QGridLayout;
  AddRow(names, 0, QStringLiteral("İ&sim"), firstNameEdit);
  AddRow(names, 1, QStringLiteral("S&oyad"), lastNameEdit);
  auto *addressBox = new QGroupBox(QStringLiteral(" Adres "), this);
  auto *address = new QVBoxLayout(addressBox);
  address->addWidget(address1Edit);
  address->addWidget(address2Edit);
  auto *contact = new QGridLayout;
  AddRow(contact, 0, QStringLiteral("Te&l."), phone1Edit);
  AddRow(contact, 1, QStringLiteral("Tel. &2"), phone2Edit);
  AddRow(contact, 2, QStringLiteral("Tel. &3"), phone3Edit);
  AddRow(contact, 3, QStringLiteral("E-&posta"), emailEdit);
  AddRow(contact, 4, QStringLiteral("No&t"), noteEdit);
  auto *status = new QHBoxLayout;
  status->addWidget(elderBox);
  status->addWidget(servantBox);
  status->addStretch();

  auto *fields = new QVBoxLayout;
  fields->addLayout(names);
  fields->addWidget(addressBox);
  fields->addLayout(contact);
  fields->addLayout(status);
  fields->addWidget(congregationButton);
  fields->addWidget(talksButton);
  fields->addWidget(availabilityButton);
  auto *buttons = new QVBoxLayout;
  for (QPushButton *button :
       {okButton, cancelButton, previousButton, nextButton, deleteButton, calendarButton})
    buttons->addWidget(button);
  buttons->addStretch();
  auto *layout = new QHBoxLayout(this);
  // The fields take all extra width through stretch factor 1; the button column keeps its natural
  // width.
  layout->addLayout(fields, 1);
  layout->addLayout(buttons);

  connect(okButton, &QPushButton::clicked, this, &CBrotherDlg::Ok);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(nextButton, &QPushButton::clicked, this, [this] { Step(1); });
  connect(previousButton, &QPushButton::clicked, this, [this] { Step(-1); });
  connect(deleteButton, &QPushButton::clicked, this, &CBrotherDlg::Delete);
  connect(congregationButton, &QPushButton::clicked, this, &CBrotherDlg::ChooseCongregation);
  connect(availabilityButton, &QPushButton::clicked, this, &CBrotherDlg::OpenAvailability);
  connect(talksButton, &QPushButton::clicked, this, &CBrotherDlg::EditTalks);
  connect(calendarButton, &QPushButton::clicked, this, &CBrotherDlg::ExportCalendar);
  // Rank is exclusive: checking one box unchecks the other. Unchecking leaves the other box alone,
  // so both may be clear.
  connect(elderBox, &QCheckBox::toggled, this, [this](bool on) {
    if (on)
      servantBox->setChecked(false);
  });
  connect(servantBox, &QCheckBox::toggled, this, [this](bool on) {
    if (on)
      elderBox->setChecked(false);
  });
  // textEdited fires only for user edits, not for setText, so Show never marks the names as
  // edited. ShortenLongName runs on each keystroke in the last name, but for the first name only
  // when its editing finishes.
  connect(firstNameEdit, &QLineEdit::textEdited, this, [this] { NameEdited(firstNameEdit); });
  connect(lastNameEdit, &QLineEdit::textEdited, this, [this] {
    NameEdited(lastNameEdit);
    ShortenLongName();
  });
  connect(firstNameEdit, &QLineEdit::editingFinished, this, &CBrotherDlg::ShortenLongName);
}

std::array<QLineEdit *, std::size(BrotherFieldTable)> CBrotherDlg::TextEdits() const {
  // Show and Fields index this array by each table entry's field value, so slot k must hold the
  // edit for the field whose value is k. noteEdit is handled outside the table.
  return {firstNameEdit, lastNameEdit, address1Edit, address2Edit,
          phone1Edit,    phone2Edit,   phone3Edit,   emailEdit};
}

void CBrotherDlg::Show() {
  const BrotherFields f = logic.Fields();
  // A stored name longer than a typed one may be is shown whole.
  firstNameEdit->setMaxLength(std::max(int(f.firstName.size()), CBrotherEditLogic::Widths::Name));
  lastNameEdit->setMaxLength(std::max(int(f.lastName.size()), CBrotherEditLogic::Widths::Name));
  const auto edits = TextEdits();
  for (const BrotherFieldInfo &info : BrotherFieldTable)
    edits[std::size_t(info.field)]->setText(f.*info.text);
  noteEdit->setText(f.note);
  elderBox->setChecked(f.elder);
  servantBox->setChecked(f.servant);
  // Cleared after the texts are filled, so a name loaded from the document is never shortened.
  namesEdited = false;
  UpdateButtons();
}

void CBrotherDlg::UpdateButtons() {
  const bool stored = !logic.IsNew();
  // Stepping, deleting and calendar export act on a stored brother, so a new one does not offer
  // them.
  for (QPushButton *button : {previousButton, nextButton, deleteButton, calendarButton})
    button->setVisible(stored);
  congregationButton->setVisible(logic.CongregationChoosable());
  congregationButton->setText(logic.CongregationText());
  talksButton->setText(logic.TalksText());
  availabilityButton->setText(logic.AvailabilityText());
  availabilityButton->setVisible(logic.AvailabilityOffered());
}

BrotherFields CBrotherDlg::Fields() const {
  BrotherFields f;
  const auto edits = TextEdits();
  for (const BrotherFieldInfo &info : BrotherFieldTable)
    f.*info.text = edits[std::size_t(info.field)]->text();
  f.note = noteEdit->text();
  f.elder = elderBox->isChecked();
  f.servant = servantBox->isChecked();
  return f;
}

bool CBrotherDlg::Store() {
  // Read before Save, because a successful save leaves the logic no longer new.
  const bool wasNew = logic.IsNew();
  if (logic.Save(Fields()) != CBrotherEditLogic::SaveResult::Stored)
    return false;
  saved = true;
  // Once any new brother has been stored, savedNew stays true even when later saves update
  // existing brothers.
  savedNew = savedNew || wasNew;
  return true;
}

void CBrotherDlg::Ok() {
  if (Store())
    accept();
}

void CBrotherDlg::Step(int step) {
  // If the fields fail to save, the dialog stays on the current brother with his typed values.
  if (!Store())
    return;
  logic.Step(step);
  Show();
}

void CBrotherDlg::Delete() {
  if (!logic.Delete())
    return;
  // A successful delete counts as a save, so the caller refreshes; the dialog then closes as
  // accepted.
  saved = true;
  accept();
}

void CBrotherDlg::ChooseCongregation() {
  CongregationListInput input;
  input.chooseMode = true;
  input.selectedRow =
      std::max(doc.Congregations().FindCongregationByKey(logic.CongregationKey()) - 1, 0);
  CCongregationListDlg chooser(doc, input, runner, this);
  // A chosen key of 0 counts as no choice. The new congregation is held in the logic until the
  // next save.
  if (runner.run(chooser) == QDialog::Accepted && chooser.ChosenKey() != 0) {
    logic.SetCongregationKey(chooser.ChosenKey());
    UpdateButtons();
  }
}

// The talk set is stored with the brother when the editor saves him.
void CBrotherDlg::EditTalks() {
  TalkListInput input;
  input.use = TalkListUse::BrotherTalks;
  input.brother = logic.Record();
  CTalkListDlg talks(doc, input, runner, this);
  if (runner.run(talks) != QDialog::Accepted)
    return;
  // The talk set is taken back from the dialog's record; cancelling the dialog leaves the logic's
  // talks unchanged.
  logic.SetTalks(talks.BrotherRecord().talks);
  UpdateButtons();
}

// The weeks are stored at once; the suspension with the next save.
void CBrotherDlg::OpenAvailability() {
  // The button is hidden when availability is not offered, and this check holds even if the slot
  // is called anyway.
  if (!logic.AvailabilityOffered())
    return;
  CAvailabilityDlg availability(doc, logic.Key(), logic.Suspended(), false, this);
  if (runner.run(availability) != QDialog::Accepted)
    return;
  // The week changes reach the document here, even if the brother editor is later cancelled.
  availability.Changes().ApplyTo(doc);
  logic.SetSuspended(availability.Suspended());
  UpdateButtons();
}

// The stored brother's assignments; what is typed but not saved plays no
// part in them.
void CBrotherDlg::ExportCalendar() {
  // A new brother has no key yet, so there is nothing to export.
  if (!logic.IsNew())
    CCalendarExport(doc, runner, this).ExportBrother(logic.Key());
}

// Enter in a field moves on; only the OK button itself saves.
void CBrotherDlg::keyPressEvent(QKeyEvent *event) {
  // Enter on a focused push button clicks that button. In any other widget it moves focus on, so
  // the default OK button is not triggered from an edit.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter) {
    if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
      button->click();
    else
      focusNextChild();
    return;
  }
  QDialog::keyPressEvent(event);
}

void CBrotherDlg::NameEdited(QLineEdit *edit) {
  namesEdited = true;
  // Whether the first letter is capitalised depends on the document's language and its
  // auto-capitalisation setting.
  if (!CBrotherEditLogic::AutoCapApplies(doc.languageCode, doc.settings.autoCap))
    return;
  const QString text = CBrotherEditLogic::Capitalised(edit->text());
  if (text != edit->text()) {
    // setText moves the caret to the end. Capitalised changes only the first character, so the old
    // caret position is still valid and is put back.
    const int caret = edit->cursorPosition();
    edit->setText(text);
    edit->setCursorPosition(caret);
  }
}

// Only what the user typed is shortened, never a name as it was stored.
void CBrotherDlg::ShortenLongName() {
  // Nothing is shortened until the user has typed in a name field since the last Show.
  if (!namesEdited)
    return;
  const QString first =
      CBrotherEditLogic::ShortFirstName(firstNameEdit->text(), lastNameEdit->text());
  if (first != firstNameEdit->text())
    firstNameEdit->setText(first);
}
