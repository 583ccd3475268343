/*
 * Answers questions about week history. Weeks are mapped to window slots, the week index's slot
 * lists are asked for the latest slot or the count of a key within a slot range, and the slot
 * found is mapped back to a week. A negative slot becomes no week.
 */
#include "store/WeekQueries.h"

#include "store/QrDoc.h"

#include <algorithm>

namespace {

bool IsKey(int key) { return key > 0 && key <= 65535; }
bool IsTalk(int talk) { return talk > 0 && talk <= CWeekIndex::MaxTalk; }

} // namespace

int CWeekQueries::TopSlot(CWeek week) const {
  // A week past the window's end counts as its last slot.
  return std::min(doc.Weeks().SlotOf(week), CWeekTable::WindowWeeks - 1);
}

CWeek CWeekQueries::WeekOfSlot(int slot) const {
  return slot < 0 ? CWeek() : doc.Weeks().WeekOfSlot(slot);
}

CWeek CWeekQueries::LastWeekOfTalk(int talk, CWeek reference) const {
  if (!IsTalk(talk))
    return {};
  // Searches from slot 1 up to 53 weeks past the reference.
  return WeekOfSlot(
      doc.Weeks().Index().Talks().Latest(std::uint16_t(talk), 1, TopSlot(reference + 53)));
}

bool CWeekQueries::TalkUsedNearStartWeek(int talk, CWeek planned) const {
  // True when the latest use, searched up to planned + 79 weeks, comes after planned - 26; e.g.
  // planned week 500 counts uses from week 475 on.
  return LastWeekOfTalk(talk, planned + 26) > planned - 26;
}

bool CWeekQueries::TalkUsedSince(int talk, int weeks, CWeek planned) const {
  const CWeek from = doc.TodayWeek() - weeks;
  // Example: today 600 with weeks 52 gives from 548, so planned 494 (546 <= 546) returns false.
  if (!IsTalk(talk) || planned + 52 <= from - 2)
    return false;
  // Slots before the window clamp to 0, and the top bound is planned + 53, as in LastWeekOfTalk.
  const int low = std::max(doc.Weeks().SlotOf(from), 0);
  const int high = TopSlot(planned + 53);
  return doc.Weeks().Index().Talks().Latest(std::uint16_t(talk), low, high) >= 0;
}

CWeek CWeekQueries::LatestUpTo(const CSlotLists &lists, int key, CWeek last) const {
  // Key 0 and keys above 65535 give no week.
  if (!IsKey(key))
    return {};
  return WeekOfSlot(lists.Latest(std::uint16_t(key), 1, TopSlot(last)));
}

CWeek CWeekQueries::LastOutgoingWeek(int speakerKey, CWeek last) const {
  return LatestUpTo(doc.Weeks().Index().OutgoingSpeakers(), speakerKey, last);
}

CWeek CWeekQueries::LastWeekOfSpeaker(int speakerKey, CWeek last) const {
  return LatestUpTo(doc.Weeks().Index().Speakers(), speakerKey, last);
}

int CWeekQueries::CountWeeksOfSpeaker(int speakerKey, CWeek planned) const {
  if (!IsKey(speakerKey))
    return 0;
  // Counts slots from 1 up to ListWeeksAhead weeks past planned.
  return doc.Weeks().Index().Speakers().Count(std::uint16_t(speakerKey), 1,
                                              TopSlot(planned + ListWeeksAhead));
}

CWeek CWeekQueries::LastWeekFromCongregation(int key, CWeek planned) const {
  if (!IsKey(key))
    return {};
  // Looks up to 26 weeks past planned.
  return WeekOfSlot(
      doc.Weeks().Index().Congregations().Latest(std::uint16_t(key), 1, TopSlot(planned + 26)));
}
