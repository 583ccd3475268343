#pragma once

#include "app/PlanImportDlg.h"
#include "app/SheetImportLogic.h"

class QPlainTextEdit;

// "Konuşmacı Listesi Al": shows what importing a received speaker sheet
// would do and lets the user choose the name, the circuit and the
// brothers; below, the notes on what of the sheet is not stored as it
// stands. In: the sheet read and its path. Out, after OK: the plan and the
// selection (CSheetImportLogic::Plan, Selection), which the caller
// applies. Changes nothing in the document.
class CSheetImportDlg : public CPlanImportDlg {
  Q_OBJECT
public:
  CSheetImportDlg(CQrDoc &doc, const SpeakerSheet &sheet, const QString &path, DialogRunner runner,
                  QWidget *parent = nullptr);

  const CSheetImportLogic &Logic() const { return logic; }

  QPlainTextEdit *notesView = nullptr;

private:
  CPlanImportLogic &ImportLogic() override { return logic; }
  QList<QWidget *> OwnWidgets() override;
  void UpdateOwnWidgets() override;

  CSheetImportLogic logic;
};
