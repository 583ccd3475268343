/*
 * Builds the congregation editor's widgets and moves values between them and a
 * CCongregationEditLogic, which holds the working copy and does every check and every write. Show
 * copies the logic's fields into the edits and day buttons, and UpdateButtons then sets the role,
 * circuit and brothers texts and decides which buttons show. Fields reads the widgets back for
 * Store. OK, Apply, "<" and ">" all go through Store, and only a stored save closes the dialog,
 * refreshes it or steps to another congregation. The role, circuit and map choosers run through
 * the shared DialogRunner and change only the working copy, while the brothers list changes the
 * document and sets saved at once.
 */
#include "editors/CongregationDlg.h"

#include "controls/DialogButton.h"
#include "controls/RecordFieldEdit.h"
#include "editors/BrotherListDlg.h"
#include "editors/CircuitListDlg.h"
#include "editors/CongregationListLogic.h"
#include "editors/MapDlg.h"
#include "store/Prompter.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CCongregationDlg::CCongregationDlg(CQrDoc &doc, CCongregationListLogic &list,
                                   const CongregationEditorInput &input, DialogRunner runner,
                                   QWidget *parent)
    : QDialog(parent), doc(doc), runner(std::move(runner)), input(input),
      logic(doc, list, input.newCongregation, input.fixedKey) {
  setObjectName(QStringLiteral("congregationDlg"));
  setWindowTitle(QStringLiteral("Cemaat"));
  // Build must come first because Show writes into the widgets, and Load must fill the working
  // copy before Show reads it.
  Build();
  logic.Load();
  Show();
  nameEdit->setFocus();
}

QWidget *CCongregationDlg::BuildFields() {
  using W = CCongregationEditLogic::Widths;
  auto *fields = new QWidget(this);
  // These widths are what each edit accepts while typing; a save still checks every text against
  // its stored field in the logic.
  nameEdit = MakeRecordFieldEdit(fields, QStringLiteral("nameEdit"), W::Name);
  address1Edit = MakeRecordFieldEdit(fields, QStringLiteral("address1Edit"), W::Address);
  address2Edit = MakeRecordFieldEdit(fields, QStringLiteral("address2Edit"), W::Address);
  phone1Edit = MakeRecordFieldEdit(fields, QStringLiteral("phone1Edit"), W::Phone);
  phone2Edit = MakeRecordFieldEdit(fields, QStringLiteral("phone2Edit"), W::Phone);
  timeOddEdit = MakeRecordFieldEdit(fields, QStringLiteral("timeOddEdit"), W::Time);
  timeEvenEdit = MakeRecordFieldEdit(fields, QStringLiteral("timeEvenEdit"), W::Time);
  // The day buttons start blank, and Show gives them their day names.
  dayOddButton = MakeDialogButton(fields, QStringLiteral("dayOddButton"), QString());
  dayEvenButton = MakeDialogButton(fields, QStringLiteral("dayEvenButton"), QString());
  address1Edit->setAccessibleName(QStringLiteral("İbadet Salonu Adresi 1"));
  address2Edit->setAccessibleName(QStringLiteral("İbadet Salonu Adresi 2"));
  phone1Edit->setAccessibleName(QStringLiteral("Telefon 1"));
  phone2Edit->setAccessibleName(QStringLiteral("Telefon 2"));
  dayOddButton->setAccessibleName(QStringLiteral("Tek Yıllar: gün"));
  dayEvenButton->setAccessibleName(QStringLiteral("Çift Yıllar: gün"));

  // The '&' moves focus to the buddy edit on Alt plus the marked letter; the two time labels mark
  // different characters ('t' and ':') so their shortcuts don't clash.
  auto *nameLabel = new QLabel(QStringLiteral("Cemaatin &Adı"), fields);
  nameLabel->setBuddy(nameEdit);
  auto *addressBox = new QGroupBox(QStringLiteral(" İbadet Salonu Adresi"), fields);
  auto *address = new QVBoxLayout(addressBox);
  address->addWidget(address1Edit);
  address->addWidget(address2Edit);
  auto *phoneBox = new QGroupBox(QStringLiteral(" Telefon "), fields);
  auto *phones = new QVBoxLayout(phoneBox);
  phones->addWidget(phone1Edit);
  phones->addWidget(phone2Edit);
  auto *meetingBox = new QGroupBox(QStringLiteral(" İbadet Programı "), fields);
  auto *meeting = new QGridLayout(meetingBox);
  meeting->addWidget(new QLabel(QStringLiteral("Tek Yıllar :"), meetingBox), 0, 0, 1, 2);
  meeting->addWidget(new QLabel(QStringLiteral("Çift Yıllar :"), meetingBox), 0, 2, 1, 2);
  meeting->addWidget(dayOddButton, 1, 0, 1, 2);
  meeting->addWidget(dayEvenButton, 1, 2, 1, 2);
  auto *oddTime = new QLabel(QStringLiteral("Saa&t  :"), meetingBox);
  oddTime->setBuddy(timeOddEdit);
  auto *evenTime = new QLabel(QStringLiteral("Saat &:"), meetingBox);
  evenTime->setBuddy(timeEvenEdit);
  meeting->addWidget(oddTime, 2, 0);
  meeting->addWidget(timeOddEdit, 2, 1);
  meeting->addWidget(evenTime, 2, 2);
  meeting->addWidget(timeEvenEdit, 2, 3);

  auto *layout = new QVBoxLayout(fields);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(nameLabel);
  layout->addWidget(nameEdit);
  layout->addWidget(addressBox);
  layout->addWidget(phoneBox);
  layout->addWidget(meetingBox);
  return fields;
}

