#pragma once

#include "controls/DialogRunner.h"

#include <QDialog>
#include <QList>

class CPlanImportLogic;
class CQrDoc;
class CRowListModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

// What the package and speaker sheet import dialogs share: the name, the
// circuit, the brothers to choose and the texts of what OK would do, all
// from a CPlanImportLogic. A subclass owns the logic, may add widgets of
// its own below the warnings, and calls Start() once it is constructed.
// Changes nothing in the document.
class CPlanImportDlg : public QDialog {
  Q_OBJECT
public:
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
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;

protected:
  CPlanImportDlg(CQrDoc &doc, DialogRunner runner, QWidget *parent);

  // Builds the widgets, the brothers' list named listName for a screen
  // reader, and fills them.
  void Start(const QString &listName);
  QLabel *AddLabel(const QString &name);

  virtual CPlanImportLogic &ImportLogic() = 0;
  // The subclass's own widgets, placed below the warnings in this order.
  virtual QList<QWidget *> OwnWidgets() { return {}; }
  // Brings the subclass's own widgets up to date with the logic.
  virtual void UpdateOwnWidgets() {}

private:
  void Build(const QString &listName);
  void FillRows();
  void SelectionChanged();
  void ChooseCircuit();
  void Ok();
  void UpdateTexts();

  CQrDoc &doc;
  DialogRunner runner;
  CRowListModel *rows = nullptr;
  bool filling = false;
};
