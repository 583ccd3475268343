#pragma once

#include "controls/DialogRunner.h"
#include "pickers/TalkPickerLogic.h"

#include <QDialog>

#include <optional>

class CHoverListBox;
class CRowListModel;
class QCheckBox;
class QItemSelection;
class QLabel;
class QListView;
class QPushButton;

// Chooses public talks by number from a grid narrowed by topic, period,
// speaker, congregation and wish list. Single choice gives one talk (or an
// explicit "no talk"); multiple choice gives the edited talk set. Changes
// nothing in the document.
class CTalkPickerDlg : public QDialog {
  Q_OBJECT
public:
  CTalkPickerDlg(const CQrDoc &doc, const TalkPickerInput &input, DialogRunner runner,
                 QWidget *parent = nullptr);

  // Single choice, after OK: the chosen talk, 0 for "no talk", none when
  // the week's talk is to stay as it was.
  std::optional<int> ChosenTalk() const { return chosenTalk; }
  // Multiple choice, after OK.
  TalkSet ChosenSet() const { return chosenSet; }
  const CTalkPickerLogic &Logic() const { return logic; }

  void accept() override;

  CHoverListBox *grid = nullptr;
  QLabel *titleLabel = nullptr;
  QLabel *lastGivenLabel = nullptr;
  QLabel *lastSpeakerLabel = nullptr;
  QLabel *priorityLabel = nullptr;
  QCheckBox *wishBox = nullptr;
  QPushButton *historyButton = nullptr;
  QPushButton *noTalkButton = nullptr;
  QListView *topicList = nullptr;
  QListView *periodList = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;

private:
  void Build();
  QWidget *BuildFilters();
  void FillGrid();
  void SelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
  void ShowInfo(int talk);
  void Hovered(const QPoint &position);
  void ChooseNoTalk();
  void OpenHistory();
  int SelectedRow() const;

  const CQrDoc &doc;
  DialogRunner runner;
  CTalkPickerLogic logic;
  CRowListModel *talks = nullptr;
  std::optional<int> chosenTalk;
  TalkSet chosenSet;
};
