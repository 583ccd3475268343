/*
 * Builds the JSON that a package import prints. The plan part holds the target congregation and
 * one row per brother with its action and whether it is selected. It also lists the speakers to be
 * taken out, with their names and assigned weeks. The result part holds the counts and lists
 * returned by applying the import.
 */
#include "tool/PackageJson.h"

#include "exchange/PackageImport.h"
#include "store/QrDoc.h"

#include <QJsonArray>

namespace {

// Turns a row's kind into the action word the dry run shows.
QString ActionName(PackageRow::Kind kind) {
  switch (kind) {
  case PackageRow::Kind::New:
    return QStringLiteral("add");
  case PackageRow::Kind::Matched:
    return QStringLiteral("update");
  case PackageRow::Kind::Namesake:
    return QStringLiteral("namesake");
  case PackageRow::Kind::Repeated:
    return QStringLiteral("repeated");
  }
  // A value outside the four kinds gives an empty action.
  return {};
}

// "circuit" is the name the document has for the plan's key; "packageCircuit" is the name the
// package carried.
QJsonObject CongregationJson(const CQrDoc &doc, const PackagePlan &plan) {
  return QJsonObject{
      {QStringLiteral("name"), plan.name},
      {QStringLiteral("key"), plan.congregationKey},
      {QStringLiteral("new"), plan.IsNewCongregation()},
      {QStringLiteral("circuitKey"), plan.circuitKey},
      {QStringLiteral("circuit"), doc.Circuits().CircuitNameByKey(plan.circuitKey)},
      {QStringLiteral("packageCircuit"), plan.circuitName},
      {QStringLiteral("circuitMissing"), plan.circuitMissing},
  };
}

QJsonObject RowJson(const Package &package, const PackageRow &row, bool selected) {
  // row.brother indexes package.brothers, so it must be within range.
  const PackageBrother &brother = package.brothers[std::size_t(row.brother)];
  QJsonObject out{{QStringLiteral("record"), brother.record},
                  {QStringLiteral("name"), brother.Name()},
                  {QStringLiteral("action"), ActionName(row.kind)},
                  {QStringLiteral("selected"), selected}};
  // A zero speaker key is left out rather than printed as 0.
  if (row.speakerKey != 0)
    out[QStringLiteral("speakerKey")] = row.speakerKey;
  // Only namesake rows show the congregation the brother is in now and our congregation.
  if (row.kind == PackageRow::Kind::Namesake) {
    out[QStringLiteral("congregationNow")] = row.elsewhere;
    out[QStringLiteral("ourCongregation")] = row.ours;
  }
  return out;
}

} // namespace

QJsonObject PackagePlanJson(const CQrDoc &doc, const Package &package, const PackagePlan &plan,
                            const std::vector<bool> &selection) {
  QJsonArray rows;
  for (std::size_t r = 0; r < plan.rows.size(); ++r)
    rows.append(RowJson(package, plan.rows[r], r < selection.size() && selection[r]));
  QJsonArray takeOut;
  // takeOut and takeOutWeeks are parallel arrays; a missing weeks entry is printed as 0.
  for (std::size_t t = 0; t < plan.takeOut.size(); ++t)
    takeOut.append(
        QJsonObject{{QStringLiteral("key"), plan.takeOut[t]},
                    {QStringLiteral("name"), doc.Speakers().SpeakerNameByKey(plan.takeOut[t], 0)},
                    {QStringLiteral("assignedWeeks"),
                     t < plan.takeOutWeeks.size() ? plan.takeOutWeeks[t] : 0}});
  return QJsonObject{{QStringLiteral("congregation"), CongregationJson(doc, plan)},
                     {QStringLiteral("brothers"), rows},
                     {QStringLiteral("takeOut"), takeOut}};
}

QJsonObject PackageResultJson(const PackageImportResult &result) {
  return QJsonObject{{QStringLiteral("added"), result.added},
                     {QStringLiteral("updated"), result.updated},
                     {QStringLiteral("moved"), result.moved},
                     {QStringLiteral("takenOut"), result.takenOut},
                     {QStringLiteral("unreadable"), result.unreadable}};
}
