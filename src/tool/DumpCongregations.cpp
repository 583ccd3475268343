/*
 * Turns the congregation table into a JSON array with one object per index entry, in table order.
 * The text fields come from CongregationFieldTable, so each jsonKey listed there becomes a key.
 * Keys, record number and meeting days come from the index entry, and the map file from the stored
 * record.
 */
#include "store/CongregationFields.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "tool/DumpMasterData.h"

#include <QJsonObject>

namespace {

QJsonObject CongregationObject(const CongregationIndexEntry &entry, const CongregationRecord &rec) {
  QJsonObject o;
  const CongregationTexts texts = TextsOf(entry, rec);
  // Each table row pairs a JSON key with a pointer to a CongregationTexts member; a new row adds a
  // key without changing this loop.
  for (const CongregationFieldInfo &info : CongregationFieldTable)
    o[QLatin1String(info.jsonKey)] = texts.*info.text;
  o[QStringLiteral("key")] = entry.key;
  o[QStringLiteral("recordNumber")] = entry.recordNumber;
  o[QStringLiteral("circuitKey")] = entry.circuitKey;
  o[QStringLiteral("eldersCoordinatorKey")] = entry.eldersCoordinatorKey;
  o[QStringLiteral("secretaryKey")] = entry.secretaryKey;
  o[QStringLiteral("talkCoordinatorKey")] = entry.talkCoordinatorKey;
  o[QStringLiteral("mapFile")] = RecordText::Read(rec.mapFile);
  o[QStringLiteral("meetingDayOdd")] = entry.meetingDayOdd;
  o[QStringLiteral("meetingDayEven")] = entry.meetingDayEven;
  return o;
}

} // namespace

QJsonArray DumpCongregations(const CQrDoc &doc) {
  const CCongregationTable &table = doc.Congregations();
  // The records are read once and indexed by the same position as Entries(), so records must hold
  // at least Count() elements in index order.
  const std::vector<CongregationRecord> records = table.ReadAllCongregations();
  QJsonArray out;
  for (std::size_t pos = 0; pos < table.Count(); ++pos)
    out.append(CongregationObject(table.Entries()[pos], records[pos]));
  return out;
}
