/*
 * Shows the circuit or host table as a list with a name field, and leaves every decision to
 * CCircuitListLogic. Choosing a row either records the chosen key (chooser) or starts editing that
 * row's name. The OK button, which is the default button so Enter also triggers it, goes through
 * accept: the logic either closes the dialog with the choice, or commits the typed name, after
 * which Refresh reloads the sorted rows and reselects by key.
 */
#include "editors/CircuitListDlg.h"

#include "controls/DialogButtons.h"
#include "controls/RowListModel.h"
#include "controls/RowListView.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

CCircuitListDlg::CCircuitListDlg(CQrDoc &doc, const CircuitListInput &input, QWidget *parent)
    : QDialog(parent), logic(doc, input) {
  setObjectName(QStringLiteral("circuitListDlg"));
  setWindowTitle(logic.Caption());
  rows = new CRowListModel(this);
  nameList = CreateRowListView(this, QStringLiteral("nameList"), rows);
  nameList->setAccessibleName(logic.Caption());
  nameEdit = new QLineEdit(this);
  nameEdit->setObjectName(QStringLiteral("nameEdit"));
  nameEdit->setAccessibleName(QStringLiteral("İsim"));
  nameEdit->setMaxLength(CCircuitListLogic::MaxName);
  addButton = MakeButton(this, logic.AddText(), QStringLiteral("addButton"));
  okButton = MakeButton(this, QStringLiteral("Tamam"), QStringLiteral("okButton"));
  okButton->setDefault(true);
  closeButton = MakeButton(this, logic.CancelText(), QStringLiteral("closeButton"));

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(nameList);
  layout->addWidget(nameEdit);
  layout->addLayout(ButtonRow({addButton}, {okButton, closeButton}));

  connect(addButton, &QPushButton::clicked, this, &CCircuitListDlg::BeginAdd);
  OnCurrentRowChanged(nameList, this, [this](int row) {
    // SelectRow returns a name only when it starts editing; in a chooser it just records the key,
    // and the edit field stays hidden.
    const QString name = logic.SelectRow(row);
    if (logic.Editing()) {
      nameEdit->setText(name);
      ShowControls();
      nameEdit->setFocus();
    }
  });
  connect(nameList, &QListView::doubleClicked, this, [this] {
    // Double-clicking accepts only while no name is being edited, so a plain list is not closed in
    // the middle of an edit.
    if (!logic.Editing())
      accept();
  });
  connect(okButton, &QPushButton::clicked, this, &CCircuitListDlg::accept);
  connect(closeButton, &QPushButton::clicked, this, &CCircuitListDlg::reject);
  Refresh();
}

void CCircuitListDlg::Refresh() {
  // Signals are blocked so that setting the current row here does not reach SelectRow and restart
  // editing after a commit.
  const QSignalBlocker blocker(nameList->selectionModel());
  rows->Reset(logic.Rows(), [this](int row) { return logic.RowText(row); });
  const int selected = logic.SelectedRow();
  if (selected >= 0) {
    nameList->selectionModel()->setCurrentIndex(rows->index(selected, 0),
                                                QItemSelectionModel::ClearAndSelect);
    nameList->scrollTo(rows->index(selected, 0));
  }
  nameEdit->clear();
  ShowControls();
}

void CCircuitListDlg::BeginAdd() {
  logic.BeginAdd();
  nameEdit->clear();
  ShowControls();
  nameEdit->setFocus();
}

void CCircuitListDlg::ShowControls() {
  okButton->setVisible(logic.OkVisible());
  addButton->setVisible(!logic.Editing());
  nameEdit->setVisible(logic.Editing());
}

void CCircuitListDlg::accept() {
  // Stay means the logic committed the name and saved the table, so the list is rebuilt rather
  // than closed.
  if (logic.Ok(nameEdit->text()) == CCircuitListLogic::OkResult::Close)
    QDialog::accept();
  else
    Refresh();
}
