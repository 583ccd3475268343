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
class CWeekQueries {
public:
  explicit CWeekQueries(const CQrDoc &doc) : doc(doc) {}

  // The latest week from week index reference + 52 (reference 0: the
  // console week) down that holds the local talk; 0 when none.
  WeekNumber LastWeekOfTalk(int talk, int reference) const;
  // The talk is given in some week from 25 weeks before the console week to
  // 79 weeks after it.
  bool TalkUsedNearStartWeek(int talk) const;
  // The talk is given in some week from todayWeek - weeks to consoleWeek +
  // 53 (week numbers, both included; the window's first week counts).
  bool TalkUsedSince(int talk, int weeks) const;
  // The latest week from week index last (0: consoleWeek + 20) down whose
  // outgoing slots name the brother; 0 when none.
  WeekNumber LastOutgoingWeek(int speakerKey, int last) const;
  // The same for the local talk.
  WeekNumber LastWeekOfSpeaker(int speakerKey, int last) const;
  // Weeks up to week index consoleWeek + 20 in which the brother gave the
  // local talk.
  int CountWeeksOfSpeaker(int speakerKey) const;
  // The latest week up to 25 weeks after the console week whose local
  // speaker came from the congregation; 0 when none.
  WeekNumber LastWeekFromCongregation(int key) const;

private:
  // Slot of week index i, at most the window's last.
  int TopSlot(int weekIndex) const;
  WeekNumber WeekOfSlot(int slot) const;
  // The latest week of the lists' key from week index last (0: consoleWeek
  // + 20) down to the window's second week.
  WeekNumber LatestUpTo(const CSlotLists &lists, int key, int last) const;

  const CQrDoc &doc;
};
