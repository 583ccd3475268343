#pragma once

#include "store/WeekCalendar.h"

#include <QString>

#include <cstdint>
#include <map>
#include <vector>

// The date text of each week of the window, one table per format, so that
// lists show a date per row without working it out. A table is built when
// first asked for and built again once the meeting days or the date style
// (the alternative format, the service-year option) differ from those it
// was built with.
class CWeekDateTexts {
public:
  // WeekCalendar::FormatWeek(week, format, 0, days, style); a week outside
  // the window that starts after windowFirst is formatted on the spot.
  QString Text(WeekNumber week, DateFormat format, std::uint16_t windowFirst,
               const MeetingDays &days, const DateStyle &style) const;

private:
  mutable std::map<DateFormat, std::vector<QString>> tables;
  mutable std::uint16_t builtFirst = 0;
  mutable MeetingDays builtDays;
  mutable DateStyle builtStyle;
};
