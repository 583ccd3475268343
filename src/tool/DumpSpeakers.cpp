/*
 * Adds two arrays to the dump. "speakers" has one object per speaker index entry, in index order,
 * with names read from record text and the talk numbers the entry holds. "localSpeakers" has one
 * object per local speaker entry, with its speaker key, index and roles.
 */
#include "tool/DumpSpeakers.h"

#include "store/QrDoc.h"

#include <QJsonArray>

namespace {

QJsonArray TalkNumbers(const TalkSet &talks) {
  QJsonArray out;
  // The numbers appear in the order TalkSet::Numbers gives them.
  for (int talk : talks.Numbers())
    out.append(talk);
  return out;
}

QJsonObject SpeakerEntryJson(const SpeakerIndexEntry &entry) {
  QJsonObject o;
  // Names go through RecordText::Read, like the other stored texts in the dump.
  o[QStringLiteral("firstName")] = RecordText::Read(entry.firstName);
  o[QStringLiteral("lastName")] = RecordText::Read(entry.lastName);
  o[QStringLiteral("talks")] = TalkNumbers(entry.talks);
  o[QStringLiteral("key")] = entry.key;
  o[QStringLiteral("congregationKey")] = entry.congregationKey;
  o[QStringLiteral("recordNumber")] = entry.recordNumber;
  o[QStringLiteral("extraRecord")] = entry.extraRecord;
  o[QStringLiteral("flags")] = entry.flags;
  return o;
}

QJsonObject LocalEntryJson(const LocalSpeakerEntry &entry) {
  QJsonObject o;
  o[QStringLiteral("speakerKey")] = entry.speakerKey;
  // Both the key and the index position are dumped, so the two can be compared against the
  // speakers array.
  o[QStringLiteral("speakerIndex")] = entry.speakerIndex;
  o[QStringLiteral("roles")] = entry.roles;
  return o;
}

} // namespace

void DumpSpeakers(const CQrDoc &doc, QJsonObject &out) {
  QJsonArray speakers;
  for (const SpeakerIndexEntry &entry : doc.Speakers().Entries())
    speakers.append(SpeakerEntryJson(entry));
  out[QStringLiteral("speakers")] = speakers;
  QJsonArray locals;
  for (const LocalSpeakerEntry &entry : doc.LocalSpeakers().Entries())
    locals.append(LocalEntryJson(entry));
  out[QStringLiteral("localSpeakers")] = locals;
}
