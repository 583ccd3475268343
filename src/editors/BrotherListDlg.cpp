/*
 * Runs the brothers list dialog over a CBrotherListLogic, which decides the rows, texts, labels
 * and selection while this class only builds widgets and forwards events to it. Each time the list
 * may have changed (at start, after the editor and after the other-congregation chooser), Refill
 * asks the logic to rebuild and copies its state into the model and labels. OK either returns a
 * choice (choosing forms) or opens CBrotherDlg, which is handed the same logic so it can load the
 * selected row. Add either opens the editor for a new brother or opens a nested chooser that moves
 * a brother of another congregation into the filtered one.
 */
#include "editors/BrotherListDlg.h"

#include "controls/DialogButtons.h"
#include "controls/RowListModel.h"
#include "controls/RowListView.h"
#include "controls/TabStopDelegate.h"
#include "controls/TypeAheadListBox.h"
#include "editors/BrotherDlg.h"
#include "store/QrDoc.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The assignment date of the outgoing-speaker rows stands at this tab stop.
constexpr int DateTabStop = 100;

} // namespace

CBrotherListDlg::CBrotherListDlg(CQrDoc &doc, const BrotherListInput &input, DialogRunner runner,
                                 QWidget *parent)
    : QDialog(parent), doc(doc), runner(std::move(runner)), logic(doc, input) {
  setObjectName(QStringLiteral("brotherListDlg"));
  // Build must come first, since Refill writes into the model, labels and buttons that Build
  // creates.
  Build();
  Refill();
}

void CBrotherListDlg::Build() {
  setWindowTitle(logic.Caption());
  rows = new CRowListModel(this);
  brotherList = new CTypeAheadListBox(this);
  brotherList->setAccessibleName(logic.Caption());
  SetUpRowListView(brotherList, QStringLiteral("brotherList"), rows);
  // The logic's outgoing-speaker rows put a tab before the assignment mark, and this delegate
  // lines that text up at DateTabStop.
  brotherList->setItemDelegate(new CTabStopDelegate({DateTabStop}, brotherList));
  brotherList->setMinimumSize(320, 360);
  // Type-ahead searching is handed to the logic, which knows the sort order of the rows and can
  // search them by binary search.
  brotherList->SetPrefixFinder([this](const QString &folded) { return logic.FindPrefix(folded); });

  markLabel = new QLabel(this);
  markLabel->setObjectName(QStringLiteral("markLabel"));
  suspendedLabel = new QLabel(this);
  suspendedLabel->setObjectName(QStringLiteral("suspendedLabel"));

  okButton = MakeButton(this, logic.OkText(), QStringLiteral("okButton"));
  okButton->setDefault(true);
  cancelButton = MakeButton(this, logic.CancelText(), QStringLiteral("cancelButton"));
  addButton = MakeButton(this, logic.AddText(), QStringLiteral("addButton"));
  addButton->setVisible(logic.AddVisible());

  auto *left = new QVBoxLayout;
  left->addWidget(brotherList);
  left->addWidget(markLabel);
  left->addWidget(suspendedLabel);
  auto *layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(ButtonColumn({okButton, cancelButton}, {addButton}));

  connect(okButton, &QPushButton::clicked, this, &CBrotherListDlg::Ok);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(addButton, &QPushButton::clicked, this, &CBrotherListDlg::Add);
  connect(brotherList, &QListView::doubleClicked, this, &CBrotherListDlg::Ok);
  // The logic keeps its own selected row, which the editor and ChosenIndex read, so every change
  // of the current row is copied into it.
  OnCurrentRowChanged(brotherList, this, [this](int row) {
    logic.SetSelectedRow(row);
    UpdateOkButton();
  });
}

void CBrotherListDlg::Refill() {
  logic.Fill();
  // Read before the model is reset, so that any current-row change the reset causes cannot replace
  // the row that Fill chose.
  const int selected = logic.SelectedRow();
  rows->Reset(logic.RowCount(), [this](int row) { return logic.RowText(row); });
  if (logic.RowCount() > 0) {
    SelectListRow(brotherList, selected);
  } else {
    // With no rows, Fill still leaves the selection at 0; -1 keeps a chooser's OK disabled.
    logic.SetSelectedRow(-1);
  }
  markLabel->setText(logic.MarkLabel());
  markLabel->setVisible(logic.MarkLabelVisible());
  suspendedLabel->setText(logic.SuspendedLabel());
  brotherList->setFocus();
  UpdateOkButton();
}

// A chooser has nothing to return without a row; the plain list opens the
// editor for a new brother then.
void CBrotherListDlg::UpdateOkButton() {
  okButton->setEnabled(!logic.IsChooser() || logic.SelectedRow() >= 0);
}

void CBrotherListDlg::Ok() {
  if (logic.IsChooser()) {
    if (logic.SelectedRow() >= 0)
      accept();
    return;
  }
  // An empty plain list has no row to edit, so OK starts a new brother; otherwise the editor loads
  // the logic's selected row.
  OpenEditor(logic.RowCount() == 0);
}

void CBrotherListDlg::Add() {
  if (logic.Input().congregationFilter != 0)
    AddFromOtherCongregation();
  else
    OpenEditor(true);
}

void CBrotherListDlg::OpenEditor(bool asNew) {
  const BrotherListInput &input = logic.Input();
  // A chooser opened by AddFromOtherCongregation excludes the target congregation, so a new
  // brother made from it gets that congregation; the plain list uses its own filter, which is 0
  // when every congregation is shown.
  const std::uint16_t fixed =
      input.chooseMode ? input.excludedCongregation : input.congregationFilter;
  CBrotherDlg editor(doc, logic, asNew, fixed, runner, this);
  runner.run(editor);
  Refill();
  doc.SaveAvailability();
  // A chooser that made a new brother has done its part.
  if (input.chooseMode && editor.SavedNew())
    reject();
}

// Brothers of other congregations, or a new one, join this congregation.
void CBrotherListDlg::AddFromOtherCongregation() {
  const std::uint16_t congregation = logic.Input().congregationFilter;
  BrotherListInput others;
  others.chooseMode = true;
  others.excludedCongregation = congregation;
  CBrotherListDlg chooser(doc, others, runner, this);
  // The move happens only when the chooser was accepted on a real brother row and MoveSpeaker
  // succeeds, and only then is the document marked changed; Refill runs either way, because a
  // brother made inside the chooser is already stored.
  if (runner.run(chooser) == QDialog::Accepted && chooser.ChosenIndex() >= 0 &&
      doc.MoveSpeaker(chooser.ChosenIndex(), congregation, true))
    doc.changed = 1;
  Refill();
}
