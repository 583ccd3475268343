/*
 * The widget side of the talk editor: every value shown comes from CTalkEditLogic, and every edit
 * goes back through it. The constructor builds the widgets once, and Show refills them for the
 * current row. "Önceki", "Sonraki" and OK first save the current slot through SaveSlot, and they
 * stop if that fails. Topics have two views. In select mode, the selection in the full topic list
 * is copied into the logic on every change. Otherwise, a plain list shows only the talk's chosen
 * topics.
 */
#include "editors/TalkDlg.h"

#include "controls/DialogButtons.h"
#include "controls/RowListModel.h"
#include "controls/RowListView.h"
#include "editors/TopicListDlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

CTalkDlg::CTalkDlg(CQrDoc &doc, CWeek plannedWeek, std::vector<int> rowSlots, int row,
                   DialogRunner runner, QWidget *parent)
    : QDialog(parent), doc(doc), runner(std::move(runner)),
      logic(doc, plannedWeek, std::move(rowSlots), row) {
  setObjectName(QStringLiteral("talkDlg"));
  // Build must run before Show, which writes into the widgets Build creates.
  Build();
  Show();
}

QWidget *CTalkDlg::BuildTexts() {
  auto *box = new QWidget(this);
  auto *form = new QFormLayout(box);
  form->setContentsMargins(0, 0, 0, 0);
  numberEdit = new QLineEdit(box);
  numberEdit->setObjectName(QStringLiteral("numberEdit"));
  numberEdit->setMaxLength(CTalkEditLogic::MaxNumberText);
  titleEdit = new QLineEdit(box);
  titleEdit->setObjectName(QStringLiteral("titleEdit"));
  titleEdit->setMaxLength(CTalkEditLogic::MaxTitle);
  // Sixty average characters of width leave room for long titles.
  titleEdit->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
  form->addRow(QStringLiteral("&Numara"), numberEdit);
  form->addRow(QStringLiteral("&Başlık"), titleEdit);
  return box;
}

void CTalkDlg::Build() {
  topics = new CRowListModel(this);
  topicList = CreateRowListView(this, QStringLiteral("topicList"), topics);
  topicList->setAccessibleName(QStringLiteral("Konular"));
  // Multi selection lets a click add or drop one topic without clearing the others, and each
  // change reaches CollectTopics.
  topicList->setSelectionMode(QAbstractItemView::MultiSelection);
  talkTopics = new CRowListModel(this);
  talkTopicList = CreateRowListView(this, QStringLiteral("talkTopicList"), talkTopics);
  talkTopicList->setAccessibleName(QStringLiteral("Konuşmanın konuları"));
  topicModeButton = MakeButton(this, QString(), QStringLiteral("topicModeButton"));
  topicsButton =
      MakeButton(this, QStringLiteral("Konu Listesini &Düzenle"), QStringLiteral("topicsButton"));

  auto *history = new QGroupBox(QStringLiteral(" Geçmiş "), this);
  weeks = new CRowListModel(this);
  weekList = CreateRowListView(history, QStringLiteral("weekList"), weeks);
  weekList->setAccessibleName(QStringLiteral("Geçmiş"));
  weekLine = new QLabel(history);
  weekLine->setObjectName(QStringLiteral("weekLine"));
  auto *historyLayout = new QVBoxLayout(history);
  historyLayout->addWidget(weekList);
  historyLayout->addWidget(weekLine);

  previousButton = MakeButton(this, QStringLiteral("Önce&ki"), QStringLiteral("previousButton"));
  nextButton = MakeButton(this, QStringLiteral("&Sonraki"), QStringLiteral("nextButton"));
  okButton = MakeButton(this, QStringLiteral("Tamam"), QStringLiteral("okButton"));
  okButton->setDefault(true);
  cancelButton = MakeButton(this, QStringLiteral("İptal"), QStringLiteral("cancelButton"));

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(BuildTexts());
  auto *middle = new QHBoxLayout;
  auto *topicColumn = new QVBoxLayout;
  auto *topicLabel = new QLabel(QStringLiteral("K&onular"), this);
  // The label's mnemonic focuses the mode button, because which of the two lists is visible
  // changes.
  topicLabel->setBuddy(topicModeButton);
  topicColumn->addWidget(topicLabel);
  topicColumn->addWidget(topicModeButton);
  topicColumn->addWidget(topicList);
  topicColumn->addWidget(talkTopicList);
  topicColumn->addWidget(topicsButton);
  middle->addLayout(topicColumn);
  middle->addWidget(history);
  layout->addLayout(middle);
  layout->addLayout(ButtonRow({previousButton, nextButton}, {okButton, cancelButton}));

  connect(topicModeButton, &QPushButton::clicked, this, &CTalkDlg::ToggleTopicMode);
  connect(topicList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &CTalkDlg::CollectTopics);
  connect(topicsButton, &QPushButton::clicked, this, [this] {
    CTopicListDlg dlg(this->doc, this);
    runner.run(dlg);
    // The topic dialog may have added, renamed or removed topics. The row-to-position map is
    // therefore rebuilt before the lists are refilled from it.
    logic.ReloadTopics();
    ShowTopics();
    CollectTopics(); // a deleted topic leaves the talk too
  });
  connect(weekList->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex &current) {
            // An invalid current index, as when the list is emptied, clears the line.
            weekLine->setText(current.isValid() ? logic.WeekText(current.row()) : QString());
          });
  connect(previousButton, &QPushButton::clicked, this, [this] { Step(-1); });
  connect(nextButton, &QPushButton::clicked, this, [this] { Step(1); });
  connect(okButton, &QPushButton::clicked, this, &CTalkDlg::accept);
  connect(cancelButton, &QPushButton::clicked, this, &CTalkDlg::reject);
}

