/*
 * Shows the talk picker's widgets over a CTalkPickerLogic and passes every user action to it.
 * Build creates the labels, the wrapping grid, the filter lists and the buttons, and connects
 * them. Each filter change updates the logic, after which FillGrid rebuilds the grid from the
 * logic's rows and restores the selection or the marks. In single choice the selection sets the
 * logic's selected talk, the information labels and the history button; in multiple choice it sets
 * and clears marks. Hovering shows the talk under the pointer, and accept or the no-talk button
 * store the result.
 */
#include "pickers/TalkPickerDlg.h"

#include "controls/HoverListBox.h"
#include "controls/RowListModel.h"
#include "controls/SteadyLayout.h"
#include "pickers/PickerWidgets.h"
#include "pickers/TalkHistoryDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The label can be selected by mouse and keyboard, and it carries an object name so it can be
// found by that name.
QLabel *MakeLabel(QWidget *parent, const QString &name) {
  auto *label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  // The labels around the grid follow the talk under the pointer or
  // chosen; the grid must not move or re-flow with them.
  SteadyLayout::OneLine(label);
  return label;
}

} // namespace

// chosenSet starts as the input set, so ChosenSet gives it back unchanged unless accept in
// multiple choice replaces it. chosenTalk stays empty until OK or the no-talk button.
CTalkPickerDlg::CTalkPickerDlg(const CQrDoc &doc, const TalkPickerInput &input, DialogRunner runner,
                               QWidget *parent)
    : QDialog(parent), doc(doc), runner(std::move(runner)), logic(doc, input),
      chosenSet(input.talkSet) {
  setObjectName(QStringLiteral("talkPickerDlg"));
  setWindowTitle(input.caption);
  // FillGrid uses the grid, its model and the labels, so Build must run first.
  Build();
  FillGrid();
}

void CTalkPickerDlg::Build() {
  titleLabel = MakeLabel(this, QStringLiteral("titleLabel"));
  lastGivenLabel = MakeLabel(this, QStringLiteral("lastGivenLabel"));
  lastSpeakerLabel = MakeLabel(this, QStringLiteral("lastSpeakerLabel"));
  lastSpeakerLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  priorityLabel = MakeLabel(this, QStringLiteral("priorityLabel"));

  talks = new CRowListModel(this);
  grid = new CHoverListBox(this);
  grid->setObjectName(QStringLiteral("talkGrid"));
  grid->setAccessibleName(QStringLiteral("Konuşmalar"));
  grid->setModel(talks);
  // Talks run down a column and wrap into the next one, and the items are laid out again whenever
  // the view is resized.
  grid->setFlow(QListView::TopToBottom);
  grid->setWrapping(true);
  grid->setResizeMode(QListView::Adjust);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(logic.SingleChoice() ? QAbstractItemView::SingleSelection
                                              : QAbstractItemView::MultiSelection);
  // A cell is as wide as the sample text "  S-999 " (at least 30 pixels) and one line plus 2
  // pixels high. The minimum size holds 10 columns of 20 cells, which is 200 cells, the same as
  // GridTalks.
  const QFontMetrics metrics(grid->font());
  grid->setGridSize(QSize(std::max(30, metrics.horizontalAdvance(QStringLiteral("  S-999 "))),
                          metrics.height() + 2));
  grid->setMinimumSize(grid->gridSize().width() * 10, grid->gridSize().height() * 20);

  auto *layout = new QGridLayout(this);
  layout->addWidget(titleLabel, 0, 0, 1, 2);
  layout->addWidget(lastGivenLabel, 1, 0);
  layout->addWidget(lastSpeakerLabel, 1, 1);
  layout->addWidget(grid, 2, 0, 1, 2);
  // The filter column takes rows 0 to 3 of the third column, and the bottom buttons later span all
  // three columns.
  layout->addWidget(BuildFilters(), 0, 2, 4, 1);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(2, 1);

  auto *below = new QHBoxLayout;
  wishBox = new QCheckBox(QStringLiteral("İstek &Listesindeki Konuşmalarla Sınırla"), this);
  wishBox->setObjectName(QStringLiteral("wishBox"));
  // Set before the toggled signal is connected, so the start value does not refill the logic. The
  // logic may already have turned off a requested filter.
  wishBox->setChecked(logic.WishFilter());
  wishBox->setVisible(!logic.Input().hideWishBox);
  below->addWidget(wishBox);
  below->addWidget(priorityLabel);
  below->addStretch(1);
  layout->addLayout(below, 3, 0, 1, 2);

  historyButton = PickerWidgets::MakeHiddenButton(this, QStringLiteral("historyButton"));
  noTalkButton = new QPushButton(QStringLiteral("&Konuşmasız"), this);
  noTalkButton->setObjectName(QStringLiteral("noTalkButton"));
  noTalkButton->setToolTip(QStringLiteral("Haftanın konuşmasını kaldırır"));
  noTalkButton->setVisible(logic.SingleChoice());
  QDialogButtonBox *buttons = PickerWidgets::MakeOkCancel(this, okButton, cancelButton);
  auto *bottom = new QHBoxLayout;
  bottom->addWidget(historyButton);
  bottom->addWidget(noTalkButton);
  bottom->addStretch(1);
  bottom->addWidget(buttons);
  layout->addLayout(bottom, 4, 0, 1, 3);

  connect(noTalkButton, &QPushButton::clicked, this, &CTalkPickerDlg::ChooseNoTalk);
  connect(historyButton, &QPushButton::clicked, this, &CTalkPickerDlg::OpenHistory);
  // Every toggle changes the logic's wish filter and then rebuilds the grid.
  connect(wishBox, &QCheckBox::toggled, this, [this](bool on) {
    logic.SetWishFilter(on);
    FillGrid();
  });
  connect(grid, &CHoverListBox::HoverMoved, this, &CTalkPickerDlg::Hovered);
  // Leaving the grid shows the selected talk again; with none selected, InfoFor(0) empties the
  // labels.
  connect(grid, &CHoverListBox::HoverLeft, this, [this] { ShowInfo(logic.SelectedTalk()); });
  // Double click ends the dialog only in single choice.
  connect(grid, &QAbstractItemView::doubleClicked, this, [this] {
    if (logic.SingleChoice())
      accept();
  });
  connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &CTalkPickerDlg::SelectionChanged);
}

