#pragma once

#include "app/PackageImportLogic.h"
#include "controls/DialogRunner.h"

#include <QDialog>

class CRowListModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

// "Al": shows what importing a received package would do and lets the
// user choose the name, the circuit and the brothers. In: the package
// read and its path. Out, after OK: the plan and the selection
// (CPackageImportLogic::Plan, Selection), which the caller applies.
// Changes nothing in the document.
class CPackageImportDlg : public QDialog {
  Q_OBJECT
public:
  CPackageImportDlg(CQrDoc &doc, const Package &package, const QString &path, DialogRunner runner,
                    QWidget *parent = nullptr);

  const CPackageImportLogic &Logic() const { return logic; }

  QLineEdit *nameEdit = nullptr;
  QPushButton *circuitButton = nullptr;
  QLabel *congregationLabel = nullptr;
  QLabel *circuitLabel = nullptr;
  QListView *brotherList = nullptr;
  QLabel *selectedLabel = nullptr;
  QLabel *existingLabel = nullptr;
  QLabel *newLabel = nullptr;
  QLabel *warningLabel = nullptr;
  QLabel *clickLabel = nullptr;
  QGroupBox *takeOutGroup = nullptr;
  QLabel *takeOutLabel = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;

private:
  void Build();
  QLabel *AddLabel(const QString &name);
  void FillRows();
  void SelectionChanged();
  void ChooseCircuit();
  void Ok();
  void UpdateTexts();

  CQrDoc &doc;
  DialogRunner runner;
  CPackageImportLogic logic;
  CRowListModel *rows = nullptr;
  bool filling = false;
};
