/*
 * Runs the special-event editor dialog. The constructor builds the widgets, then fills them with
 * the kind, the week list, the name and the title from a CEventEditorLogic made from the given
 * event. Clicking a kind button calls KindChosen, which lets the logic reset its flags and default
 * name, then redraws the parts group through ShowParts. The dialog holds no state of its own
 * beyond its widget pointers. accept copies every widget back into the logic, runs Validate and
 * closes only when the check is Ready or the user confirms the cancellations.
 */
#include "console/EventEditorDlg.h"

#include "store/OkCancelQuestion.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CEventEditorDlg::CEventEditorDlg(CQrDoc &doc, std::optional<SpecialEventRecord> event,
                                 QWidget *parent)
    : QDialog(parent), doc(doc), logic(doc, event) {
  setWindowTitle(QStringLiteral("Özel Etkinlik Düzenle"));
  Build();
  // Each kind button is paired with its kind bit, so one loop both checks the button that matches
  // the logic's kind and connects it.
  const struct {
    QRadioButton *button;
    int bit;
  } kinds[] = {{assemblyButton, WeekFlag::Assembly},
               {visitButton, WeekFlag::OverseerVisit},
               {otherButton, WeekFlag::OtherEvent}};
  for (const auto &kind : kinds) {
    kind.button->setChecked(logic.Kind() == kind.bit);
    // The bit is captured by value, so each button reports its own kind. clicked fires only on
    // user action, not on the setChecked call above.
    connect(kind.button, &QRadioButton::clicked, this, [this, bit = kind.bit] { KindChosen(bit); });
  }
  // Entry 0 is the prompt to choose a week and entries 1 to 104 are the weeks after the current
  // one, so the combo box index and the logic's entry number are the same.
  for (int e = 0; e < CEventEditorLogic::WeekEntries; ++e)
    weekBox->addItem(logic.EntryText(e));
  // An existing event of the current week, of a past week or beyond the offered range arrives here
  // as entry 0, so the prompt shows and OK will ask for a week.
  weekBox->setCurrentIndex(logic.SelectedEntry());
  nameEdit->setText(logic.name);
  titleEdit->setText(logic.talkTitle);
  // With no kind chosen, the parts group and its three boxes stay as built until a kind button is
  // clicked.
  if (logic.Kind())
    ShowParts();
}

void CEventEditorDlg::Build() {
  auto radio = [this](const QString &name, const QString &text) {
    auto *button = new QRadioButton(text, this);
    button->setObjectName(name);
    return button;
  };
  assemblyButton = radio(QStringLiteral("assemblyButton"), QStringLiteral("&Büyük İbadet"));
  visitButton =
      radio(QStringLiteral("visitButton"), QStringLiteral("Çevre &Gözetmeninin Ziyareti"));
  otherButton = radio(QStringLiteral("otherButton"), QStringLiteral("&Diğer"));
  weekBox = new QComboBox(this);
  weekBox->setObjectName(QStringLiteral("weekBox"));
  nameEdit = new QLineEdit(this);
  nameEdit->setObjectName(QStringLiteral("nameEdit"));
  // The limits of 38 and 94 match the truncation in CEventEditorLogic::Validate, so the record
  // never gets more text than the edit box shows.
  nameEdit->setMaxLength(38);
  titleEdit = new QLineEdit(this);
  titleEdit->setObjectName(QStringLiteral("titleEdit"));
  titleEdit->setMaxLength(94);
  partsBox = new QGroupBox(QStringLiteral(" Programlanacak Kısımlar "), this);
  chairmanBox = new QCheckBox(QStringLiteral("Başkanlık &Eden"), partsBox);
  hostBox = new QCheckBox(QStringLiteral("&Kalacak Yer"), partsBox);
  readerBox = new QCheckBox(QStringLiteral("&Okuyucu"), partsBox);
  auto *parts = new QVBoxLayout(partsBox);
  for (QCheckBox *box : {chairmanBox, hostBox, readerBox})
    parts->addWidget(box);

  auto *form = new QFormLayout;
  form->addRow(QStringLiteral("&Hafta"), weekBox);
  form->addRow(QStringLiteral("Konuşmacı veya Etkinlik &Adı"), nameEdit);
  form->addRow(QStringLiteral("Konuşmanın &Başlığı"), titleEdit);
  auto *buttons = new QDialogButtonBox(this);
  okButton = buttons->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
  okButton->setObjectName(QStringLiteral("okButton"));
  cancelButton = buttons->addButton(LoadText(TextId::Cancel), QDialogButtonBox::RejectRole);
  cancelButton->setObjectName(QStringLiteral("cancelButton"));
  // accepted goes to the overridden accept, so Validate runs before the dialog can close.
  connect(buttons, &QDialogButtonBox::accepted, this, &CEventEditorDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CEventEditorDlg::reject);

  auto *layout = new QVBoxLayout(this);
  for (QRadioButton *button : {assemblyButton, visitButton, otherButton})
    layout->addWidget(button);
  layout->addLayout(form);
  layout->addWidget(partsBox);
  layout->addWidget(buttons);
}

// Choosing a kind overwrites the name box with that kind's default name, so any name typed earlier
// is lost.
void CEventEditorDlg::KindChosen(int bit) {
  logic.ChooseKind(bit);
  nameEdit->setText(logic.name);
  ShowParts();
}

// An assembly hides the whole group, and an overseer visit hides only the reader box. Each box is
// re-checked from the flags, so right after ChooseKind an overseer visit shows chairman and host
// ticked and reader clear.
void CEventEditorDlg::ShowParts() {
  partsBox->setVisible(logic.GroupShown());
  const struct {
    QCheckBox *box;
    int bit;
  } boxes[] = {{chairmanBox, WeekFlag::KeepChairman},
               {hostBox, WeekFlag::KeepHost},
               {readerBox, WeekFlag::KeepReader}};
  for (const auto &b : boxes) {
    b.box->setVisible(logic.KeepShown(b.bit));
    b.box->setChecked(logic.Keeps(b.bit));
  }
}

// The logic learns the week, name, title and keep boxes only here. Hidden boxes are copied too,
// but Validate drops any keep bit whose box the kind hides.
void CEventEditorDlg::accept() {
  logic.SelectEntry(weekBox->currentIndex());
  logic.name = nameEdit->text();
  logic.talkTitle = titleEdit->text();
  logic.SetKeep(WeekFlag::KeepChairman, chairmanBox->isChecked());
  logic.SetKeep(WeekFlag::KeepHost, hostBox->isChecked());
  logic.SetKeep(WeekFlag::KeepReader, readerBox->isChecked());
  // NeedWeek and NeedKind show a message and keep the dialog open with the user's entries. Confirm
  // asks first, and a refusal also keeps the dialog open.
  switch (logic.Validate()) {
  case CEventEditorLogic::Check::NeedWeek:
    doc.Prompts().ShowMessage(LoadText(TextId::PleaseChooseWeek));
    return;
  case CEventEditorLogic::Check::NeedKind:
    doc.Prompts().ShowMessage(LoadText(TextId::PleaseChooseEvent));
    return;
  case CEventEditorLogic::Check::Confirm:
    // The question's words name "Tamam" and "İPTAL".
    if (!AskOkCancel(doc.Prompts(), logic.ConfirmationText()))
      return;
    break;
  case CEventEditorLogic::Check::Ready:
    break;
  }
  // This is reached only after Ready or an accepted Confirm, so Event() and Cancellations() hold
  // the validated record.
  QDialog::accept();
}
