#include "tool/PackageJson.h"

#include "exchange/PackageImport.h"
#include "store/QrDoc.h"

#include <QJsonArray>

namespace {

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
  return {};
}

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

QJsonObject RowJson(const Package &package, const PackageRow &row) {
  const PackageBrother &brother = package.brothers[std::size_t(row.brother)];
  QJsonObject out{{QStringLiteral("record"), brother.record},
                  {QStringLiteral("name"), brother.Name()},
                  {QStringLiteral("action"), ActionName(row.kind)},
                  {QStringLiteral("selected"), row.Preselected()}};
  if (row.speakerKey != 0)
    out[QStringLiteral("speakerKey")] = row.speakerKey;
  if (row.kind == PackageRow::Kind::Namesake)
    out[QStringLiteral("congregationNow")] = row.elsewhere;
  return out;
}

} // namespace

QJsonObject PackagePlanJson(const CQrDoc &doc, const Package &package, const PackagePlan &plan) {
  QJsonArray rows;
  for (const PackageRow &row : plan.rows)
    rows.append(RowJson(package, row));
  QJsonArray takeOut;
  for (std::uint16_t key : plan.takeOut)
    takeOut.append(QJsonObject{{QStringLiteral("key"), key},
                               {QStringLiteral("name"), doc.Speakers().SpeakerNameByKey(key, 0)}});
  return QJsonObject{{QStringLiteral("congregation"), CongregationJson(doc, plan)},
                     {QStringLiteral("brothers"), rows},
                     {QStringLiteral("takeOut"), takeOut},
                     {QStringLiteral("skippedRecords"), plan.skippedRecords}};
}

QJsonObject PackageResultJson(const PackageImportResult &result) {
  return QJsonObject{{QStringLiteral("added"), result.added},
                     {QStringLiteral("updated"), result.updated},
                     {QStringLiteral("moved"), result.moved},
                     {QStringLiteral("takenOut"), result.takenOut},
                     {QStringLiteral("unreadable"), result.unreadable}};
}
