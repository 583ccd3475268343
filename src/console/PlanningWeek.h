#pragma once

#include "store/Week.h"

// The week being planned: the first week the console's pages show, which
// the summary's arrows move. It is the program's, not the document's: it
// outlives a console, so the wish list and the history views opened from
// the menu look from the week the console last showed, and a console opens
// on today's week again. A week before the window stands for the window's
// first week.
class CPlanningWeek {
public:
  explicit CPlanningWeek(CWeek week) : week(week) {}

  CWeek Week() const { return week; }
  void MoveTo(CWeek to) { week = to; }

private:
  CWeek week;
};