void CTalkDlg::Show() {
  setWindowTitle(logic.Caption());
  numberEdit->setText(logic.NumberText());
  titleEdit->setText(logic.Title());
  ShowTopics();
  weeks->Reset(int(logic.Weeks().size()),
               [this](int row) { return logic.Weeks()[std::size_t(row)].text; });
  weekLine->clear();
  // Setting the first row current fires currentChanged, which fills weekLine. With no weeks, the
  // line stays cleared.
  if (!logic.Weeks().empty())
    weekList->setCurrentIndex(weeks->index(0, 0));
}

void CTalkDlg::ShowTopics() {
  // Without the blocker, the ClearAndSelect below would emit selectionChanged. CollectTopics would
  // then rewrite the talk's topics while the lists are being refilled.
  const QSignalBlocker blocker(topicList->selectionModel());
  topicModeButton->setText(logic.TopicButtonText());
  const bool selecting = logic.TopicSelectMode();
  topicList->setVisible(selecting);
  topicsButton->setVisible(selecting);
  talkTopicList->setVisible(!selecting);
  const QStringList names = logic.ChosenTopicNames();
  talkTopics->Reset(int(names.size()), [names](int row) { return names[row]; });
  topics->Reset(logic.TopicRows(), [this](int row) { return logic.TopicText(row); });
  QItemSelection chosen;
  // The selection is rebuilt from the talk's keys. For example, if the talk holds the keys of rows
  // 1 and 4, ClearAndSelect leaves exactly those two rows selected.
  for (int row = 0; row < logic.TopicRows(); ++row)
    if (logic.TopicChosen(row))
      chosen.select(topics->index(row, 0), topics->index(row, 0));
  topicList->selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
}

// The selection in select mode becomes the talk's topics as it changes.
void CTalkDlg::CollectTopics() {
  // Outside select mode, the hidden list is not read, and the keys stay as they are.
  if (logic.TopicSelectMode())
    logic.ChooseTopics(ChosenTopicRows());
}

void CTalkDlg::ToggleTopicMode() {
  // The selection is collected before the toggle, because after leaving select mode CollectTopics
  // would do nothing and the last choices would be lost.
  CollectTopics();
  logic.ToggleTopicSelectMode();
  ShowTopics();
  topicList->setFocus();
}

std::vector<int> CTalkDlg::ChosenTopicRows() const {
  std::vector<int> rows;
  for (const QModelIndex &index : topicList->selectionModel()->selectedRows())
    rows.push_back(index.row());
  // The selection can come back in click order. Sorting stores topics in list order, so clicks on
  // rows 7 then 2 store 2 then 7. When more than 26 rows are chosen, the rows past the 26th are
  // dropped.
  std::sort(rows.begin(), rows.end());
  return rows;
}

bool CTalkDlg::SaveSlot() {
  // Collecting first puts the latest topic choice into the copy before it is written.
  CollectTopics();
  if (logic.Save(numberEdit->text(), titleEdit->text()))
    return true;
  // Any false from Save shows this message and keeps the dialog on the same row with the edits in
  // place.
  doc.Prompts().ShowMessage(
      QStringLiteral("Numara ya da başlık kaydedilemeyen karakterler içeriyor."));
  return false;
}

void CTalkDlg::Step(int direction) {
  if (!SaveSlot())
    return;
  // The row moves only after a successful save, so moving never drops the current row's edits.
  logic.Step(direction);
  Show();
}

void CTalkDlg::accept() {
  // Closing follows a successful save. Rows saved by earlier steps stay in the table even if the
  // dialog is later cancelled.
  if (SaveSlot())
    QDialog::accept();
}
