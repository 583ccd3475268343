#pragma once

#include "exchange/SheetPlan.h"

#include <QString>

#include <vector>

class CQrDoc;
struct SheetImportResult;

// The speaker sheet import dialog without widgets: the plan for the name
// and circuit chosen, which rows are selected, and the texts that say what
// OK would do. OK gives the plan and the selection; the caller applies
// them with CSheetImport.
class CSheetImportLogic {
public:
  CSheetImportLogic(const CQrDoc &doc, const SpeakerSheet &sheet, const QString &path);

  QString Caption() const { return caption; }
  QString Name() const { return plan.match.name; }
  // An edited name waits for OK, which then only confirms it.
  void EditName(const QString &text);
  bool NameEdited() const { return nameEdited; }
  QString OkText() const;
  // OK: true when the import is to go ahead; after a name edit it plans
  // again for the new name and answers false.
  bool PressOk();
  bool CanImport() const { return !nameEdited && RefusalText().isEmpty(); }

  int CircuitKey() const { return plan.match.circuitKey; }
  void SetCircuit(int key);
  QString CircuitButtonText() const;
  QString CircuitMissingText() const;
  QString CongregationText() const;

  int Rows() const { return int(plan.match.rows.size()); }
  QString RowText(int row) const;
  bool Selectable(int row) const;
  bool Selected(int row) const;
  void SetSelected(int row, bool on);

  QString SelectedText() const;
  QString ExistingText() const;
  QString NewText() const;
  QString NamesakeText() const;
  // The languages of the talks, the texts cut, the letters replaced, the
  // talks not in the talk table, what is not stored.
  QString NotesText() const;
  QString ClickText() const;
  QString FinishedText(const SheetImportResult &result) const;
  // Why OK cannot import: the sheet or these rows are refused.
  QString RefusalText() const;

  const SheetPlan &Plan() const { return plan; }
  const std::vector<bool> &Selection() const { return selection; }

private:
  void Replan(const QString &name, int circuitKey);

  const CQrDoc &doc;
  const SpeakerSheet &sheet;
  QString caption;
  SheetPlan plan;
  std::vector<bool> selection;
  QString editedName;
  bool nameEdited = false;
  bool circuitChosen = false;
};
