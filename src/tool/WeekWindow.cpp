/*
 * Checks that a week range lies inside the document's week table and, when it does not, builds the
 * error text that names the option, its value and the table's span.
 */
#include "tool/WeekWindow.h"

#include "store/QrDoc.h"

namespace WeekWindow {

QString RangeText(const CQrDoc &doc) {
  const CWeekTable &weeks = doc.Weeks();
  return QStringLiteral("%1 to %2")
      .arg(weeks.FirstWeek().Monday().toString(Qt::ISODate),
           weeks.LastWeek().Monday().addDays(6).toString(Qt::ISODate));
}

QString Check(const CQrDoc &doc, const QString &option, const QString &value, CWeek first,
              int count) {
  const CWeekTable &weeks = doc.Weeks();
  if (!weeks.InWindow(first))
    return QStringLiteral("%1 %2 is outside the programme window, which runs from %3")
        .arg(option, value, RangeText(doc));
  // The window has no gaps, so checking both ends is enough. The last week is first + (count - 1);
  // for example, count 10 checks first + 9.
  if (!weeks.InWindow(first + (count - 1)))
    return QStringLiteral("%1 %2 with %3 weeks runs past the programme window, which runs from %4")
        .arg(option, value)
        .arg(count)
        .arg(RangeText(doc));
  return {};
}

} // namespace WeekWindow
