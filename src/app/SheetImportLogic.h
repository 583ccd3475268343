#pragma once

#include "app/PlanImportLogic.h"
#include "exchange/SheetPlan.h"

#include <QString>

class CQrDoc;
struct SheetImportResult;

// The speaker sheet import dialog without widgets: the plan of a received
// sheet, and the notes on what of it is not stored as it stands. OK gives
// the plan and the selection; the caller applies them with CSheetImport.
class CSheetImportLogic : public CPlanImportLogic {
public:
  CSheetImportLogic(const CQrDoc &doc, const SpeakerSheet &sheet, const QString &path);

  QString CongregationText() const override;
  QString RowText(int row) const override;
  QString ExistingText() const override;
  QString NewText() const override;
  QString NamesakeText() const override;
  QString RefusalText() const override;
  // The languages of the talks, the texts cut, the letters replaced, the
  // talks not in the talk table, what is not stored.
  QString NotesText() const;
  QString FinishedText(const SheetImportResult &result) const;

  const SheetPlan &Plan() const { return plan; }

private:
  void Replan(const QString &name, int circuitKey) override;
  const PackagePlan &Match() const override { return plan.match; }
  PackagePlan &Match() override { return plan.match; }

  const SpeakerSheet &sheet;
  SheetPlan plan;
};
