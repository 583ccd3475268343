#pragma once

#include "controls/DialogRunner.h"
#include "pickers/TalkHistoryLogic.h"

#include <QDialog>

#include <functional>

class CQrDoc;
class CRowListModel;
class QComboBox;
class QLabel;
class QListView;
class QPushButton;

// The talk history: local talks given here or outgoing talks of our
// brothers, week by week, newest first; in the chooser modes the weeks
// around the console week, and OK gives the chosen row's value. From a
// local row it opens the speaker history of that row's speaker.
class CTalkHistoryDlg : public QDialog {
  Q_OBJECT
public:
  CTalkHistoryDlg(const CQrDoc &doc, const TalkHistoryInput &input, DialogRunner runner,
                  QWidget *parent = nullptr);

  // After OK in a chooser mode: week index + slot × 65536.
  std::uint32_t Choice() const { return choice; }
  const CTalkHistoryLogic &Logic() const { return logic; }
  // In a chooser mode: a "Takvime Aktar…" button beside OK that hands the
  // selected row's value (as Choice() would give it) to exportRow.
  void OfferCalendarExport(std::function<void(std::uint32_t)> exportRow);

  QLabel *talkLine = nullptr;
  QListView *rowList = nullptr;
  QListView *talkList = nullptr;
  QComboBox *brotherCombo = nullptr;
  QPushButton *historyButton = nullptr;
  QPushButton *calendarButton = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *closeButton = nullptr;

  void accept() override;

private:
  void Build();
  void ShowRows();
  void ShowSelection();
  void RowActivated();
  void OpenSpeakerHistory();
  int CurrentRow() const;
  void ExportSelectedRow();

  const CQrDoc &doc;
  DialogRunner runner;
  CTalkHistoryLogic logic;
  CRowListModel *rows = nullptr;
  CRowListModel *talks = nullptr;
  CRowListModel *brothers = nullptr;
  std::uint32_t choice = 0;
  std::function<void(std::uint32_t)> exportRow;
};
