#pragma once

#include "store/Week.h"

#include <QString>

class CQrDoc;

// The weeks a companion option names (--from, --week) are weeks of the
// programme window: the 1000 weeks the document holds around today.
namespace WeekWindow {

// The window as "YYYY-MM-DD to YYYY-MM-DD": its first Monday and its last
// Sunday.
QString RangeText(const CQrDoc &doc);
// Empty when the count weeks from first lie in the window; otherwise why
// not, naming the option and its value.
QString Check(const CQrDoc &doc, const QString &option, const QString &value, CWeek first,
              int count = 1);

} // namespace WeekWindow
