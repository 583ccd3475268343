/*
 * Builds the duty list dialog around CDutyListLogic. The edit list shows every named brother, with
 * the role holders selected. The result list shows the brothers the logic picks, and the toggle
 * button swaps between the two lists. Refresh rebuilds both models and the button states from the
 * logic. Edit-list selection changes go back into the logic's copy of the roles through
 * WriteRoles. accept hands the result list's selected row to the logic, which decides whether the
 * dialog ends accepted or rejected.
 */
#include "editors/DutyListDlg.h"

#include "controls/DialogButtons.h"
#include "controls/RowListModel.h"
#include "controls/RowListView.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QListView *MakeList(QWidget *parent, const QString &name, QAbstractItemModel *model) {
  QListView *list = CreateRowListView(parent, name, model);
  // About 40 average characters wide and 16 lines tall in the dialog's font.
  list->setMinimumSize(parent->fontMetrics().averageCharWidth() * 40,
                       parent->fontMetrics().height() * 16);
  return list;
}

} // namespace

CDutyListDlg::CDutyListDlg(const CQrDoc &doc, const DutyListInput &input, QWidget *parent)
    : QDialog(parent), logic(doc, input) {
  setObjectName(QStringLiteral("dutyListDlg"));
  setWindowTitle(logic.Caption());
  editRows = new CRowListModel(this);
  rows = new CRowListModel(this);
  editList = MakeList(this, QStringLiteral("editList"), editRows);
  // Each click toggles a row; a selected row means the brother holds the role.
  editList->setSelectionMode(QAbstractItemView::MultiSelection);
  editList->setAccessibleName(QStringLiteral("Biraderler"));
  roleList = MakeList(this, QStringLiteral("roleList"), rows);
  roleList->setAccessibleName(logic.Caption());
  noteLabel = new QLabel(this);
  noteLabel->setObjectName(QStringLiteral("noteLabel"));
  toggleButton = new QPushButton(this);
  toggleButton->setObjectName(QStringLiteral("toggleButton"));
  toggleButton->setVisible(logic.ToggleVisible());
  okButton = MakeButton(this, logic.OkText(), QStringLiteral("okButton"));
  okButton->setDefault(true);
  cancelButton = MakeButton(this, QStringLiteral("&İptal"), QStringLiteral("cancelButton"));

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(editList);
  layout->addWidget(roleList);
  layout->addWidget(noteLabel);
  layout->addLayout(ButtonRow({toggleButton}, {okButton, cancelButton}));

  connect(editList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &CDutyListDlg::WriteRoles);
  // A double click accepts through the accept override, so the clicked row's selection reaches the
  // logic.
  connect(roleList, &QListView::doubleClicked, this, &CDutyListDlg::accept);
  connect(toggleButton, &QPushButton::clicked, this, [this] {
    // Rows are rebuilt from the edited roles, so changes made in the edit list appear in the
    // result list after toggling back.
    logic.ToggleEditMode();
    Refresh();
    editList->setFocus();
  });
  connect(okButton, &QPushButton::clicked, this, &CDutyListDlg::accept);
  connect(cancelButton, &QPushButton::clicked, this, &CDutyListDlg::reject);
  Refresh();
}

void CDutyListDlg::Refresh() {
  // Resetting the model and restoring the selection would otherwise emit selectionChanged and run
  // WriteRoles on a partial selection, overwriting the roles being displayed.
  const QSignalBlocker blocker(editList->selectionModel());
  editRows->Reset(logic.EditRows(), [this](int row) { return logic.EditText(row); });
  QItemSelection selected;
  for (int row = 0; row < logic.EditRows(); ++row)
    if (logic.EditSelected(row))
      selected.select(editRows->index(row, 0), editRows->index(row, 0));
  // ClearAndSelect leaves exactly the rows whose role flag is set in the copy.
  editList->selectionModel()->select(selected, QItemSelectionModel::ClearAndSelect);
  rows->Reset(logic.Rows(), [this](int row) { return logic.RowText(row); });
  // -1 means the current holder is not among the shown rows, so no row is made current.
  if (logic.SelectedRow() >= 0)
    roleList->setCurrentIndex(rows->index(logic.SelectedRow(), 0));
  editList->setVisible(logic.EditMode());
  roleList->setVisible(!logic.EditMode());
  toggleButton->setText(logic.ToggleText());
  okButton->setVisible(logic.OkVisible());
  noteLabel->setText(logic.UnavailableNote());
  // The note explains the "* " marks of the result list, so it is hidden in edit mode and when
  // nothing is marked.
  noteLabel->setVisible(!logic.UnavailableNote().isEmpty() && !logic.EditMode());
}

void CDutyListDlg::WriteRoles() {
  std::vector<int> selected;
  for (const QModelIndex &index : editList->selectionModel()->selectedIndexes())
    selected.push_back(index.row());
  logic.SetEditSelection(selected);
}

void CDutyListDlg::accept() {
  const QModelIndexList selected = roleList->selectionModel()->selectedIndexes();
  // No selection passes -1. When the logic returns false (a duty report with nobody chosen), the
  // dialog ends as rejected.
  if (logic.Ok(selected.isEmpty() ? -1 : selected.first().row()))
    QDialog::accept();
  else
    QDialog::reject();
}
