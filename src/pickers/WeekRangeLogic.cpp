/*
 * Builds what the week range picker lists from the document's current week and the mode. The local
 * talk form lists every week from the first to 26 weeks past today's; other modes start four weeks
 * back with a fixed number of rows. The constructor works out every row count, preselected row and
 * top row once and clamps them to their lists. WeekText and Caption then turn rows into weeks
 * through WeekAt.
 */
#include "pickers/WeekRangeLogic.h"

#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <algorithm>

namespace {

// Weeks looked at for the default count, from the week after next.
constexpr int CountLookAhead = 20;

// Limits row to 0..rows-1; with zero rows the upper bound max(rows - 1, 0) is 0, so the result is
// 0.
int Clamp(int row, int rows) { return std::clamp(row, 0, std::max(rows - 1, 0)); }

} // namespace

CWeekRangeLogic::CWeekRangeLogic(const CQrDoc &doc, int mode) : doc(doc), mode(mode) {
  const CWeek today = doc.TodayWeek();
  if (mode == LocalTalkForm) {
    // Every week from the first up to 26 weeks after today's.
    firstWeek = CWeek::OfNumber(1);
    // The last listed week is included. With today 99 weeks after the first week, there are 99 +
    // 26 + 1 = 126 rows.
    weekRows = (today + 26) - firstWeek + 1;
    countRows = 144;
    preselectedWeekRow = today - firstWeek;
    // Scrolls so seven earlier weeks show above the current one; near the start this goes negative
    // and the clamp below makes it 0.
    topWeekRow = preselectedWeekRow - 7;
    preselectedCountRow = 35;
    topCountRow = 28;
  } else {
    // Never before the first week, so the preselected row is 4, or less when today is within four
    // weeks of the start.
    firstWeek = std::max(today - 4, CWeek::OfNumber(1));
    weekRows = mode == IncomingSpeakers ? 39 : 26;
    countRows = mode == IncomingSpeakers ? 18 : 52;
    preselectedWeekRow = today - firstWeek;
    topWeekRow = preselectedWeekRow;
    preselectedCountRow = DefaultCountRow();
    topCountRow = 0;
  }
  // A default past a list's end selects its last row, never nothing.
  preselectedWeekRow = Clamp(preselectedWeekRow, weekRows);
  topWeekRow = Clamp(topWeekRow, weekRows);
  preselectedCountRow = Clamp(preselectedCountRow, countRows);
  topCountRow = Clamp(topCountRow, countRows);
}

int CWeekRangeLogic::DefaultCountRow() const {
  // Returns the first offset i whose week (today + 1 + i) has no speaker and no event kind. If
  // today + 2 and today + 3 are taken and today + 4 is free, i is 3, which is the row for 4 weeks.
  for (int i = 1; i <= CountLookAhead; ++i) {
    const WeekRecord week = doc.GetWeek(doc.TodayWeek() + 1 + i);
    if (week.speakerKey == 0 && (week.flags & WeekFlag::EventKindBits) == 0)
      return i;
  }
  // All 20 weeks taken: row 1, two weeks.
  return 1;
}

QString CWeekRangeLogic::WeekText(int row) const {
  return doc.WeekDateText(WeekAt(row), DateFormat::ShortMonthDayYear);
}

QString CWeekRangeLogic::Caption(int weekRow, int countRow) const {
  const QString date = doc.FormatWeek(WeekAt(weekRow), DateFormat::MonthDayYear, 0);
  // The count shown is countRow + 1, matching CountText.
  return QString::number(countRow + 1) + u' ' + FormatText2(date, TextId::WeeksStartingAt);
}
