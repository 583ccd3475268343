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
  const int from = (reference != 0 ? reference : doc.consoleWeek) + 52;
  return WeekOfSlot(doc.Weeks().Index().Talks().Latest(std::uint16_t(talk), 1, TopSlot(from)));
}

bool CWeekQueries::TalkUsedNearStartWeek(int talk) const {
  return LastWeekOfTalk(talk, doc.consoleWeek + 26) > doc.consoleWeek - 26;
}

bool CWeekQueries::TalkUsedSince(int talk, int weeks) const {
  if (!IsTalk(talk) || doc.consoleWeek + 52 <= doc.todayWeek - weeks - 2)
    return false;
  // Week number w lies in slot w - windowFirst - 1.
  const int low = std::max(doc.todayWeek - weeks - int(doc.windowFirst) - 1, 0);
  const int high = TopSlot(doc.consoleWeek + 52);
  return doc.Weeks().Index().Talks().Latest(std::uint16_t(talk), low, high) >= 0;
}

WeekNumber CWeekQueries::LatestUpTo(const CSlotLists &lists, int key, int last) const {
  if (!IsKey(key))
    return 0;
  const int from = last != 0 ? last : doc.consoleWeek + 20;
  return WeekOfSlot(lists.Latest(std::uint16_t(key), 1, TopSlot(from)));
}

WeekNumber CWeekQueries::LastOutgoingWeek(int speakerKey, int last) const {
  return LatestUpTo(doc.Weeks().Index().OutgoingSpeakers(), speakerKey, last);
}

WeekNumber CWeekQueries::LastWeekOfSpeaker(int speakerKey, int last) const {
  return LatestUpTo(doc.Weeks().Index().Speakers(), speakerKey, last);
}

int CWeekQueries::CountWeeksOfSpeaker(int speakerKey) const {
  if (!IsKey(speakerKey))
    return 0;
  return doc.Weeks().Index().Speakers().Count(std::uint16_t(speakerKey), 1,
                                              TopSlot(doc.consoleWeek + 20));
}

WeekNumber CWeekQueries::LastWeekFromCongregation(int key) const {
  if (!IsKey(key))
    return 0;
  return WeekOfSlot(doc.Weeks().Index().Congregations().Latest(std::uint16_t(key), 1,
                                                               TopSlot(doc.consoleWeek + 25)));
}
