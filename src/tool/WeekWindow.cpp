#include "tool/WeekWindow.h"

#include "store/QrDoc.h"
#include "store/WeekCalendar.h"

namespace {

// Week numbers count weeks from Monday 1999-12-27; week index i is week
// number i + 1.
QDate MondayOfIndex(int weekIndex) { return QDate(1999, 12, 27).addDays(7 * (weekIndex + 1)); }

} // namespace

namespace WeekWindow {

int IndexOfDate(const QDate &date) {
  if (!date.isValid() || date.year() < 2000 || date.year() > 2099)
    return -1;
  const WeekNumber week =
      WeekCalendar::WeekOfDate(WeekCalendar::DateText(date.year(), date.month(), date.day()));
  return week >= 1 ? int(week) - 1 : -1;
}

QString RangeText(const CQrDoc &doc) {
  const int first = doc.Weeks().WindowFirst();
  const int last = first + CWeekTable::WindowWeeks - 1;
  return QStringLiteral("%1 to %2")
      .arg(MondayOfIndex(first).toString(Qt::ISODate),
           MondayOfIndex(last).addDays(6).toString(Qt::ISODate));
}

QString Check(const CQrDoc &doc, const QString &option, const QString &value, int first,
              int count) {
  const CWeekTable &weeks = doc.Weeks();
  if (!weeks.InWindow(first))
    return QStringLiteral("%1 %2 is outside the programme window, which runs from %3")
        .arg(option, value, RangeText(doc));
  if (!weeks.InWindow(first + count - 1))
    return QStringLiteral("%1 %2 with %3 weeks runs past the programme window, which runs from %4")
        .arg(option, value)
        .arg(count)
        .arg(RangeText(doc));
  return {};
}

} // namespace WeekWindow
