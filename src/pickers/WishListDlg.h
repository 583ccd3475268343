#pragma once

#include "store/Week.h"

#include "controls/DialogRunner.h"
#include "pickers/WishListLogic.h"

#include <QDialog>

class CRowListModel;
class QButtonGroup;
class QLabel;
class QListView;
class QPushButton;
class QRadioButton;

// The talks the congregation needs, with their priority and the latest
// week that holds each; talks are added through the talk picker. Out,
// after OK: the edited list, stored by the caller with CWishListLogic::ApplyTo.
class CWishListDlg : public QDialog {
  Q_OBJECT
public:
  static inline const std::vector<int> RowTabStops{40, 76};

  CWishListDlg(const CQrDoc &doc, CWeek plannedWeek, DialogRunner runner,
               QWidget *parent = nullptr);

  const WishList &Result() const { return logic.Result(); }
  const CWishListLogic &Logic() const { return logic; }

  QListView *talkList = nullptr;
  QLabel *titleLabel = nullptr;
  QRadioButton *highButton = nullptr;
  QRadioButton *mediumButton = nullptr;
  QRadioButton *lowButton = nullptr;
  QPushButton *addButton = nullptr;
  QPushButton *deleteButton = nullptr;
  QPushButton *printButton = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;

private:
  void Build();
  QWidget *BuildPriorities();
  void FillList();
  void ShowSelection();
  void PriorityClicked(int priority);
  void DeleteTalk();
  void AddTalks();
  void PrintList();

  const CQrDoc &doc;
  DialogRunner runner;
  CWishListLogic logic;
  CRowListModel *rows = nullptr;
  QButtonGroup *priorities = nullptr;
};
