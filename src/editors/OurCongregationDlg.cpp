/*
 * Shows a column of buttons for our own congregation: choosing it, editing its record, its
 * speakers, chairmen, readers and hosts, and building a package to send. Each handler runs its
 * child dialog or hook, writes through to the document, and then calls Refresh. Refresh recomputes
 * the caption, labels, enabled and visible states from the logic. All buttons but the choose
 * button and OK stay disabled until a congregation is chosen.
 */
#include "editors/OurCongregationDlg.h"

#include "editors/CircuitListDlg.h"
#include "editors/DutyListDlg.h"
#include "exchange/PackageExport.h"
#include "store/QrDoc.h"

#include <QPushButton>
#include <QVBoxLayout>

COurCongregationDlg::COurCongregationDlg(CQrDoc &doc, DialogRunner runner,
                                         OurCongregationHooks hooks, QWidget *parent)
    : QDialog(parent), doc(doc), runner(std::move(runner)), hooks(std::move(hooks)), logic(doc) {
  setObjectName(QStringLiteral("ourCongregationDlg"));
  // The dialog owns this layout, and AddButton reaches it again through layout(), so it must exist
  // before the first button is added.
  new QVBoxLayout(this);
  chooseButton = AddButton(QStringLiteral("chooseButton"));
  recordButton = AddButton(QStringLiteral("recordButton"));
  recordButton->setText(QStringLiteral("Cemaat Bilgilerini Görüntüle / Düzenle"));
  speakersButton = AddButton(QStringLiteral("speakersButton"));
  chairmenButton = AddButton(QStringLiteral("chairmenButton"));
  readersButton = AddButton(QStringLiteral("readersButton"));
  hostsButton = AddButton(QStringLiteral("hostsButton"));
  packageButton = AddButton(QStringLiteral("packageButton"));
  packageButton->setText(QStringLiteral("Gönderim Paketi Oluştur"));
  okButton = AddButton(QStringLiteral("okButton"));
  okButton->setText(QStringLiteral("Tamam"));
  okButton->setDefault(true);

  connect(chooseButton, &QPushButton::clicked, this, &COurCongregationDlg::Choose);
  connect(recordButton, &QPushButton::clicked, this, &COurCongregationDlg::EditRecord);
  // The role number here is the same one RoleText takes for this button's label.
  connect(speakersButton, &QPushButton::clicked, this, [this] { EditRole(1); });
  connect(chairmenButton, &QPushButton::clicked, this, [this] { EditRole(2); });
  connect(readersButton, &QPushButton::clicked, this, [this] { EditRole(4); });
  connect(hostsButton, &QPushButton::clicked, this, &COurCongregationDlg::EditHosts);
  connect(packageButton, &QPushButton::clicked, this,
          [this] { CPackageExport::ExportPackage(this->doc, this->doc.ourCongregationKey); });
  connect(okButton, &QPushButton::clicked, this, &COurCongregationDlg::accept);
  Refresh();
}

QPushButton *COurCongregationDlg::AddButton(const QString &name) {
  auto *button = new QPushButton(this);
  button->setObjectName(name);
  layout()->addWidget(button);
  return button;
}

void COurCongregationDlg::Refresh() {
  const bool chosen = logic.Chosen();
  setWindowTitle(logic.Caption());
  chooseButton->setText(logic.ChooseText());
  // Choosing needs the hook; editing the record needs both the hook and a chosen congregation.
  chooseButton->setEnabled(bool(hooks.chooseCongregation));
  recordButton->setEnabled(chosen && hooks.editCongregation);
  speakersButton->setText(logic.RoleText(1));
  chairmenButton->setText(logic.RoleText(2));
  readersButton->setText(logic.RoleText(4));
  hostsButton->setText(logic.HostsText());
  for (QPushButton *button : {speakersButton, chairmenButton, readersButton, hostsButton})
    button->setEnabled(chosen);
  readersButton->setVisible(logic.ReadersShown());
  hostsButton->setVisible(logic.HostsShown());
  packageButton->setEnabled(chosen);
}

// Whether chosen or cancelled, the key is written and our brothers listed
// again, so that the settings file always names the congregation shown.
void COurCongregationDlg::Choose() {
  int key = doc.ourCongregationKey;
  // The current key is passed in and replaced only when the hook confirms and gives back a
  // non-zero key.
  if (hooks.chooseCongregation(this, key) && key != 0)
    doc.ourCongregationKey = key;
  doc.WriteOurCongregation(doc.ourCongregationKey);
  Refresh();
}

void COurCongregationDlg::EditRecord() {
  if (hooks.editCongregation(this, doc.ourCongregationKey))
    doc.BuildLocalSpeakers();
  Refresh();
}

void COurCongregationDlg::EditRole(int role) {
  DutyListInput input;
  input.role = role;
  CDutyListDlg dlg(doc, input, this);
  if (runner.run(dlg) == QDialog::Accepted)
    dlg.Logic().ApplyTo(doc);
  Refresh();
}

void COurCongregationDlg::EditHosts() {
  CircuitListInput input;
  input.hosts = true;
  CCircuitListDlg dlg(doc, input, this);
  // The result is not looked at; the buttons are refreshed either way.
  runner.run(dlg);
  Refresh();
}
