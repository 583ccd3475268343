#pragma once

#include "exchange/PackagePlan.h"

#include <QString>

#include <vector>

class CQrDoc;

// What the package and speaker sheet import dialogs share, without widgets:
// a plan of one congregation and its brothers (a PackagePlan, which a
// sheet's plan holds as its match), the name and circuit it is planned for,
// which rows are selected, and the texts that say what OK would do. OK gives
// the plan and the selection; the caller applies them. A subclass owns the
// plan, makes it again for a new name and says what its rows mean.
class CPlanImportLogic {
public:
  virtual ~CPlanImportLogic() = default;

  QString Caption() const { return caption; }
  QString Name() const { return Match().name; }
  // An edited name waits for OK, which then only confirms it.
  void EditName(const QString &text);
  bool NameEdited() const { return nameEdited; }
  QString OkText() const;
  // OK: true when the import is to go ahead; after a name edit it plans
  // again for the new name and answers false.
  bool PressOk();
  bool CanImport() const { return !nameEdited && RefusalText().isEmpty(); }

  int CircuitKey() const { return Match().circuitKey; }
  void SetCircuit(int key);
  QString CircuitButtonText() const;
  QString CircuitMissingText() const;
  virtual QString CongregationText() const = 0;

  int Rows() const { return int(Match().rows.size()); }
  virtual QString RowText(int row) const = 0;
  bool Selectable(int row) const;
  bool Selected(int row) const;
  void SetSelected(int row, bool on);

  QString SelectedText() const;
  virtual QString ExistingText() const = 0;
  virtual QString NewText() const = 0;
  virtual QString NamesakeText() const = 0;
  QString ClickText() const;
  // Why OK cannot import: the file or these rows are refused.
  virtual QString RefusalText() const = 0;

  const std::vector<bool> &Selection() const { return selection; }

protected:
  CPlanImportLogic(const CQrDoc &doc, QString caption) : doc(doc), caption(std::move(caption)) {}

  // The plan for name (the file's own when empty) into the circuit with
  // circuitKey (-1: found by the file's circuit name), with its
  // preselection.
  virtual void Replan(const QString &name, int circuitKey) = 0;
  virtual const PackagePlan &Match() const = 0;
  virtual PackagePlan &Match() = 0;

  const CQrDoc &doc;
  std::vector<bool> selection;

private:
  QString caption;
  QString editedName;
  bool nameEdited = false;
  bool circuitChosen = false;
};
