#pragma once

#include "exchange/PackagePlan.h"

#include <QString>

#include <vector>

class CQrDoc;
struct PackageImportResult;

// The package import dialog without widgets: the plan for the name and
// circuit chosen, which brothers are selected, and the texts that say what
// OK would do. OK gives the plan and the selection; the caller applies
// them with CPackageImport.
class CPackageImportLogic {
public:
  CPackageImportLogic(const CQrDoc &doc, const Package &package, const QString &path);

  QString Caption() const { return caption; }
  QString Name() const { return plan.name; }
  // An edited name waits for OK, which then only confirms it.
  void EditName(const QString &text);
  bool NameEdited() const { return nameEdited; }
  QString OkText() const;
  // OK: true when the import is to go ahead; after a name edit it plans
  // again for the new name and answers false.
  bool PressOk();
  bool CanImport() const { return !nameEdited && RefusalText().isEmpty(); }

  int CircuitKey() const { return plan.circuitKey; }
  void SetCircuit(int key);
  QString CircuitButtonText() const;
  QString CircuitMissingText() const;
  QString CongregationText() const;

  int Rows() const { return int(plan.rows.size()); }
  QString RowText(int row) const;
  bool Selectable(int row) const;
  bool Selected(int row) const;
  void SetSelected(int row, bool on);

  QString SelectedText() const;
  QString ExistingText() const;
  QString NewText() const;
  QString NamesakeText() const;
  QString ClickText() const;
  bool TakeOutShown() const { return !plan.takeOut.empty(); }
  QString TakeOutText() const;
  // What an import of this plan changed, shown when it is done.
  QString FinishedText(const PackageImportResult &result) const;
  // Why OK cannot import: the package or these rows are refused.
  QString RefusalText() const;

  const PackagePlan &Plan() const { return plan; }
  const std::vector<bool> &Selection() const { return selection; }

private:
  void Replan(const QString &name, int circuitKey);

  const CQrDoc &doc;
  const Package &package;
  QString caption;
  PackagePlan plan;
  std::vector<bool> selection;
  QString editedName;
  bool nameEdited = false;
  bool circuitChosen = false;
};
