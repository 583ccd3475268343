#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "tool/DumpMasterData.h"

#include <QJsonObject>

namespace {

QJsonObject CongregationObject(const CongregationIndexEntry &entry, const CongregationRecord &rec) {
  QJsonObject o;
  o[QStringLiteral("name")] = RecordText::Read(entry.name);
  o[QStringLiteral("key")] = entry.key;
  o[QStringLiteral("recordNumber")] = entry.recordNumber;
  o[QStringLiteral("hallAddress1")] = RecordText::Read(rec.hallAddress1);
  o[QStringLiteral("hallAddress2")] = RecordText::Read(rec.hallAddress2);
  o[QStringLiteral("phone1")] = RecordText::Read(rec.phone1);
  o[QStringLiteral("phone2")] = RecordText::Read(rec.phone2);
  o[QStringLiteral("meetingTimeOdd")] = RecordText::Read(entry.meetingTimeOdd);
  o[QStringLiteral("meetingTimeEven")] = RecordText::Read(entry.meetingTimeEven);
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
  const std::vector<CongregationRecord> records = table.ReadAllCongregations();
  QJsonArray out;
  for (std::size_t pos = 0; pos < table.Count(); ++pos)
    out.append(CongregationObject(table.Entries()[pos], records[pos]));
  return out;
}
