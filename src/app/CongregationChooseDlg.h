#pragma once

#include "app/CongregationChooseLogic.h"

#include <QDialog>

class CRowListModel;
class QComboBox;
class QListView;
class QPushButton;

// "Cemaat Seç": chooses a congregation, narrowed by circuit. In: the mode
// (CCongregationChooseLogic::Mode). Out, after OK: the chosen key (0 for
// "Tüm Cemaatler") and circuit. Changes nothing.
class CCongregationChooseDlg : public QDialog {
  Q_OBJECT
public:
  CCongregationChooseDlg(const CQrDoc &doc, int mode, QWidget *parent = nullptr);

  int ChosenKey() const;
  // The circuit the list was narrowed to; 0 for all.
  int ChosenCircuitKey() const { return logic.CircuitKey(); }

  QComboBox *circuitCombo = nullptr;
  QListView *congregationList = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;

private:
  void Refill();

  CCongregationChooseLogic logic;
  CRowListModel *rows = nullptr;
};