QWidget *CTalkPickerDlg::BuildFilters() {
  auto *box = new QWidget(this);
  auto *topics = new CRowListModel(box);
  topics->Reset(logic.TopicRows(), [this](int row) { return logic.TopicText(row); });
  auto *periods = new CRowListModel(box);
  periods->Reset(CTalkPickerLogic::PeriodCount, &CTalkPickerLogic::PeriodText);
  topicList =
      PickerWidgets::MakeList(box, QStringLiteral("topicList"), QStringLiteral("Kategori"), topics);
  periodList =
      PickerWidgets::MakeList(box, QStringLiteral("periodList"), QStringLiteral("Dönem"), periods);
  // Row 0 is made current before the currentChanged signals are connected, so setting it calls
  // neither SetTopic nor SetPeriod and does not refill.
  topicList->setCurrentIndex(topics->index(0, 0));
  periodList->setCurrentIndex(periods->index(0, 0));
  auto *topicLabel = new QLabel(QStringLiteral("Ka&tegori"), box);
  topicLabel->setBuddy(topicList);
  auto *periodLabel = new QLabel(QStringLiteral("&Dönem"), box);
  periodLabel->setBuddy(periodList);
  // Both filter lists get a quarter more than the width of a long period text.
  const int width =
      topicList->fontMetrics().horizontalAdvance(QStringLiteral("Geçen 4 yıl içinde yok")) * 5 / 4;
  topicList->setMinimumWidth(width);
  periodList->setMinimumWidth(width);
  // The period list is tall enough for all PeriodCount rows plus its frame, so it needs no
  // scrolling.
  periodList->setMinimumHeight(periodList->sizeHintForRow(0) * CTalkPickerLogic::PeriodCount +
                               2 * periodList->frameWidth() + 4);
  auto *column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(topicLabel);
  column->addWidget(topicList, 2);
  column->addWidget(periodLabel);
  column->addWidget(periodList, 1);
  connect(topicList->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex &current) {
            logic.SetTopic(current.row());
            FillGrid();
          });
  connect(periodList->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex &current) {
            logic.SetPeriod(current.row());
            FillGrid();
          });
  return box;
}

