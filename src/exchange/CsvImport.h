#pragma once

#include "exchange/CsvPlan.h"

#include <QHash>
#include <QString>

#include <cstdint>

class CQrDoc;
struct CongregationRecord;

// What an import did.
struct CsvImportResult {
  bool applied = false;
  QString refusal; // why nothing was changed, when refused before starting
  int added = 0;
  int changed = 0;
  int circuitsAdded = 0;
  int brothersAdded = 0; // coordinators the congregations file named
};

// Applies a plan: rows to add are added, rows that change are written,
// rows left as they are cost no write; bad rows were never part of it.
// Brothers keep what the file does not carry (note, roles, availability,
// suspension). When a write fails halfway, every data file the import
// writes is put back as it was and the document reloaded; the failed
// write has been reported (TextId::FileWriteFailed).
class CCsvImport {
public:
  CCsvImport(CQrDoc &doc, const CsvPlan &plan) : doc(doc), plan(plan) {}

  CsvImportResult Apply();

private:
  bool ApplyAll();
  bool AddCircuits();
  bool PutCongregation(const CsvPlanRow &row);
  void FillCongregation(const CsvCongregation &from, const CsvPlanRow &row,
                        CongregationRecord &rec) const;
  bool PutCoordinators(const CsvPlanRow &row, std::uint16_t congregationKey,
                       CongregationRecord &rec);
  bool PutBrother(const CsvPlanRow &row);

  CQrDoc &doc;
  const CsvPlan &plan;
  CsvImportResult result;
};
