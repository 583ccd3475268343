/*
 * Shows the talk table in the uses named by TalkListUse. CTalkListLogic decides the rows, texts
 * and what OK and Cancel do, and this dialog mirrors it. There are two views: a text list and a
 * multi-select grid of talk numbers. Toggle switches between them, and the grid's selection is
 * handed to the logic before a toggle or OK. Refresh rebuilds both views from the logic after
 * every change. Editing a talk or importing titles sets talksChanged, and done then writes the
 * talk table once.
 */
#include "editors/TalkListDlg.h"

#include "controls/DialogButtons.h"
#include "controls/HoverListBox.h"
#include "controls/RowListModel.h"
#include "controls/RowListView.h"
#include "controls/SteadyLayout.h"
#include "controls/TabStopDelegate.h"
#include "editors/TalkDlg.h"
#include "editors/TalkImportDlg.h"
#include "store/QrDoc.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int GridColumnWidth = 30;

} // namespace

CTalkListDlg::CTalkListDlg(CQrDoc &doc, const TalkListInput &input, DialogRunner runner,
                           QWidget *parent)
    : QDialog(parent), doc(doc), runner(std::move(runner)), logic(doc, input) {
  setObjectName(QStringLiteral("talkListDlg"));
  Build();
  Connect();
  Refresh();
}

void CTalkListDlg::Build() {
  rows = new CRowListModel(this);
  talkList = CreateRowListView(this, QStringLiteral("talkList"), rows);
  talkList->setAccessibleName(QStringLiteral("Konuşmalar"));
  talkList->setItemDelegate(new CTabStopDelegate({25}, talkList));
  // The list is at least 70 average characters wide and 20 lines high.
  talkList->setMinimumSize(fontMetrics().averageCharWidth() * 70, fontMetrics().height() * 20);

  gridRows = new CRowListModel(this);
  talkGrid = new CHoverListBox(this);
  talkGrid->setObjectName(QStringLiteral("talkGrid"));
  talkGrid->setAccessibleName(QStringLiteral("Konuşma numaraları"));
  talkGrid->setModel(gridRows);
  talkGrid->setUniformItemSizes(true);
  // Top-to-bottom flow with wrapping fills each column downward and adds columns as width allows.
  // Adjust lays the grid out again on resize.
  talkGrid->setFlow(QListView::TopToBottom);
  talkGrid->setWrapping(true);
  talkGrid->setResizeMode(QListView::Adjust);
  // Wide enough for the longest number text at any font size.
  const int columnWidth =
      std::max(GridColumnWidth, fontMetrics().horizontalAdvance(QStringLiteral("  S-56")) + 8);
  // For example, if the text measures 20 pixels, 20 + 8 = 28 is below 30, so the columns stay 30
  // wide. At a font where the text measures 30 pixels, they become 38 wide.
  talkGrid->setGridSize(QSize(columnWidth, fontMetrics().height() + 4));
  // Multi selection lets each click add or remove one number without touching the others.
  talkGrid->setSelectionMode(QAbstractItemView::MultiSelection);
  talkGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  hoverLabel = new QLabel(this);
  hoverLabel->setObjectName(QStringLiteral("hoverLabel"));
  hoverLabel->setFrameShape(QFrame::Panel);
  hoverLabel->setFrameShadow(QFrame::Sunken);
  SteadyLayout::OneLine(hoverLabel);

  addedLabel = new QLabel(this);
  addedLabel->setObjectName(QStringLiteral("addedLabel"));
  removedLabel = new QLabel(this);
  removedLabel->setObjectName(QStringLiteral("removedLabel"));
  // The counts come with the first click in the grid; their row is kept
  // so that the grid above does not shrink and re-flow its columns.
  if (logic.Use() == TalkListUse::BrotherTalks || logic.Use() == TalkListUse::BrotherChooser)
    for (QLabel *count : {addedLabel, removedLabel}) {
      SteadyLayout::OneLine(count);
      SteadyLayout::KeepRoom(count);
    }
  toggleButton = new QPushButton(this);
  toggleButton->setObjectName(QStringLiteral("toggleButton"));
  importButton =
      MakeButton(this, QStringLiteral("Başlıkları &Al..."), QStringLiteral("importButton"));
  importButton->setVisible(logic.Use() == TalkListUse::Editing);
  okButton = MakeButton(this, logic.OkText(), QStringLiteral("okButton"));
  cancelButton = MakeButton(this, logic.CancelText(), QStringLiteral("cancelButton"));
  (logic.Use() == TalkListUse::Editing ? cancelButton : okButton)->setDefault(true);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(hoverLabel);
  layout->addWidget(talkList, 1);
  layout->addWidget(talkGrid, 1);
  auto *counts = new QHBoxLayout;
  counts->addWidget(addedLabel);
  counts->addWidget(removedLabel);
  counts->addStretch();
  layout->addLayout(counts);
  layout->addLayout(ButtonRow({toggleButton, importButton}, {okButton, cancelButton}));
}

