/*
 * Builds a talk-by-year table by walking weeks backward from the latest planned week, putting in
 * each talk's cell for a meeting year the latest week it was given and a mark when it was given
 * again. LatestPlannedWeek fixes the last year, and the grid covers that year and the five before
 * it. At reads a cell with its bounds checked.
 */
#include "reports/YearlyTalksGrid.h"

#include "store/QrDoc.h"

CYearlyTalksGrid::CYearlyTalksGrid(const CQrDoc &doc, int talkCount)
    : cells(std::size_t(std::max(0, talkCount))) {
  const CWeek latest = LatestPlannedWeek(doc);
  lastYear = doc.MeetingYear(latest);
  // The six columns run from lastYear minus 5 (column 0) to lastYear (column 5).
  const int firstYear = lastYear - (Years - 1);
  // The walk runs backward, so the first week met for a cell is its latest. It stops at week 1 or
  // at the first week of a year before the grid.
  for (CWeek w = latest; w >= CWeek::OfNumber(1); --w) {
    const int year = doc.MeetingYear(w);
    if (year < firstYear)
      break;
    const int talk = doc.GetWeek(w).talkNumber;
    // Talk numbers outside 1..TalkCount and weeks of a year past lastYear are skipped.
    if (talk < 1 || talk > TalkCount() || year > lastYear)
      continue;
    Cell &cell = cells[std::size_t(talk - 1)][std::size_t(year - firstYear)];
    // Later hits are older weeks, so they only set the repeat mark.
    if (cell.week.IsNone())
      cell.week = w;
    else
      cell.again = true;
  }
}

CWeek CYearlyTalksGrid::LatestPlannedWeek(const CQrDoc &doc) const {
  const CWeek next = doc.TodayWeek() + 1;
  // Searches the 70 weeks from next week, farthest first, so the first planned week found is the
  // latest. A week counts as planned only when it has both a talk and a speaker.
  for (CWeek w = next + 69; w >= next; --w) {
    const WeekRecord week = doc.GetWeek(w);
    if (week.talkNumber != 0 && week.speakerKey != 0)
      return w;
  }
  // When nothing is planned, the grid ends at next week's year.
  return next;
}

CYearlyTalksGrid::Cell CYearlyTalksGrid::At(int talk, int column) const {
  // Out-of-range requests get an empty cell, whose week is none.
  if (talk < 1 || talk > TalkCount() || column < 0 || column >= Years)
    return {};
  return cells[std::size_t(talk - 1)][std::size_t(column)];
}
