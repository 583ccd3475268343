#pragma once

#include "store/Week.h"

class CQrDoc;
class CSlotLists;

// The questions about the programme that lists ask row by row: when a talk
// was last given here, when a brother last spoke here or went out, when a
// congregation last sent a speaker. Each is a binary search in the week
// table's index, with the answer a walk over the window would give; the
// window's first week is never looked at unless said otherwise, and a week
// past the window counts as its last. A key or talk of 0 names nothing, and
// no week (CWeek()) is the answer when none is found. The week being
// planned (the console's first week) is the caller's: the same questions
// asked for another week give that week's answers.
class CWeekQueries {
public:
  explicit CWeekQueries(const CQrDoc &doc) : doc(doc) {}

  // How far past the planned week the lists of brothers look (that week
  // included).
  static constexpr int ListWeeksAhead = 21;

  // The latest week up to reference + 53 that holds the local talk.
  CWeek LastWeekOfTalk(int talk, CWeek reference) const;
  // The talk is given in some week from 25 weeks before the planned week to
  // 79 weeks after it.
  bool TalkUsedNearStartWeek(int talk, CWeek planned) const;
  // The talk is given in some week from today's week - weeks to planned +
  // 53 (both included; the window's first week counts).
  bool TalkUsedSince(int talk, int weeks, CWeek planned) const;
  // The latest week up to last whose outgoing slots name the brother. Lists
  // pass planned + ListWeeksAhead.
  CWeek LastOutgoingWeek(int speakerKey, CWeek last) const;
  // The same for the local talk.
  CWeek LastWeekOfSpeaker(int speakerKey, CWeek last) const;
  // Weeks up to planned + ListWeeksAhead in which the brother gave the
  // local talk.
  int CountWeeksOfSpeaker(int speakerKey, CWeek planned) const;
  // The latest week up to 26 weeks after the planned week whose local
  // speaker came from the congregation.
  CWeek LastWeekFromCongregation(int key, CWeek planned) const;

private:
  // Slot of the week, at most the window's last.
  int TopSlot(CWeek week) const;
  CWeek WeekOfSlot(int slot) const;
  // The latest week of the lists' key from last down to the window's
  // second week.
  CWeek LatestUpTo(const CSlotLists &lists, int key, CWeek last) const;

  const CQrDoc &doc;
};
