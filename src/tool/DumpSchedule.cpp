/*
 * Adds the schedule parts of the dump: weeks that are not blank, special events, substitutions,
 * availability slots that name a speaker, and the wish list's three talk sets. Each helper walks
 * one table of the document and returns an array. DumpSchedule writes those arrays under fixed
 * keys into the caller's object, overwriting any value already under those keys.
 */
#include "tool/DumpSchedule.h"

#include "store/QrDoc.h"
#include "store/RecordText.h"

#include <QJsonArray>

namespace {

// All six values are copied in order, zeros included, so each position in the array keeps its
// meaning.
QJsonArray Numbers(const std::uint16_t (&values)[6]) {
  QJsonArray out;
  for (const std::uint16_t v : values)
    out.append(v);
  return out;
}

QJsonObject WeekJson(const WeekRecord &w) {
  return {
      {"week", w.week},
      {"speakerKey", w.speakerKey},
      {"talkNumber", w.talkNumber},
      {"speakerCongregationKey", w.speakerCongregationKey},
      {"requestedWeek", w.requestedWeek},
      {"confirmedWeek", w.confirmedWeek},
      {"reminderWeek", w.reminderWeek},
      {"chairmanKey", w.chairmanKey},
      {"readerKey", w.readerKey},
      {"hostKey", w.hostKey},
      {"flags", w.flags},
      {"outSpeakerKeys", Numbers(w.outSpeakerKeys)},
      {"outCongregationKeys", Numbers(w.outCongregationKeys)},
      {"outTalkNumbers", Numbers(w.outTalkNumbers)},
  };
}

QJsonArray Weeks(const CQrDoc &doc) {
  QJsonArray out;
  // Blank slots are skipped, so the array's indices do not match slot numbers; each object carries
  // its own "week".
  for (const WeekRecord &w : doc.Weeks().Slots())
    if (!CWeekTable::IsBlank(w))
      out.append(WeekJson(w));
  return out;
}

QJsonArray Availability(const CQrDoc &doc) {
  QJsonArray out;
  // A speaker key of 0 marks an empty slot, and such slots are left out.
  for (const BlackoutRecord &r : doc.Availability().Slots())
    if (r.speakerKey != 0)
      out.append(QJsonObject{{"speakerKey", r.speakerKey}, {"week", r.week}});
  return out;
}

QJsonArray Events(const CQrDoc &doc) {
  QJsonArray out;
  for (const SpecialEventRecord &e : doc.Events().Events())
    out.append(QJsonObject{{"week", e.week},
                           {"flags", e.flags},
                           {"name", RecordText::Read(e.name)},
                           {"talkTitle", RecordText::Read(e.talkTitle)}});
  return out;
}

QJsonArray Substitutions(const CQrDoc &doc) {
  QJsonArray out;
  // Records is given the week table, so the substitutions listed depend on the weeks as well as on
  // the substitution table.
  for (const SubstitutionRecord &s : doc.Substitutions().Records(doc.Weeks()))
    out.append(QJsonObject{{"week", s.week},
                           {"invitedSpeakerKey", s.invitedSpeakerKey},
                           {"invitedCongregationKey", s.invitedCongregationKey},
                           {"talkNumber", s.talkNumber}});
  return out;
}

// Every number from 1 to 256 is tested with Contains, so the array is ascending and has no
// duplicates; a set holding 40 and 5 gives [5, 40].
QJsonArray Talks(const std::uint8_t (&set)[32]) {
  QJsonArray out;
  for (int n = 1; n <= 256; ++n)
    if (CWishListTable::Contains(set, n))
      out.append(n);
  return out;
}

QJsonObject Wishes(const WishList &w) {
  return {{"wanted", Talks(w.wanted)}, {"high", Talks(w.high)}, {"low", Talks(w.low)}};
}

} // namespace

void DumpSchedule(const CQrDoc &doc, QJsonObject &out) {
  out[QStringLiteral("weeks")] = Weeks(doc);
  out[QStringLiteral("events")] = Events(doc);
  out[QStringLiteral("substitutions")] = Substitutions(doc);
  out[QStringLiteral("availability")] = Availability(doc);
  out[QStringLiteral("wishList")] = Wishes(doc.Wishes().wishList);
}
