/*
 * Answers questions about a brother that go beyond the speaker index. His contact data and note
 * come from his record in speakers.dat and his extra record in xtend.dat, his circuit from the
 * congregation table, and his latest visits from the week window. Extra records are read by number
 * together with his key. A brother whose extraRecord is 0 yields only his own record's data.
 */
#include "store/SpeakerQueries.h"

#include "store/QrDoc.h"
#include "store/Trim.h"

namespace {

template <std::size_t N> QString Trimmed(const char (&field)[N]) {
  return TrimBoth(RecordText::Read(field));
}

} // namespace

int CSpeakerQueries::SpeakerPhones(int i, std::array<QString, 4> &out) const {
  out.fill(QString());
  SpeakerRecord rec;
  if (!doc.Speakers().ReadSpeaker(i, rec))
    return 0;
  int count = 0;
  // Texts fill from out[0] onward while the e-mail always goes to out[3], so the count is not a
  // position: with a short phone1, no phones and an e-mail, count is 1 and out[0] stays empty.
  if (const QString phone = Trimmed(rec.phone1); phone.size() >= 6)
    out[std::size_t(count++)] = phone;
  SpeakerExtraRecord extra;
  if (rec.extraRecord == 0 || !doc.ReadExtraRecord(rec.extraRecord, rec.key, extra))
    return count;
  for (const QString &phone : {Trimmed(extra.phone2), Trimmed(extra.phone3)})
    if (phone.size() > 5)
      out[std::size_t(count++)] = phone;
  if (const QString email = Trimmed(extra.email); email.size() > 6) {
    out[3] = email;
    ++count;
  }
  return count;
}

int CSpeakerQueries::SpeakerPhonesOfKey(int key, std::array<QString, 4> &out) const {
  return SpeakerPhones(doc.Speakers().SpeakerIndexOfKey(key), out);
}

QString CSpeakerQueries::SpeakerNote(int i) const {
  const CSpeakerTable &speakers = doc.Speakers();
  SpeakerExtraRecord extra;
  if (!speakers.IsValidIndex(i) || speakers.Entry(i).extraRecord == 0 ||
      !doc.ReadExtraRecord(speakers.Entry(i).extraRecord, speakers.Entry(i).key, extra))
    return QString();
  return RecordText::Read(extra.note);
}

std::uint16_t CSpeakerQueries::CircuitOfSpeaker(int i) const {
  const CCongregationTable &congregations = doc.Congregations();
  if (!doc.Speakers().IsValidIndex(i))
    return 0;
  // FindCongregationByKey's result less one is passed to EntryAt; when no entry comes back the
  // circuit is 0.
  const CongregationIndexEntry *congregation = congregations.EntryAt(
      congregations.FindCongregationByKey(doc.Speakers().Entry(i).congregationKey) - 1);
  return congregation ? congregation->circuitKey : 0;
}

// Slot of the week to start from; the window's first slot is never looked
// at.
int CSpeakerQueries::TopSlot(CWeek last) const {
  return std::min(doc.Weeks().SlotOf(last), CWeekTable::WindowWeeks - 1);
}

std::vector<WeekNumber> CSpeakerQueries::LastWeeksOfSpeakers(CWeek last) const {
  std::vector<WeekNumber> weeks(65536, 0);
  const std::vector<WeekRecord> &window = doc.Weeks().Slots();
  const int top = TopSlot(last);
  // Slots are walked upward, so a later visit overwrites an earlier one and each key keeps its
  // latest week up to last; keys with no visit stay 0.
  for (int slot = 1; slot <= top; ++slot)
    if (const WeekRecord &week = window[std::size_t(slot)]; week.speakerKey != 0)
      weeks[week.speakerKey] = week.week;
  return weeks;
}
