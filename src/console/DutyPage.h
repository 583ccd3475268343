#pragma once

#include "console/DutyLogic.h"
#include "console/SchedulePage.h"
#include "controls/DialogRunner.h"

class CRowListModel;
class QLabel;
class QListView;
class QPushButton;

// The chairmen, hospitality or readers page: 26 weeks with the duty's
// holder, the automatic fill or clearing, the choice by hand (also a
// double-click on a row) and, but for hosts, the exchange of two weeks.
class CDutyPage : public CSchedulePage {
  Q_OBJECT
public:
  CDutyPage(CQrDoc &doc, const CPlanningWeek &planning, WeekDuty duty, DialogRunner runner,
            QWidget *parent = nullptr);

  void Refresh() override;
  void SelectRow(int row) override;
  const CDutyLogic &Logic() const { return logic; }

  QListView *weekList = nullptr;
  QPushButton *autoButton = nullptr;
  QPushButton *handButton = nullptr;
  QPushButton *swapButton = nullptr;
  QLabel *swapPrompt = nullptr;
  QLabel *unavailableLabel = nullptr;
  QLabel *conflictLabel = nullptr;

protected:
  void Build() override;
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;

private:
  void Layout();
  void Fill();
  void ShowControls();
  void RowSelected(int row);
  void Edited();
  void AutoClicked();
  void ChooseByHand();
  void SwapClicked();
  // The holder chosen in the duty list or the host list; 0 for none.
  std::uint16_t RunChooser();

  CQrDoc &doc;
  DialogRunner runner;
  CDutyLogic logic;
  CRowListModel *model = nullptr;
  // The three duty pages have the same buttons; only the page shown keeps
  // their Alt keys, or the keys would reach none of them.
  bool mnemonics = false;
};
