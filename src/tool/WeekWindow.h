#pragma once

#include <QDate>
#include <QString>

class CQrDoc;

// The weeks a companion option names (--from, --week) are weeks of the
// programme window: the 1000 weeks the document holds around today.
namespace WeekWindow {

// The week index of the week that holds the date; -1 when the calendar
// cannot place it (not a date from 2000 to 2099).
int IndexOfDate(const QDate &date);
// The window as "YYYY-MM-DD to YYYY-MM-DD": its first Monday and its last
// Sunday.
QString RangeText(const CQrDoc &doc);
// Empty when the count weeks from week index first lie in the window;
// otherwise why not, naming the option and its value.
QString Check(const CQrDoc &doc, const QString &option, const QString &value, int first,
              int count = 1);

} // namespace WeekWindow
