#pragma once

#include "exchange/CsvPlan.h"

#include <QString>

// The spreadsheet import dialog without widgets: the texts that say what
// OK would do with the plan, row by row. OK imports every row the plan
// takes; bad rows are listed with their line numbers and left out.
class CCsvImportLogic {
public:
  CCsvImportLogic(const CsvPlan &plan, const QString &path) : plan(plan), path(path) {}

  QString Caption() const;
  QString SummaryText() const;
  int Rows() const { return int(plan.rows.size()); }
  QString RowText(int row) const;
  // The circuits and coordinators the import adds; empty when none.
  QString AdditionsText() const;
  int BadRows() const { return int(plan.bad.size()); }
  QString BadRowText(int row) const;
  QString BadTitle() const;
  // Why OK cannot import; empty when it can.
  QString BlockText() const;
  bool CanImport() const { return plan.HasChanges(); }

private:
  const CsvPlan &plan;
  QString path;
};
