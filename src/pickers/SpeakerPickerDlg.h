#pragma once

#include "controls/DialogRunner.h"
#include "pickers/SpeakerPickerLogic.h"

#include <QDialog>

class CRowListModel;
class QComboBox;
class QLabel;
class QListView;
class QPushButton;

// Chooses the visiting speaker of one week from the brothers who can serve,
// narrowed by circuit and congregation; refuses a brother who is not
// available that week. Out, after OK: the brother's speaker index position
// and, when the talk button chose one, his talk. The week table is never
// written; the availability button's dialog saves its own changes.
class CSpeakerPickerDlg : public QDialog {
  Q_OBJECT
public:
  static inline const std::vector<int> RowTabStops{132, 302};

  CSpeakerPickerDlg(CQrDoc &doc, const SpeakerPickerInput &input, DialogRunner runner,
                    QWidget *parent = nullptr);

  // After OK: a valid speaker index position.
  int ChosenSpeaker() const { return logic.Chosen(); }
  // After OK: the talk chosen with the talk button (0 = no talk); none when
  // the week's talk is to stay.
  std::optional<int> PickedTalk() const { return logic.PickedTalk(); }
  const CSpeakerPickerLogic &Logic() const { return logic; }

  void accept() override;

  QComboBox *congregationCombo = nullptr;
  QComboBox *circuitCombo = nullptr;
  QLabel *noteLabel = nullptr;
  QPushButton *talkButton = nullptr;
  QListView *speakerList = nullptr;
  QPushButton *availabilityButton = nullptr;
  QPushButton *historyButton = nullptr;
  QPushButton *contactButton = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;

private:
  void Build();
  QLayout *BuildBoxes();
  void FillList();
  void SelectionChanged();
  void ShowChosen();
  void OpenTalkPicker();
  void OpenHistory();
  void OpenAvailability();
  void OpenContactCard();

  CQrDoc &doc;
  DialogRunner runner;
  CSpeakerPickerLogic logic;
  CRowListModel *speakers = nullptr;
  CRowListModel *congregations = nullptr;
};