void CTalkListDlg::Connect() {
  // The logic's selected row follows the list's current row.
  OnCurrentRowChanged(talkList, this, [this](int row) { logic.SelectRow(row); });
  connect(talkList, &QListView::doubleClicked, this, [this] {
    // In the brother-talks use, a double click switches to the grid; in the other uses, it acts as
    // OK.
    if (logic.Use() == TalkListUse::BrotherTalks)
      Toggle();
    else
      accept();
  });
  connect(talkGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    // Refresh reselects the grid even while it is hidden, and this guard keeps that from writing
    // into the logic then.
    if (!logic.GridShown())
      return;
    WriteGrid();
    ShowCounts();
  });
  connect(talkGrid, &CHoverListBox::HoverMoved, this, [this](const QPoint &position) {
    // A spot between items gives an invalid index, and its row of -1 goes to HoverText.
    hoverLabel->setText(logic.HoverText(talkGrid->indexAt(position).row()));
  });
  connect(talkGrid, &CHoverListBox::HoverLeft, hoverLabel, &QLabel::clear);
  connect(toggleButton, &QPushButton::clicked, this, &CTalkListDlg::Toggle);
  connect(importButton, &QPushButton::clicked, this, &CTalkListDlg::ImportTitles);
  connect(okButton, &QPushButton::clicked, this, &CTalkListDlg::accept);
  connect(cancelButton, &QPushButton::clicked, this, &CTalkListDlg::reject);
}

void CTalkListDlg::Refresh() {
  rows->Reset(logic.Rows(), [this](int row) { return logic.RowText(row); });
  // The grid is rebuilt from the logic, and ClearAndSelect leaves exactly the rows the logic marks
  // as selected.
  gridRows->Reset(logic.GridRows(), [this](int row) { return logic.GridText(row); });
  QItemSelection chosen;
  for (int row = 0; row < logic.GridRows(); ++row)
    if (logic.GridSelected(row))
      chosen.select(gridRows->index(row, 0), gridRows->index(row, 0));
  talkGrid->selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
  talkGrid->scrollToTop();
  if (logic.SelectedRow() >= 0) {
    const QModelIndex index = rows->index(logic.SelectedRow(), 0);
    talkList->setCurrentIndex(index);
    // The first scroll puts ScrollRow at the top. The second scroll only moves the view if the
    // selected row is still out of sight.
    if (logic.ScrollRow() >= 0)
      talkList->scrollTo(rows->index(logic.ScrollRow(), 0), QAbstractItemView::PositionAtTop);
    talkList->scrollTo(index);
  }
  const bool grid = logic.GridShown();
  talkList->setVisible(!grid);
  talkGrid->setVisible(grid);
  hoverLabel->setVisible(grid);
  toggleButton->setText(logic.ToggleText());
  toggleButton->setVisible(logic.ToggleVisible());
  ShowCounts();
}

void CTalkListDlg::ShowCounts() {
  setWindowTitle(logic.Caption());
  addedLabel->setText(logic.AddedText());
  // A label with empty text is hidden. In the brother uses, KeepRoom still holds its row's height.
  addedLabel->setVisible(!logic.AddedText().isEmpty());
  removedLabel->setText(logic.RemovedText());
  removedLabel->setVisible(!logic.RemovedText().isEmpty());
}

