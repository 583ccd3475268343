#pragma once

#include "controls/DialogRunner.h"
#include "pickers/CongregationVisitsLogic.h"

#include <QDialog>

#include <optional>

class CRowListModel;
class QComboBox;
class QListView;
class QPushButton;

// Helps choose the congregation to ask for a speaker for one week: the
// congregations with brothers for the week's talk, their last visits, and
// a button to the speaker picker for the chosen one. Out, after OK: the
// congregation's index position and, when the speaker button chose one,
// the brother's position and the talk picked for him. Writes nothing.
class CCongregationVisitsDlg : public QDialog {
  Q_OBJECT
public:
  static inline const std::vector<int> RowTabStops{170, 310};

  CCongregationVisitsDlg(CQrDoc &doc, const CongregationVisitsInput &input, DialogRunner runner,
                         QWidget *parent = nullptr);

  int ChosenCongregation() const { return chosenCongregation; }
  // Set only when the speaker button's picker ended with OK.
  std::optional<int> ChosenSpeaker() const { return chosenSpeaker; }
  std::optional<int> PickedTalk() const { return pickedTalk; }
  const CCongregationVisitsLogic &Logic() const { return logic; }

  void accept() override;

  QComboBox *circuitCombo = nullptr;
  QListView *congregationList = nullptr;
  QPushButton *speakerButton = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;

private:
  void Build();
  void FillList();
  void OpenSpeakerPicker();

  CQrDoc &doc;
  DialogRunner runner;
  CCongregationVisitsLogic logic;
  CRowListModel *rows = nullptr;
  int chosenCongregation = -1;
  std::optional<int> chosenSpeaker;
  std::optional<int> pickedTalk;
};
