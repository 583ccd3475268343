/*
 * Shows the congregations in a type-ahead list backed by CCongregationListLogic, either as a
 * chooser or as the way into the congregation editor. Refill copies the logic's rows into the
 * model after each fill and restores the selection. The editor is handed this same logic object,
 * so its saves and steps move this list's selection, and Refill runs again when the editor closes.
 */
#include "editors/CongregationListDlg.h"

#include "controls/DialogButtons.h"
#include "controls/RowListModel.h"
#include "controls/RowListView.h"
#include "controls/TypeAheadListBox.h"
#include "editors/CongregationDlg.h"
#include "store/QrDoc.h"

#include <QHBoxLayout>
#include <QPushButton>

CCongregationListDlg::CCongregationListDlg(CQrDoc &doc, const CongregationListInput &input,
                                           DialogRunner runner, QWidget *parent)
    : QDialog(parent), doc(doc), runner(std::move(runner)),
      logic(doc, input.chooseMode, input.selectedRow) {
  setObjectName(QStringLiteral("congregationListDlg"));
  Build();
  Refill();
}

void CCongregationListDlg::Build() {
  setWindowTitle(logic.Caption());
  rows = new CRowListModel(this);
  congregationList = new CTypeAheadListBox(this);
  congregationList->setAccessibleName(QStringLiteral("Cemaatler"));
  SetUpRowListView(congregationList, QStringLiteral("congregationList"), rows);
  congregationList->setMinimumSize(280, 320);

  okButton = MakeButton(this, logic.OkText(), QStringLiteral("okButton"));
  okButton->setDefault(true);
  cancelButton = MakeButton(this, logic.CancelText(), QStringLiteral("cancelButton"));
  addButton = MakeButton(this, logic.AddText(), QStringLiteral("addButton"));

  auto *layout = new QHBoxLayout(this);
  layout->addWidget(congregationList, 1);
  layout->addLayout(ButtonColumn({okButton, cancelButton}, {addButton}));

  connect(okButton, &QPushButton::clicked, this, &CCongregationListDlg::Ok);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(addButton, &QPushButton::clicked, this, [this] { OpenEditor(true); });
  connect(congregationList, &QListView::doubleClicked, this, &CCongregationListDlg::Ok);
  OnCurrentRowChanged(congregationList, this, [this](int row) { logic.SetSelectedRow(row); });
}

void CCongregationListDlg::Refill() {
  logic.Fill();
  // The selection is read before the model is reset, because the row-change hook writes the
  // logic's selection.
  const int selected = logic.SelectedRow();
  rows->Reset(logic.RowCount(), [this](int row) { return logic.RowText(row); });
  if (logic.RowCount() > 0) {
    SelectListRow(congregationList, selected);
    congregationList->setFocus();
  } else {
    // With no rows nothing is selected, and focus goes to Add.
    logic.SetSelectedRow(-1);
    addButton->setFocus();
  }
  // OK is disabled only in a chooser that has no rows.
  okButton->setEnabled(!logic.ChooseMode() || logic.RowCount() > 0);
}

void CCongregationListDlg::Ok() {
  if (logic.ChooseMode()) {
    if (logic.ChosenPosition() >= 0)
      accept();
    return;
  }
  // With an empty list, OK opens the editor for a new congregation.
  OpenEditor(logic.RowCount() == 0);
}

void CCongregationListDlg::OpenEditor(bool asNew) {
  CongregationEditorInput input;
  input.newCongregation = asNew;
  // A chooser hides the editor's brothers button.
  input.hideBrothersButton = logic.ChooseMode();
  // The editor moves the list's selection as it saves and steps.
  CCongregationListLogic &shared = logic;
  CCongregationDlg editor(doc, shared, input, runner, this);
  runner.run(editor);
  Refill();
}
