/*
 * Dumps the talk, topic, circuit and host tables. Talks come from every saved slot, each with its
 * title, number text, number and non-zero topic keys. Topics, circuits and hosts share one
 * template, which writes a name and a key for each record in table order.
 */
#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "tool/DumpMasterData.h"

#include <QJsonObject>

namespace {

// Record needs a name that RecordText::Read accepts and a key that a QJsonValue can hold.
template <class Record> QJsonArray NamedKeyed(const std::vector<Record> &records) {
  QJsonArray out;
  for (const Record &rec : records)
    out.append(QJsonObject{{QStringLiteral("name"), RecordText::Read(rec.name)},
                           {QStringLiteral("key"), rec.key}});
  return out;
}

QJsonObject TalkObject(const TalkRecord &talk) {
  QJsonArray topicKeys;
  // A topic key of 0 is an unused place and is skipped, so topicKeys can be shorter than the
  // record's array.
  for (std::uint16_t key : talk.topicKeys)
    if (key != 0)
      topicKeys.append(key);
  return QJsonObject{{QStringLiteral("title"), RecordText::Read(talk.title)},
                     {QStringLiteral("numberText"), RecordText::Read(talk.numberText)},
                     {QStringLiteral("number"), talk.number},
                     {QStringLiteral("topicKeys"), topicKeys}};
}

} // namespace

QJsonArray DumpTalks(const CQrDoc &doc) {
  QJsonArray out;
  // Every saved slot is dumped, empty ones included; this relies on TalkAt returning a record for
  // each slot below SavedSlots.
  for (int slot = 0; slot < CTalkTable::SavedSlots; ++slot)
    out.append(TalkObject(*doc.Talks().TalkAt(slot)));
  return out;
}

QJsonArray DumpTopics(const CQrDoc &doc) { return NamedKeyed(doc.Topics().Records()); }
QJsonArray DumpCircuits(const CQrDoc &doc) { return NamedKeyed(doc.Circuits().Records()); }
QJsonArray DumpHosts(const CQrDoc &doc) { return NamedKeyed(doc.Hosts().Records()); }
