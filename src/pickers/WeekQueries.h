#pragma once

#include "store/WeekCalendar.h"

#include <QString>

class CQrDoc;

// Temporary stand-ins for the store's week queries, until they are merged.
namespace WeekQueries {
int CountWeeksOfSpeaker(const CQrDoc &doc, int speakerKey);
QString WeekDateText(const CQrDoc &doc, WeekNumber week, int flags);
QString TalkNumberText(const CQrDoc &doc, int talk);
} // namespace WeekQueries
