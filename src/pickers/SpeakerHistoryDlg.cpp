/*
 * Shows the speaker history dialog: labels for the selected week's date, talk and place, a history
 * list, a speaker list, and congregation and circuit combo boxes, all filled from
 * CSpeakerHistoryLogic through row models. Each choice in a combo or list goes to the logic first,
 * and the views that depend on it are refilled after, in the order congregations, speakers,
 * history. The filling flag keeps the signals raised while refilling from being taken as user
 * choices.
 */
#include "pickers/SpeakerHistoryDlg.h"

#include "controls/RowListModel.h"
#include "controls/RowListView.h"
#include "controls/TabStopDelegate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

// A combo box over a lazy model: it must not measure every row.
QComboBox *MakeCombo(QWidget *parent, const QString &name, QAbstractItemModel *model) {
  // Width comes from a fixed number of characters rather than from the rows' contents.
  auto *combo = new QComboBox(parent);
  combo->setObjectName(name);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(24);
  combo->setModel(model);
  if (auto *view = qobject_cast<QListView *>(combo->view()))
    view->setUniformItemSizes(true);
  return combo;
}

} // namespace

CSpeakerHistoryDlg::CSpeakerHistoryDlg(const CQrDoc &doc, int speaker, CWeek plannedWeek,
                                       QWidget *parent)
    : QDialog(parent), logic(doc, speaker, plannedWeek) {
  setObjectName(QStringLiteral("speakerHistoryDlg"));
  // Build must run first: the Show steps fill the models and widgets it creates.
  Build();
  ShowCongregations();
  ShowSpeakers();
  ShowHistory();
  speakerList->setFocus();
}

void CSpeakerHistoryDlg::Build() {
  dateAndTalk = new QLabel(this);
  dateAndTalk->setObjectName(QStringLiteral("dateAndTalk"));
  place = new QLabel(this);
  place->setObjectName(QStringLiteral("place"));

  history = new CRowListModel(this);
  historyList = CreateRowListView(this, QStringLiteral("historyList"), history);
  // History rows hold a date and a talk split by a tab; these stops put them in columns.
  historyList->setItemDelegate(new CTabStopDelegate({132, 302}, historyList));
  historyList->setAccessibleName(QStringLiteral("Geçmiş"));
  speakers = new CRowListModel(this);
  speakerList = CreateRowListView(this, QStringLiteral("speakerList"), speakers);
  speakerList->setAccessibleName(QStringLiteral("Konuşmacılar"));

  congregations = new CRowListModel(this);
  congregationCombo = MakeCombo(this, QStringLiteral("congregationCombo"), congregations);
  congregationCombo->setAccessibleName(QStringLiteral("Cemaat"));
  circuits = new CRowListModel(this);
  // The circuit rows are filled only here; no later step resets them.
  circuits->Reset(logic.CircuitRows(), [this](int row) { return logic.CircuitText(row); });
  circuitCombo = MakeCombo(this, QStringLiteral("circuitCombo"), circuits);
  // Overrides the 24 characters the local builder set.
  circuitCombo->setMinimumContentsLength(14);
  circuitCombo->setAccessibleName(QStringLiteral("Çevre"));
  closeButton = new QPushButton(QStringLiteral("Kapat"), this);
  closeButton->setObjectName(QStringLiteral("closeButton"));

  auto *grid = new QGridLayout(this);
  grid->addWidget(dateAndTalk, 0, 0, 1, 3);
  grid->addWidget(place, 1, 0, 1, 3);
  grid->addWidget(historyList, 2, 0);
  grid->addWidget(speakerList, 2, 1, 1, 2);
  grid->addWidget(congregationCombo, 3, 0);
  grid->addWidget(circuitCombo, 3, 1);
  grid->addWidget(closeButton, 3, 2);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);

  connect(historyList->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex &current) {
            // This connection has no filling guard; ShowHistory's selection of row 0 reaches here
            // too, and only selects row 0 in the logic again.
            logic.SelectHistoryRow(current.row());
            ShowHistoryRow();
          });
  connect(speakerList->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex &current) {
            // Ignored while ShowSpeakers sets the current row itself, so the logic's speaker is
            // not overwritten.
            if (filling)
              return;
            logic.ChooseSpeaker(current.row());
            ShowHistory();
          });
  connect(circuitCombo, &QComboBox::currentIndexChanged, this, [this](int row) {
    if (filling)
      return;
    // A circuit change resets the congregation choice and takes the first speaker, so all three
    // views below it are refilled.
    logic.ChooseCircuit(row);
    ShowCongregations();
    ShowSpeakers();
    ShowHistory();
  });
  connect(congregationCombo, &QComboBox::currentIndexChanged, this, [this](int row) {
    if (filling)
      return;
    logic.ChooseCongregation(row);
    ShowSpeakers();
    ShowHistory();
  });
  connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void CSpeakerHistoryDlg::ShowCongregations() {
  // Resetting the model and choosing row 0 below raise currentIndexChanged; the guard stops that
  // from reaching ChooseCongregation.
  const QScopedValueRollback<bool> guard(filling, true);
  congregations->Reset(logic.CongregationRows(),
                       [this](int row) { return logic.CongregationText(row); });
  // Row 0 is the heading entry, matching the logic's reset of its congregation choice to 0.
  congregationCombo->setCurrentIndex(0);
}

void CSpeakerHistoryDlg::ShowSpeakers() {
  const QScopedValueRollback<bool> guard(filling, true);
  speakers->Reset(logic.SpeakerRows(), [this](int row) { return logic.SpeakerText(row); });
  if (logic.SpeakerRows() > 0) {
    // Selects the logic's current speaker, or row 0 when he is not in the list.
    const QModelIndex current = speakers->index(logic.SpeakerRowOfCurrent(), 0);
    speakerList->setCurrentIndex(current);
    speakerList->scrollTo(current);
  }
}

void CSpeakerHistoryDlg::ShowHistory() {
  history->Reset(logic.HistoryRows(), [this](int row) { return logic.HistoryText(row); });
  // Row 0 is the newest week, since the logic collects weeks from the top down.
  if (logic.HistoryRows() > 0)
    historyList->setCurrentIndex(history->index(0, 0));
  // The title is empty when the logic found no speaker to show.
  setWindowTitle(logic.Caption());
  ShowHistoryRow();
}

void CSpeakerHistoryDlg::ShowHistoryRow() {
  dateAndTalk->setText(logic.DateAndTalk());
  place->setText(logic.Place());
}
