#pragma once

#include "controls/DialogRunner.h"
#include "editors/TalkListLogic.h"

#include <QDialog>

class CHoverListBox;
class CRowListModel;
class QLabel;
class QListView;
class QPushButton;

// The talks dialog in its four uses (see TalkListUse). In the editing use
// it opens the talk editor and writes talk.dat when it closes; the other
// uses only read the document and give their results to the caller:
//
//   CTalkListDlg dlg(doc, {TalkListUse::BrotherTalks, 0, record}, runner, parent);
//   if (runner.run(dlg) == QDialog::Accepted) record = dlg.BrotherRecord();
//
// and in the choosers ChosenTalk() (1..256) after OK.
class CTalkListDlg : public QDialog {
  Q_OBJECT
public:
  CTalkListDlg(CQrDoc &doc, const TalkListInput &input, DialogRunner runner,
               QWidget *parent = nullptr);

  // After OK in a chooser: the chosen talk number, 0 for none.
  int ChosenTalk() const { return logic.ChosenSlot() + 1; }
  // After OK in a brother use: his record with the talk set as edited.
  const SpeakerRecord &BrotherRecord() const { return logic.BrotherRecord(); }
  const CTalkListLogic &Logic() const { return logic; }

  QListView *talkList = nullptr;
  CHoverListBox *talkGrid = nullptr;
  QLabel *hoverLabel = nullptr;
  QLabel *addedLabel = nullptr;
  QLabel *removedLabel = nullptr;
  QPushButton *toggleButton = nullptr;
  QPushButton *importButton = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;

  void accept() override;
  void reject() override;
  void done(int result) override;

private:
  void Build();
  void Connect();
  void Refresh();
  void ShowCounts();
  void WriteGrid();
  void Toggle();
  void Edit();
  void ImportTitles();
  int SelectedListRow() const;

  CQrDoc &doc;
  DialogRunner runner;
  CTalkListLogic logic;
  CRowListModel *rows = nullptr;
  CRowListModel *gridRows = nullptr;
  bool talksChanged = false;
};
