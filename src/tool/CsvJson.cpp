/*
 * Builds the JSON the tool prints for a spreadsheet import. CsvPlanJson gives each planned row
 * with its action, the skipped bad rows, counts per action and the new circuits and brothers;
 * CsvResultJson gives the counts once the plan is applied.
 */
#include "tool/CsvJson.h"

#include "exchange/CsvImport.h"

#include <QJsonArray>

namespace {

QString ActionName(CsvPlanRow::Action action) {
  switch (action) {
  case CsvPlanRow::Action::Add:
    return QStringLiteral("add");
  case CsvPlanRow::Action::Change:
    return QStringLiteral("change");
  case CsvPlanRow::Action::Same:
    return QStringLiteral("unchanged");
  }
  // Reached only for an action outside the enum, giving an empty string.
  return {};
}

QJsonObject RowJson(const CsvPlanRow &row) {
  QJsonObject out{{QStringLiteral("line"), row.line},
                  {QStringLiteral("name"), row.name},
                  {QStringLiteral("action"), ActionName(row.action)}};
  // Key 0 is left out, so such a row has no key member at all.
  if (row.key != 0)
    out[QStringLiteral("key")] = row.key;
  // The changes member appears only when there are changes.
  if (!row.changes.isEmpty())
    out[QStringLiteral("changes")] = QJsonArray::fromStringList(row.changes);
  return out;
}

} // namespace

QJsonObject CsvPlanJson(const CsvPlan &plan) {
  QJsonArray rows;
  for (const CsvPlanRow &row : plan.rows)
    rows.append(RowJson(row));
  QJsonArray skipped;
  // Each skipped row carries both its problem name and the full message text.
  for (const CsvBadRow &bad : plan.bad)
    skipped.append(QJsonObject{{QStringLiteral("line"), bad.line},
                               {QStringLiteral("problem"), bad.ProblemName()},
                               {QStringLiteral("column"), bad.column},
                               {QStringLiteral("text"), bad.text},
                               {QStringLiteral("message"), bad.Message()}});
  // The three counts come from plan.Count per action rather than from the rows array built here.
  return QJsonObject{
      {QStringLiteral("kind"), CsvColumns::KindName(plan.kind)},
      {QStringLiteral("rows"), rows},
      {QStringLiteral("added"), plan.Count(CsvPlanRow::Action::Add)},
      {QStringLiteral("changed"), plan.Count(CsvPlanRow::Action::Change)},
      {QStringLiteral("unchanged"), plan.Count(CsvPlanRow::Action::Same)},
      {QStringLiteral("skipped"), skipped},
      {QStringLiteral("newCircuits"), QJsonArray::fromStringList(plan.newCircuits)},
      {QStringLiteral("newBrothers"), QJsonArray::fromStringList(plan.newBrothers)},
  };
}

QJsonObject CsvResultJson(const CsvImportResult &result) {
  return QJsonObject{{QStringLiteral("added"), result.added},
                     {QStringLiteral("changed"), result.changed},
                     {QStringLiteral("circuitsAdded"), result.circuitsAdded},
                     {QStringLiteral("brothersAdded"), result.brothersAdded}};
}