void CTalkPickerDlg::FillGrid() {
  // Blocks the selection model, so the model reset and the selection rebuilt from the logic below
  // do not reach SelectionChanged and write back into the logic.
  const QSignalBlocker quiet(grid->selectionModel());
  talks->Reset(logic.Rows(), [this](int row) { return logic.RowText(row); });
  if (logic.SingleChoice()) {
    // RowOfTalk gives -1 when no talk is selected or when the selected talk is filtered out; in
    // that case no row becomes current.
    const int row = logic.RowOfTalk(logic.SelectedTalk());
    if (row >= 0)
      grid->setCurrentIndex(talks->index(row, 0));
  } else {
    // Every listed row whose talk is marked is selected. Marks of talks that are not shown stay
    // untouched in the logic.
    QItemSelection selection;
    for (int row = 0; row < logic.Rows(); ++row)
      if (logic.Marked(row))
        selection.select(talks->index(row, 0), talks->index(row, 0));
    grid->selectionModel()->select(selection, QItemSelectionModel::Select);
  }
  grid->scrollToTop();
  priorityLabel->setVisible(logic.WishFilter());
  // With no selected talk the labels are always refreshed; otherwise they are refreshed only when
  // the grid is not tracking, so the hovered talk's information stays in place.
  if (logic.SelectedTalk() == 0 || !grid->Tracking())
    ShowInfo(logic.SelectedTalk());
  PickerWidgets::ShowButton(historyButton, logic.HistoryButtonText());
}

int CTalkPickerDlg::SelectedRow() const { return PickerWidgets::SelectedRow(grid); }

void CTalkPickerDlg::SelectionChanged(const QItemSelection &selected,
                                      const QItemSelection &deselected) {
  if (!logic.SingleChoice()) {
    // Each newly selected row sets its talk's mark, and each deselected row clears it.
    for (const QModelIndex &index : selected.indexes())
      logic.SetMarked(index.row(), true);
    for (const QModelIndex &index : deselected.indexes())
      logic.SetMarked(index.row(), false);
    return;
  }
  // SelectRow ignores a row without a talk, so a cleared selection keeps the previous talk.
  logic.SelectRow(SelectedRow());
  PickerWidgets::ShowButton(historyButton, logic.HistoryButtonText());
  // While the pointer is elsewhere the area follows the keyboard's choice.
  if (!grid->Tracking())
    ShowInfo(logic.SelectedTalk());
}

void CTalkPickerDlg::ShowInfo(int talk) {
  const CTalkPickerLogic::Info info = logic.InfoFor(talk);
  titleLabel->setText(info.title);
  lastGivenLabel->setText(info.lastGiven);
  lastSpeakerLabel->setText(info.lastSpeaker);
  // The priority label changes only while the wish filter is on, or for talk 0, whose empty Info
  // clears it.
  if (logic.WishFilter() || talk == 0)
    priorityLabel->setText(info.priority);
}

void CTalkPickerDlg::Hovered(const QPoint &position) {
  const QModelIndex under = grid->indexAt(position);
  // A position over no item leaves the labels as they are.
  if (under.isValid())
    ShowInfo(logic.TalkAt(under.row()));
}

void CTalkPickerDlg::ChooseNoTalk() {
  // 0 means an explicit "no talk", unlike an empty result. QDialog::accept is called directly
  // because the override would overwrite the 0 with the selected row's talk.
  chosenTalk = 0;
  QDialog::accept();
}

void CTalkPickerDlg::OpenHistory() {
  if (logic.SelectedTalk() == 0)
    return;
  // Only the talk filter and the planned week are set, so the history opens as the local history
  // rather than as a chooser.
  TalkHistoryInput input;
  input.talkFilter = logic.SelectedTalk();
  input.plannedWeek = logic.Input().plannedWeek;
  CTalkHistoryDlg history(doc, input, runner, this);
  runner.run(history);
}

void CTalkPickerDlg::accept() {
  // Single choice takes the selected row's talk, or none when no row is selected; multiple choice
  // copies the marks.
  if (logic.SingleChoice())
    chosenTalk = logic.ChosenTalk(SelectedRow());
  else
    chosenSet = logic.Marks();
  QDialog::accept();
}
