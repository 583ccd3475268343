#pragma once

#include "store/Week.h"

#include "controls/DialogRunner.h"
#include "editors/TalkEditLogic.h"

#include <QDialog>

class CRowListModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

// The talk editor: number text, title and topics of one talk, the weeks
// it was given, and "Önceki"/"Sonraki" through the talks list's rows.
class CTalkDlg : public QDialog {
  Q_OBJECT
public:
  CTalkDlg(CQrDoc &doc, CWeek plannedWeek, std::vector<int> rowSlots, int row, DialogRunner runner,
           QWidget *parent = nullptr);

  // The row shown last, for the talks list to select.
  int Row() const { return logic.Row(); }
  const CTalkEditLogic &Logic() const { return logic; }

  QLineEdit *numberEdit = nullptr;
  QLineEdit *titleEdit = nullptr;
  QListView *topicList = nullptr;     // every topic, in select mode
  QListView *talkTopicList = nullptr; // the talk's topics otherwise
  QPushButton *topicModeButton = nullptr;
  QPushButton *topicsButton = nullptr;
  QListView *weekList = nullptr;
  QLabel *weekLine = nullptr;
  QPushButton *previousButton = nullptr;
  QPushButton *nextButton = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;

  void accept() override;

private:
  void Build();
  QWidget *BuildTexts();
  void Show();
  void ShowTopics();
  void ToggleTopicMode();
  void CollectTopics();
  bool SaveSlot();
  void Step(int direction);
  std::vector<int> ChosenTopicRows() const;

  CQrDoc &doc;
  DialogRunner runner;
  CTalkEditLogic logic;
  CRowListModel *topics = nullptr;
  CRowListModel *talkTopics = nullptr;
  CRowListModel *weeks = nullptr;
};
