#pragma once

#include "console/OutgoingLogic.h"
#include "console/SchedulePage.h"
#include "controls/DialogRunner.h"

class CRowListModel;
class QLabel;
class QListView;
class QPushButton;

// The outgoing speakers page: the brothers our congregation sends out in
// each of 26 weeks, with the congregation each visits and the talk he
// gives, and the exchange of two assignments.
class COutgoingPage : public CSchedulePage {
  Q_OBJECT
public:
  COutgoingPage(CQrDoc &doc, const CPlanningWeek &planning, DialogRunner runner,
                QWidget *parent = nullptr);

  void Refresh() override;
  void SelectRow(int row) override;
  const COutgoingLogic &Logic() const { return logic; }

  QListView *weekList = nullptr;
  QListView *brotherList = nullptr;
  QLabel *dateLabel = nullptr;
  QPushButton *talkButton = nullptr;
  QPushButton *congregationButton = nullptr;
  QPushButton *addButton = nullptr;
  QPushButton *replaceButton = nullptr;
  QPushButton *removeButton = nullptr;
  QLabel *conflictLabel = nullptr;
  QLabel *unavailableLegend = nullptr;
  QPushButton *availabilityButton = nullptr;
  QPushButton *historyButton = nullptr;
  QPushButton *contactsButton = nullptr;
  QLabel *swapPrompt = nullptr;
  QPushButton *swapButton = nullptr;
  QPushButton *exchangeButton = nullptr;

protected:
  void Build() override;

private:
  void Layout();
  void Connect();
  void FillWeeks();
  void FillEntries();
  void ShowControls();
  void RowSelected(int row);
  void EntrySelected(int entry);
  void Edited();
  // The brothers list in its outgoing-speaker choice; -1 when cancelled.
  int ChooseBrother();
  void AddClicked();
  void ReplaceClicked();
  void RemoveClicked();
  void ChooseTalk();
  void ChooseCongregation();
  void SwapClicked();
  void ExchangeClicked();
  void ShowContacts();
  void ShowAvailability();
  void ShowHistory();

  CQrDoc &doc;
  DialogRunner runner;
  COutgoingLogic logic;
  CRowListModel *weeks = nullptr;
  CRowListModel *entries = nullptr;
};
