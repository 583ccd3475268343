#pragma once

#include "controls/DialogRunner.h"
#include "editors/HistoryEditLogic.h"

#include <QDialog>

class CQrDoc;
class CRowListModel;
class QComboBox;
class QListView;
class QPushButton;
class QToolButton;

// "Geçmiş": edits any week of the programme directly, outside the
// console's rules, through the brother, talk, congregation and host
// choosers. Weeks are stored as the user leaves them and on "Tamam", which
// also writes history.dat; the caller writes it after "İptal".
class CHistoryEditDlg : public QDialog {
  Q_OBJECT
public:
  CHistoryEditDlg(CQrDoc &doc, DialogRunner runner, QWidget *parent = nullptr);

  const CHistoryEditLogic &Logic() const { return logic; }

  QComboBox *weekCombo = nullptr;
  QPushButton *speakerButton = nullptr;
  QPushButton *talkButton = nullptr;
  QPushButton *chairmanButton = nullptr;
  QPushButton *readerButton = nullptr;
  QPushButton *hostButton = nullptr;
  QListView *outList = nullptr;
  QToolButton *outUpButton = nullptr;
  QToolButton *outDownButton = nullptr;
  QPushButton *outTalkButton = nullptr;
  QPushButton *outCongregationButton = nullptr;
  QPushButton *addButton = nullptr;
  QPushButton *changeButton = nullptr;
  QPushButton *deleteButton = nullptr;
  QPushButton *previousButton = nullptr;
  QPushButton *nextButton = nullptr;
  QPushButton *clearButton = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;

  void accept() override;

private:
  QWidget *BuildWeekButtons();
  QWidget *BuildOutgoing();
  QWidget *BuildBottomButtons();
  void Connect();
  void ConnectChoosers();
  void Refresh();
  void RefreshOutgoing();
  void WeekChosen(int row);
  void StepOutRow(int step);

  // The brother chooser in a role; the chosen speaker index position, -1
  // for none or after "İptal".
  int ChooseBrother(int role, std::uint16_t filter, std::uint16_t preselected);
  void ChooseTalk();
  void ChooseHost();
  void ChooseOutTalk();
  void ChooseOutCongregation();

  CQrDoc &doc;
  DialogRunner runner;
  CHistoryEditLogic logic;
  CRowListModel *weeks = nullptr;
  CRowListModel *outRows = nullptr;
};
