#pragma once

#include "app/SheetImportLogic.h"
#include "controls/DialogRunner.h"

#include <QDialog>

class CRowListModel;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;

// "Konuşmacı Listesi Al": shows what importing a received speaker sheet
// would do and lets the user choose the name, the circuit and the
// brothers. In: the sheet read and its path. Out, after OK: the plan and
// the selection (CSheetImportLogic::Plan, Selection), which the caller
// applies. Changes nothing in the document.
class CSheetImportDlg : public QDialog {
  Q_OBJECT
public:
  CSheetImportDlg(CQrDoc &doc, const SpeakerSheet &sheet, const QString &path, DialogRunner runner,
                  QWidget *parent = nullptr);

  const CSheetImportLogic &Logic() const { return logic; }

  QLineEdit *nameEdit = nullptr;
  QPushButton *circuitButton = nullptr;
  QLabel *congregationLabel = nullptr;
  QLabel *circuitLabel = nullptr;
  QListView *brotherList = nullptr;
  QLabel *selectedLabel = nullptr;
  QLabel *existingLabel = nullptr;
  QLabel *newLabel = nullptr;
  QLabel *warningLabel = nullptr;
  QPlainTextEdit *notesView = nullptr;
  QLabel *clickLabel = nullptr;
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
  CSheetImportLogic logic;
  CRowListModel *rows = nullptr;
  bool filling = false;
};