void CCongregationDlg::Build() {
  QWidget *fields = BuildFields();
  okButton = MakeDialogButton(this, QStringLiteral("okButton"), QStringLiteral("Tamam"));
  okButton->setDefault(true);
  cancelButton = MakeDialogButton(this, QStringLiteral("cancelButton"), QStringLiteral("İptal"));
  applyButton = MakeDialogButton(this, QStringLiteral("applyButton"), QStringLiteral("Uygula"));
  // The role, circuit and brothers buttons start blank, and UpdateButtons writes their texts and
  // visibility after every load.
  brothersButton = MakeDialogButton(this, QStringLiteral("brothersButton"), QString());
  eldersButton = MakeDialogButton(this, QStringLiteral("eldersButton"), QString());
  talkCoordinatorButton =
      MakeDialogButton(this, QStringLiteral("talkCoordinatorButton"), QString());
  secretaryButton = MakeDialogButton(this, QStringLiteral("secretaryButton"), QString());
  circuitButton = MakeDialogButton(this, QStringLiteral("circuitButton"), QString());
  mapButton = MakeDialogButton(this, QStringLiteral("mapButton"), QStringLiteral("Harita"));
  deleteButton = MakeDialogButton(this, QStringLiteral("deleteButton"), QStringLiteral("Sil"));
  previousButton = MakeDialogButton(this, QStringLiteral("previousButton"), QStringLiteral("<"));
  nextButton = MakeDialogButton(this, QStringLiteral("nextButton"), QStringLiteral(">"));
  previousButton->setAccessibleName(QStringLiteral("Önceki cemaat"));
  nextButton->setAccessibleName(QStringLiteral("Sonraki cemaat"));

  auto *roles = new QVBoxLayout;
  for (QPushButton *button : {talkCoordinatorButton, eldersButton, secretaryButton, circuitButton,
                              brothersButton, mapButton})
    roles->addWidget(button);
  auto *navigation = new QHBoxLayout;
  navigation->addWidget(previousButton);
  navigation->addWidget(nextButton);
  auto *buttons = new QVBoxLayout;
  for (QPushButton *button : {okButton, cancelButton, applyButton, deleteButton})
    buttons->addWidget(button);
  buttons->addLayout(navigation);
  buttons->addStretch();
  auto *left = new QVBoxLayout;
  left->addWidget(fields);
  left->addLayout(roles);
  auto *layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(buttons);

  connect(okButton, &QPushButton::clicked, this, &CCongregationDlg::Ok);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(applyButton, &QPushButton::clicked, this, &CCongregationDlg::Apply);
  // Both step buttons save first, and they move only when that save succeeds.
  connect(previousButton, &QPushButton::clicked, this, [this] { Step(-1); });
  connect(nextButton, &QPushButton::clicked, this, [this] { Step(1); });
  connect(deleteButton, &QPushButton::clicked, this, &CCongregationDlg::Delete);
  connect(brothersButton, &QPushButton::clicked, this, &CCongregationDlg::OpenBrothers);
  connect(mapButton, &QPushButton::clicked, this, &CCongregationDlg::OpenMap);
  connect(circuitButton, &QPushButton::clicked, this, &CCongregationDlg::ChooseCircuit);
  using L = CCongregationEditLogic;
  connect(eldersButton, &QPushButton::clicked, this, [this] { ChooseRole(L::EldersCoordinator); });
  connect(talkCoordinatorButton, &QPushButton::clicked, this,
          [this] { ChooseRole(L::TalkCoordinator); });
  connect(secretaryButton, &QPushButton::clicked, this, [this] { ChooseRole(L::Secretary); });
  // Each click moves one day on and wraps from Sunday (6) back to Monday (0). The day stays in
  // dayOdd or dayEven until Fields reads it for a save.
  connect(dayOddButton, &QPushButton::clicked, this, [this] {
    dayOdd = L::NextDay(dayOdd);
    dayOddButton->setText(L::DayText(dayOdd));
  });
  connect(dayEvenButton, &QPushButton::clicked, this, [this] {
    dayEven = L::NextDay(dayEven);
    dayEvenButton->setText(L::DayText(dayEven));
  });
  // textEdited fires only for typing and not for Show's setText. So after a load Apply stays
  // hidden until the user types a name longer than two characters, such as "Abc".
  connect(nameEdit, &QLineEdit::textEdited, this,
          [this](const QString &name) { applyButton->setVisible(L::ApplyShown(name)); });
}

