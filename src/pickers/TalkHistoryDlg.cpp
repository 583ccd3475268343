/*
 * Shows a talk history list over a logic object that supplies every row, talk and brother text.
 * Picking a talk or a brother in the side controls recomputes the rows. Moving through the rows
 * refreshes the talk line and the speaker history button. The logic decides which of the talk
 * list, brother box and OK button appear. OK and the optional calendar export both turn the
 * current row into a value through the logic's Choose, and OK keeps that value as the dialog's
 * choice.
 */
#include "pickers/TalkHistoryDlg.h"

#include "controls/RowListModel.h"
#include "controls/RowListView.h"
#include "controls/SteadyLayout.h"
#include "controls/TabStopDelegate.h"
#include "pickers/PickerWidgets.h"
#include "pickers/SpeakerHistoryDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace {

// Tab offsets of the week, speaker and congregation columns, shared by the row delegate and the
// headings.
const std::vector<int> RowTabStops{60, 170};

} // namespace

CTalkHistoryDlg::CTalkHistoryDlg(const CQrDoc &doc, const TalkHistoryInput &input,
                                 DialogRunner runner, QWidget *parent)
    : QDialog(parent), doc(doc), runner(std::move(runner)), logic(doc, input) {
  setObjectName(QStringLiteral("talkHistoryDlg"));
  const QString caption = logic.Caption();
  // An empty caption from the logic falls back to a fixed title.
  setWindowTitle(caption.isEmpty() ? QStringLiteral("Yerel Konuşma Geçmişi") : caption);
  Build();
  ShowRows();
  if (logic.OffersTalks())
    talkList->setFocus();
  else
    rowList->setFocus();
}

void CTalkHistoryDlg::Build() {
  talkLine = new QLabel(this);
  talkLine->setObjectName(QStringLiteral("talkLine"));
  SteadyLayout::OneLine(talkLine); // above the list, filled by its selection
  rows = new CRowListModel(this);
  rowList = CreateRowListView(this, QStringLiteral("rowList"), rows);
  rowList->setItemDelegate(new CTabStopDelegate(RowTabStops, rowList));
  rowList->setAccessibleName(QStringLiteral("Haftalar"));
  // The row list is at least twice as wide as the offset of its last column.
  rowList->setMinimumWidth(CTabStopDelegate::ColumnOffsets(RowTabStops, fontMetrics()).back() * 2);

  talks = new CRowListModel(this);
  talks->Reset(logic.TalkRows(), [this](int row) { return logic.TalkText(row); });
  talkList = CreateRowListView(this, QStringLiteral("talkList"), talks);
  // The talk list is held to about twelve average characters wide.
  talkList->setMaximumWidth(fontMetrics().averageCharWidth() * 12);
  auto *talkLabel = new QLabel(QStringLiteral("&Konuşma"), this);
  talkLabel->setBuddy(talkList);
  talkList->setAccessibleName(QStringLiteral("Konuşma"));

  brothers = new CRowListModel(this);
  brothers->Reset(logic.BrotherRows(), [this](int row) { return logic.BrotherText(row); });
  brotherCombo = new QComboBox(this);
  brotherCombo->setObjectName(QStringLiteral("brotherCombo"));
  brotherCombo->setModel(brothers);
  brotherCombo->setAccessibleName(QStringLiteral("Konuşmacı"));

  historyButton = new QPushButton(this);
  historyButton->setObjectName(QStringLiteral("historyButton"));
  // The history button keeps its room while hidden, so showing it for some rows leaves the layout
  // in place.
  SteadyLayout::KeepRoom(historyButton);
  calendarButton = new QPushButton(QStringLiteral("Ta&kvime Aktar…"), this);
  calendarButton->setObjectName(QStringLiteral("calendarButton"));
  // It stays hidden until OfferCalendarExport is given an exporter.
  calendarButton->setVisible(false);
  okButton = new QPushButton(QStringLiteral("Tamam"), this);
  okButton->setObjectName(QStringLiteral("okButton"));
  closeButton = new QPushButton(QStringLiteral("Kapat"), this);
  closeButton->setObjectName(QStringLiteral("closeButton"));

  // Row 0 holds the talk line across both columns, row 1 the headings and the talk label, row 2
  // the two lists and row 3 the bottom bar; only column 0 stretches.
  auto *grid = new QGridLayout(this);
  grid->addWidget(talkLine, 0, 0, 1, 2);
  grid->addWidget(PickerWidgets::MakeHeadings(this, RowTabStops,
                                              {QStringLiteral("Hafta"), QStringLiteral("Konuşmacı"),
                                               QStringLiteral("Cemaat")},
                                              rowList->font()),
                  1, 0);
  grid->addWidget(talkLabel, 1, 1);
  grid->addWidget(rowList, 2, 0);
  grid->addWidget(talkList, 2, 1);
  auto *bottom = new QHBoxLayout;
  bottom->addWidget(brotherCombo, 1);
  bottom->addWidget(historyButton, 1);
  bottom->addStretch();
  bottom->addWidget(calendarButton);
  bottom->addWidget(okButton);
  bottom->addWidget(closeButton);
  grid->addLayout(bottom, 3, 0, 1, 2);
  grid->setColumnStretch(0, 1);

  talkLabel->setVisible(logic.OffersTalks());
  talkList->setVisible(logic.OffersTalks());
  brotherCombo->setVisible(logic.OffersBrothers());
  okButton->setVisible(logic.OffersOk());
  okButton->setDefault(logic.OffersOk());
  historyButton->setVisible(false);

  // The filter's talk is made current before the handler is connected, so opening the dialog does
  // not run ChooseTalk.
  const int talkRow = logic.TalkRowOfFilter();
  if (talkRow >= 0)
    talkList->setCurrentIndex(talks->index(talkRow, 0));
  connect(talkList->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex &current) {
            logic.ChooseTalk(current.row());
            ShowRows();
            talkList->setFocus();
          });
  // currentIndexChanged fires for index changes made in code as well as for the user's choice.
  connect(brotherCombo, &QComboBox::currentIndexChanged, this, [this](int row) {
    logic.ChooseBrother(row);
    ShowRows();
  });
  connect(rowList->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex &current) {
            logic.SelectRow(current.row());
            ShowSelection();
          });
  connect(historyButton, &QPushButton::clicked, this, &CTalkHistoryDlg::OpenSpeakerHistory);
  connect(rowList, &QListView::doubleClicked, this, &CTalkHistoryDlg::RowActivated);
  connect(calendarButton, &QPushButton::clicked, this, &CTalkHistoryDlg::ExportSelectedRow);
  connect(okButton, &QPushButton::clicked, this, &CTalkHistoryDlg::accept);
  connect(closeButton, &QPushButton::clicked, this, &CTalkHistoryDlg::reject);
}

