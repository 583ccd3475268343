#pragma once

#include "store/Week.h"

#include "pickers/SpeakerHistoryLogic.h"

#include <QDialog>

class CQrDoc;
class CRowListModel;
class QComboBox;
class QLabel;
class QListView;
class QPushButton;

// The speaker history: a speaker chosen from a list narrowed by circuit
// and congregation, and the weeks in which he spoke. In: the speaker's
// index position. It changes nothing and gives nothing back.
class CSpeakerHistoryDlg : public QDialog {
  Q_OBJECT
public:
  CSpeakerHistoryDlg(const CQrDoc &doc, int speaker, CWeek plannedWeek, QWidget *parent = nullptr);

  const CSpeakerHistoryLogic &Logic() const { return logic; }

  QLabel *dateAndTalk = nullptr;
  QLabel *place = nullptr;
  QListView *historyList = nullptr;
  QListView *speakerList = nullptr;
  QComboBox *congregationCombo = nullptr;
  QComboBox *circuitCombo = nullptr;
  QPushButton *closeButton = nullptr;

private:
  void Build();
  void ShowCongregations();
  void ShowSpeakers();
  void ShowHistory();
  void ShowHistoryRow();

  CSpeakerHistoryLogic logic;
  CRowListModel *history = nullptr;
  CRowListModel *speakers = nullptr;
  CRowListModel *congregations = nullptr;
  CRowListModel *circuits = nullptr;
  bool filling = false;
};