// The order must follow the CongregationField values, because Show and Fields index this array by
// info.field.
std::array<QLineEdit *, std::size(CongregationFieldTable)> CCongregationDlg::TextEdits() const {
  return {nameEdit, address1Edit, address2Edit, phone1Edit, phone2Edit, timeOddEdit, timeEvenEdit};
}

void CCongregationDlg::Show() {
  const CongregationFields f = logic.Fields();
  const auto edits = TextEdits();
  for (const CongregationFieldInfo &info : CongregationFieldTable)
    edits[std::size_t(info.field)]->setText(f.*info.text);
  dayOdd = f.dayOdd;
  dayEven = f.dayEven;
  dayOddButton->setText(CCongregationEditLogic::DayText(dayOdd));
  dayEvenButton->setText(CCongregationEditLogic::DayText(dayEven));
  // A fixed congregation (our own) keeps its name, so its name edit is disabled.
  nameEdit->setEnabled(!logic.IsFixed());
  UpdateButtons();
}

void CCongregationDlg::UpdateButtons() {
  using L = CCongregationEditLogic;
  const bool details = logic.DetailsShown();
  brothersButton->setVisible(details && !input.hideBrothersButton);
  circuitButton->setVisible(details);
  mapButton->setVisible(details);
  for (QPushButton *button : {eldersButton, talkCoordinatorButton, secretaryButton})
    button->setVisible(logic.RolesShown());
  eldersButton->setText(logic.RoleText(L::EldersCoordinator));
  talkCoordinatorButton->setText(logic.RoleText(L::TalkCoordinator));
  secretaryButton->setText(logic.RoleText(L::Secretary));
  circuitButton->setText(logic.CircuitText());
  brothersButton->setText(logic.BrothersText());
  // Apply hides after every refresh, and only typing in the name shows it again.
  applyButton->setVisible(false);
  for (QPushButton *button : {previousButton, nextButton, deleteButton})
    button->setVisible(logic.NavigationShown());
}

