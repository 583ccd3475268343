#pragma once

#include "store/WeekCalendar.h"

class CQrDoc;
class CSlotLists;

// The questions about the programme that lists ask row by row: when a talk
// was last given here, when a brother last spoke here or went out, when a
// congregation last sent a speaker. Each is a binary search in the week
// table's index, with the answer a walk over the window would give. Week
// index i is the week with WeekNumber i + 1; the window's first week is
// never looked at unless said otherwise. A key or talk of 0 names nothing.
// The week being planned (the console's first week) is the caller's: the
// same questions asked for another week give that week's answers.
class CWeekQueries {
public:
  explicit CWeekQueries(const CQrDoc &doc) : doc(doc) {}

  // How far past the planned week the lists of brothers look.
  static constexpr int ListWeeksAhead = 20;

  // The latest week from week index reference + 52 down that holds the
  // local talk; 0 when none.
  WeekNumber LastWeekOfTalk(int talk, int reference) const;
  // The talk is given in some week from 25 weeks before the planned week to
  // 79 weeks after it.
  bool TalkUsedNearStartWeek(int talk, int planned) const;
  // The talk is given in some week from todayWeek - weeks to planned + 53
  // (week numbers, both included; the window's first week counts).
  bool TalkUsedSince(int talk, int weeks, int planned) const;
  // The latest week from week index last down whose outgoing slots name the
  // brother; 0 when none. Lists pass planned + ListWeeksAhead.
  WeekNumber LastOutgoingWeek(int speakerKey, int last) const;
  // The same for the local talk.
  WeekNumber LastWeekOfSpeaker(int speakerKey, int last) const;
  // Weeks up to week index planned + ListWeeksAhead in which the brother
  // gave the local talk.
  int CountWeeksOfSpeaker(int speakerKey, int planned) const;
  // The latest week up to 25 weeks after the planned week whose local
  // speaker came from the congregation; 0 when none.
  WeekNumber LastWeekFromCongregation(int key, int planned) const;

private:
  // Slot of week index i, at most the window's last.
  int TopSlot(int weekIndex) const;
  WeekNumber WeekOfSlot(int slot) const;
  // The latest week of the lists' key from week index last down to the
  // window's second week.
  WeekNumber LatestUpTo(const CSlotLists &lists, int key, int last) const;

  const CQrDoc &doc;
};
