/*
 * Caches the formatted date of each week in the window, one vector per format, built on first
 * request. Every vector is cleared when the window start, the meeting days or the style change.
 */
#include "store/WeekDateTexts.h"

#include "store/WeekTable.h"

QString CWeekDateTexts::Text(WeekNumber week, DateFormat format, std::uint16_t windowFirst,
                             const MeetingDays &days, const DateStyle &style) const {
  // Slot s holds week windowFirst + 1 + s; e.g. windowFirst 100 puts week 101 at slot 0. Weeks
  // outside the window are formatted directly.
  const int slot = int(week) - windowFirst - 1;
  if (slot < 0 || slot >= CWeekTable::WindowWeeks)
    return WeekCalendar::FormatWeek(week, format, 0, days, style);
  if (builtFirst != windowFirst || !(builtDays == days) || !(builtStyle == style)) {
    // Clearing every format's vector together keeps any vector from mixing texts built from
    // different inputs.
    tables.clear();
    builtFirst = windowFirst;
    builtDays = days;
    builtStyle = style;
  }
  std::vector<QString> &table = tables[format];
  if (table.empty()) {
    table.reserve(CWeekTable::WindowWeeks);
    for (int s = 0; s < CWeekTable::WindowWeeks; ++s)
      table.push_back(
          WeekCalendar::FormatWeek(WeekNumber(windowFirst + 1 + s), format, 0, days, style));
  }
  return table[std::size_t(slot)];
}
