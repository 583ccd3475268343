#pragma once

// The week being planned: the first week the console's pages show, which
// the summary's arrows move. It is the program's, not the document's: it
// outlives a console, so the wish list and the history views opened from
// the menu look from the week the console last showed, and a console opens
// on today's week again. Week numbers as the week table counts them; a
// week before the window stands for the window's first week.
class CPlanningWeek {
public:
  explicit CPlanningWeek(int week) : week(week) {}

  int Week() const { return week; }
  void MoveTo(int to) { week = to; }

private:
  int week;
};
