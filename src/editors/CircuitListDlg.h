#pragma once

#include "editors/CircuitListLogic.h"

#include <QDialog>

class CRowListModel;
class QLineEdit;
class QListView;
class QPushButton;

// "Çevreler" (or "Kalacak Yer" for the hosts): edits the circuit or host
// table, or chooses one record. A chooser is called with the key chosen so
// far and gives the chosen key after OK (0 for none):
//
//   CCircuitListDlg dlg(doc, {false, true, congregation.circuitKey}, parent);
//   if (runner.run(dlg) == QDialog::Accepted) congregation.circuitKey = dlg.ChosenKey();
class CCircuitListDlg : public QDialog {
  Q_OBJECT
public:
  CCircuitListDlg(CQrDoc &doc, const CircuitListInput &input, QWidget *parent = nullptr);

  int ChosenKey() const { return logic.ChosenKey(); }
  const CCircuitListLogic &Logic() const { return logic; }

  QListView *nameList = nullptr;
  QLineEdit *nameEdit = nullptr;
  QPushButton *addButton = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *closeButton = nullptr;

  void accept() override;

private:
  void Refresh();
  void BeginAdd();
  void ShowControls();

  CCircuitListLogic logic;
  CRowListModel *rows = nullptr;
};