CongregationFields CCongregationDlg::Fields() const {
  CongregationFields f;
  const auto edits = TextEdits();
  for (const CongregationFieldInfo &info : CongregationFieldTable)
    f.*info.text = edits[std::size_t(info.field)]->text();
  f.dayOdd = dayOdd;
  f.dayEven = dayEven;
  return f;
}

// Refused and NotStored both leave the dialog as it is, so the user can correct the fields. saved
// tells the caller that the document changed.
bool CCongregationDlg::Store() {
  if (logic.Save(Fields()) != CCongregationEditLogic::SaveResult::Stored)
    return false;
  saved = true;
  return true;
}

void CCongregationDlg::Ok() {
  if (Store())
    accept();
}

// Show reloads from the working copy the save just kept, so the fields show what was stored, for
// example a typed text cut to its limit.
void CCongregationDlg::Apply() {
  if (!Store())
    return;
  Show();
}

// A failed save keeps the user on the current congregation, so stepping never drops what was
// typed.
void CCongregationDlg::Step(int step) {
  if (!Store())
    return;
  logic.Step(step);
  Show();
}

// logic.Delete asks for confirmation and refuses new and fixed congregations. Only an actual
// deletion closes the editor.
void CCongregationDlg::Delete() {
  if (!logic.Delete())
    return;
  saved = true;
  accept();
}

void CCongregationDlg::OpenBrothers() {
  // The brothers list is filtered by this congregation, so a name is asked for first; nothing is
  // saved here.
  if (CCongregationEditLogic::NameMissing(nameEdit->text())) {
    doc.Prompts().ShowMessage(LoadText(TextId::EnterCongregationName));
    nameEdit->setFocus();
    return;
  }
  BrotherListInput brothers;
  brothers.congregationFilter = logic.Record().key;
  CBrotherListDlg list(doc, brothers, runner, this);
  // BrothersEditing must run before the list and BrothersEdited after it, because the list may
  // delete brothers and reuse their keys, and the logic compares role keys and names across the
  // two calls. saved is set whether or not anything changed, and BuildLocalSpeakers runs before
  // BrothersEdited reads the speakers again.
  logic.BrothersEditing();
  runner.run(list);
  saved = true;
  doc.BuildLocalSpeakers();
  logic.BrothersEdited();
  UpdateButtons();
}

// The chooser offers "(yok)", so a role can be cleared.
void CCongregationDlg::ChooseRole(int role) {
  BrotherListInput choice;
  choice.role = role;
  choice.congregationFilter = logic.Record().key;
  choice.preselectedKey = logic.RoleKey(role);
  choice.offerNone = true;
  CBrotherListDlg chooser(doc, choice, runner, this);
  if (runner.run(chooser) != QDialog::Accepted)
    return;
  // If the chooser is accepted with neither "(yok)" nor a row chosen, the role is left as it was.
  if (chooser.ChoseNobody())
    logic.SetRoleKey(role, 0);
  else if (chooser.ChosenIndex() >= 0)
    logic.SetRoleKey(role, doc.Speakers().SpeakerKeyAt(chooser.ChosenIndex()));
  UpdateButtons();
}

// The circuit, or none, lives in the working copy until the next save.
void CCongregationDlg::ChooseCircuit() {
  // The input is the circuit table (not hosts), in chooser mode, starting from the current circuit
  // key, so the chooser opens on this congregation's circuit and OK returns a key, or 0 for none.
  CCircuitListDlg chooser(doc, {false, true, logic.Record().circuitKey}, this);
  if (runner.run(chooser) != QDialog::Accepted)
    return;
  // ChosenKey is an int, and the record keeps the circuit key in 16 bits.
  logic.SetCircuitKey(std::uint16_t(chooser.ChosenKey()));
  UpdateButtons();
}

// The name lives in the working copy until the next save.
void CCongregationDlg::OpenMap() {
  CMapDlg map(doc, RecordText::Read(logic.Record().mapFile), runner, this);
  // SetMapFile refuses a name too long for the record and shows its own message.
  if (runner.run(map) == QDialog::Accepted)
    logic.SetMapFile(map.MapFile());
}