// Selecting row 0 fires currentChanged, which updates the logic's selected row. The explicit
// ShowSelection still refreshes the line and the button when there are no rows to select.
void CTalkHistoryDlg::ShowRows() {
  rows->Reset(logic.Rows(), [this](int row) { return logic.RowText(row); });
  if (logic.Rows() > 0)
    rowList->setCurrentIndex(rows->index(0, 0));
  ShowSelection();
}

void CTalkHistoryDlg::ShowSelection() {
  talkLine->setText(logic.TalkLine());
  const QString text = logic.HistoryButtonText();
  historyButton->setText(text);
  historyButton->setVisible(!text.isEmpty());
}

// Gives -1 when the list has no current row; the logic's Choose receives it unchanged.
int CTalkHistoryDlg::CurrentRow() const {
  const QModelIndex current = rowList->currentIndex();
  return current.isValid() ? current.row() : -1;
}

// A double-click may first open the speaker history and then, when OK is offered, close the dialog
// as OK.
void CTalkHistoryDlg::RowActivated() {
  if (logic.DoubleClickOpensHistory())
    OpenSpeakerHistory();
  if (logic.OffersOk())
    accept();
}

void CTalkHistoryDlg::OpenSpeakerHistory() {
  CSpeakerHistoryDlg history(doc, logic.HistorySpeaker(), logic.Input().plannedWeek, this);
  runner.run(history);
}

void CTalkHistoryDlg::OfferCalendarExport(std::function<void(std::uint32_t)> exporter) {
  exportRow = std::move(exporter);
  // The button shows only when an exporter was given and the dialog offers OK.
  calendarButton->setVisible(exportRow && logic.OffersOk());
}

// Exports the current row's value without closing; nothing happens if the logic cannot turn the
// row into a value.
void CTalkHistoryDlg::ExportSelectedRow() {
  std::uint32_t value = 0;
  if (exportRow && logic.Choose(CurrentRow(), value))
    exportRow(value);
}

// Choose fills choice from the current row; when it fails, the dialog closes as Cancel.
void CTalkHistoryDlg::accept() {
  if (!logic.Choose(CurrentRow(), choice)) {
    reject();
    return;
  }
  QDialog::accept();
}
