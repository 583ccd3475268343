/*
 * Builds the congregation chooser's widgets around a CCongregationChooseLogic, which makes every
 * row, key and preselection decision; the dialog only mirrors the logic's rows into a
 * CRowListModel. Changing the circuit combo passes the new circuit row to the logic and refills
 * the list. ChosenKey reads the key back through the list's current row.
 */
#include "app/CongregationChooseDlg.h"

#include "controls/RowListModel.h"
#include "controls/RowListView.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

CCongregationChooseDlg::CCongregationChooseDlg(const CQrDoc &doc, int mode, QWidget *parent)
    : QDialog(parent), logic(doc, mode) {
  setObjectName(QStringLiteral("congregationChooseDlg"));
  setWindowTitle(QStringLiteral("Cemaat Seç"));
  circuitCombo = new QComboBox(this);
  circuitCombo->setObjectName(QStringLiteral("circuitCombo"));
  circuitCombo->setAccessibleName(QStringLiteral("Çevre"));
  // Combo rows match the logic's circuit rows one to one, so the index the combo signals can go to
  // SetCircuitRow unchanged; the combo is hidden in Exchanged mode or with fewer than two
  // circuits.
  for (int row = 0; row < logic.CircuitRows(); ++row)
    circuitCombo->addItem(logic.CircuitText(row));
  circuitCombo->setVisible(logic.CircuitChoiceShown());
  rows = new CRowListModel(this);
  congregationList = CreateRowListView(this, QStringLiteral("congregationList"), rows);
  auto *label = new QLabel(QStringLiteral("&Cemaatler"), this);
  label->setBuddy(congregationList);
  congregationList->setAccessibleName(QStringLiteral("Cemaatler"));

  auto *buttons = new QDialogButtonBox(this);
  okButton = buttons->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
  okButton->setObjectName(QStringLiteral("okButton"));
  okButton->setDefault(true);
  cancelButton = buttons->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
  cancelButton->setObjectName(QStringLiteral("cancelButton"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(congregationList, &QListView::doubleClicked, this, &QDialog::accept);
  // Connected only after the combo is filled: adding the first item makes it current and emits
  // this signal, which would otherwise call Refill before rows and the list exist.
  connect(circuitCombo, &QComboBox::currentIndexChanged, this, [this](int row) {
    logic.SetCircuitRow(row);
    Refill();
  });

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(circuitCombo);
  layout->addWidget(label);
  layout->addWidget(congregationList);
  layout->addWidget(buttons);
  Refill();
  // Puts the preselected row about ten rows below the top, e.g. preselected row 25 puts row 15 at
  // the top, and row 7 leaves row 0 there.
  congregationList->scrollTo(rows->index(logic.TopRow(), 0), QAbstractItemView::PositionAtTop);
  congregationList->setFocus();
}

void CCongregationChooseDlg::Refill() {
  // Runs after construction and after every circuit change, since SetCircuitRow rebuilds the
  // logic's rows and the model must follow them.
  rows->Reset(logic.Rows(), [this](int row) { return logic.RowText(row); });
  SelectListRow(congregationList, logic.PreselectedRow());
  // An empty narrowed list disables OK, because ChosenKey would then give 0, the same key as "Tüm
  // Cemaatler".
  okButton->setEnabled(logic.Rows() > 0);
}

int CCongregationChooseDlg::ChosenKey() const {
  const QModelIndex current = congregationList->currentIndex();
  // With no current row the key is 0, the same as for the "Tüm Cemaatler" row.
  return current.isValid() ? logic.KeyAt(current.row()) : 0;
}
