#include "store/WeekQueries.h"

#include "store/QrDoc.h"

#include <algorithm>

namespace {

bool IsKey(int key) { return key > 0 && key <= 65535; }
bool IsTalk(int talk) { return talk > 0 && talk <= CWeekIndex::MaxTalk; }

} // namespace

int CWeekQueries::TopSlot(int weekIndex) const {
  return std::min(weekIndex - int(doc.windowFirst), CWeekTable::WindowWeeks - 1);
}

WeekNumber CWeekQueries::WeekOfSlot(int slot) const {
  return slot < 0 ? 0 : WeekNumber(doc.windowFirst + 1 + slot);
}

WeekNumber CWeekQueries::LastWeekOfTalk(int talk, int reference) const {
  if (!IsTalk(talk))
    return 0;
  return WeekOfSlot(
      doc.Weeks().Index().Talks().Latest(std::uint16_t(talk), 1, TopSlot(reference + 52)));
}

bool CWeekQueries::TalkUsedNearStartWeek(int talk, int planned) const {
  return LastWeekOfTalk(talk, planned + 26) > planned - 26;
}

bool CWeekQueries::TalkUsedSince(int talk, int weeks, int planned) const {
  if (!IsTalk(talk) || planned + 52 <= doc.todayWeek - weeks - 2)
    return false;
  // Week number w lies in slot w - windowFirst - 1.
  const int low = std::max(doc.todayWeek - weeks - int(doc.windowFirst) - 1, 0);
  const int high = TopSlot(planned + 52);
  return doc.Weeks().Index().Talks().Latest(std::uint16_t(talk), low, high) >= 0;
}

WeekNumber CWeekQueries::LatestUpTo(const CSlotLists &lists, int key, int last) const {
  if (!IsKey(key))
    return 0;
  return WeekOfSlot(lists.Latest(std::uint16_t(key), 1, TopSlot(last)));
}

WeekNumber CWeekQueries::LastOutgoingWeek(int speakerKey, int last) const {
  return LatestUpTo(doc.Weeks().Index().OutgoingSpeakers(), speakerKey, last);
}

WeekNumber CWeekQueries::LastWeekOfSpeaker(int speakerKey, int last) const {
  return LatestUpTo(doc.Weeks().Index().Speakers(), speakerKey, last);
}

int CWeekQueries::CountWeeksOfSpeaker(int speakerKey, int planned) const {
  if (!IsKey(speakerKey))
    return 0;
  return doc.Weeks().Index().Speakers().Count(std::uint16_t(speakerKey), 1,
                                              TopSlot(planned + ListWeeksAhead));
}

WeekNumber CWeekQueries::LastWeekFromCongregation(int key, int planned) const {
  if (!IsKey(key))
    return 0;
  return WeekOfSlot(
      doc.Weeks().Index().Congregations().Latest(std::uint16_t(key), 1, TopSlot(planned + 25)));
}
