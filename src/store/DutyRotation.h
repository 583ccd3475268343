#pragma once

#include "store/Week.h"
#include "store/WeekCalendar.h"
#include "store/WeekDuty.h"

#include <cstdint>

class CQrDoc;

// The automatic choice of a week's chairman, reader or host: among those
// eligible, the one whose last turn in the duty lies furthest back; one
// who never served (since week 102) is taken at once, and on equal weeks
// the first in list order wins. Last turns come from the week index, so a
// choice costs one binary search per candidate.
class CDutyRotation {
public:
  // Weeks before this one count as empty for the last turn.
  static constexpr int FirstCountedWeek = 102;

  explicit CDutyRotation(const CQrDoc &doc) : doc(doc) {}

  // Chairman or reader of the week: our brothers with the duty's role who
  // are not suspended, are available that week and have no other duty in
  // it. 0 when nobody is eligible or the duty does not take place.
  std::uint16_t AutoChooseBrother(CWeek week, WeekDuty duty) const;
  // Host of the week: every host of the table without the "~" mark, in
  // table order.
  std::uint16_t AutoChooseHost(CWeek week) const;
  // The latest week before the week in which key held the duty; no week
  // when none since the first counted week.
  CWeek LastTurn(std::uint16_t key, WeekDuty duty, CWeek week) const;

private:
  bool EligibleBrother(int entry, int role, CWeek week) const;

  const CQrDoc &doc;
};