void CTalkListDlg::WriteGrid() {
  std::vector<int> selected;
  for (const QModelIndex &index : talkGrid->selectionModel()->selectedIndexes())
    selected.push_back(index.row());
  logic.SetGridSelection(selected);
}

void CTalkListDlg::Toggle() {
  // The grid's selection is handed over before the switch, because Refresh then rebuilds the grid
  // from the logic.
  if (logic.GridShown())
    WriteGrid();
  logic.Toggle();
  Refresh();
  (logic.GridShown() ? static_cast<QWidget *>(talkGrid) : talkList)->setFocus();
}

int CTalkListDlg::SelectedListRow() const {
  const QModelIndexList selected = talkList->selectionModel()->selectedIndexes();
  // Only the first selected row counts, and -1 means nothing is selected.
  return selected.isEmpty() ? -1 : selected.first().row();
}

void CTalkListDlg::accept() {
  if (logic.GridShown())
    WriteGrid();
  // The logic decides, from the selected row, whether to close, cancel, open the editor or stay.
  switch (logic.Ok(SelectedListRow())) {
  case CTalkListLogic::OkResult::Close:
    QDialog::accept();
    return;
  case CTalkListLogic::OkResult::Cancel:
    QDialog::reject();
    return;
  case CTalkListLogic::OkResult::Edit:
    Edit();
    return;
  case CTalkListLogic::OkResult::Stay:
    // Stay keeps the dialog open and shows whatever the logic changed.
    Refresh();
    return;
  }
}

void CTalkListDlg::reject() {
  // When Cancel returns false, the dialog stays open and shows the logic's new state.
  if (logic.Cancel())
    QDialog::reject();
  else
    Refresh();
}

// The talk table is written once, when the editing use closes.
void CTalkListDlg::done(int result) {
  // done runs for accept and for reject, so the table is written even when the dialog is cancelled
  // after edits.
  if (talksChanged)
    doc.Talks().SaveTalks();
  // The flag is cleared so that a later done does not write again.
  talksChanged = false;
  QDialog::done(result);
}

void CTalkListDlg::Edit() {
  const std::vector<int> rowSlots = logic.Slots();
  // The editor steps through the same slots in list order. If the chosen slot has no row, the -1
  // becomes row 0.
  CTalkDlg editor(doc, logic.Input().plannedWeek, rowSlots,
                  std::max(0, logic.RowOfSlot(logic.ChosenSlot())), runner, this);
  runner.run(editor);
  // The table is marked changed however the editor closed, because its Previous and Next steps
  // store slots before it closes.
  talksChanged = true;
  // The slot shown last is read before Fill rebuilds the rows, so its row can be found again even
  // if it moved.
  const int slot = editor.Logic().Slot();
  logic.Fill();
  logic.SelectRow(logic.RowOfSlot(slot));
  Refresh();
}

void CTalkListDlg::ImportTitles() {
  const QString path =
      runner.chooseFile(this, {QStringLiteral("Konuşma Başlıklarını Al"), QString(),
                               QStringLiteral("Metin dosyaları (*.txt);;Tüm dosyalar (*)")});
  // An empty path, which the runner gives when no file is chosen, leaves everything as it was.
  if (path.isEmpty())
    return;
  QByteArray bytes;
  QString error;
  if (!CTalkTitleImport::ReadFile(path, &bytes, &error)) {
    // A read error shows the path with the reason, and nothing is changed.
    doc.Prompts().ShowMessage(QStringLiteral("%1 okunamadı: %2").arg(path, error));
    return;
  }
  // The plan is worked out from the current table, and Apply changes the table only after the
  // preview is accepted.
  const CTalkTitleImport::Plan plan = CTalkTitleImport::Read(bytes, doc.Talks());
  CTalkImportDlg preview(plan, this);
  if (runner.run(preview) != QDialog::Accepted)
    return;
  CTalkTitleImport::Apply(plan, doc.Talks());
  talksChanged = true;
  // The rows are refilled, so the new titles show at once; the file itself is written only when
  // the dialog closes.
  logic.Fill();
  Refresh();
}
