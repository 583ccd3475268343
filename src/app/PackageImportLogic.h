#pragma once

#include "app/PlanImportLogic.h"
#include "exchange/PackagePlan.h"

#include <QString>

#include <vector>

class CQrDoc;
struct PackageImportResult;

// The package import dialog without widgets: the plan of a received
// package, and the brothers of the congregation it no longer lists. OK
// gives the plan and the selection; the caller applies them with
// CPackageImport.
class CPackageImportLogic : public CPlanImportLogic {
public:
  CPackageImportLogic(const CQrDoc &doc, const Package &package, const QString &path);

  QString CongregationText() const override;
  QString RowText(int row) const override;
  QString ExistingText() const override;
  QString NewText() const override;
  QString NamesakeText() const override;
  QString RefusalText() const override;
  bool TakeOutShown() const { return !plan.takeOut.empty(); }
  QString TakeOutText() const;
  // What an import of this plan changed, shown when it is done.
  QString FinishedText(const PackageImportResult &result) const;

  const PackagePlan &Plan() const { return plan; }

private:
  void Replan(const QString &name, int circuitKey) override;
  const PackagePlan &Match() const override { return plan; }
  PackagePlan &Match() override { return plan; }

  const Package &package;
  PackagePlan plan;
};
