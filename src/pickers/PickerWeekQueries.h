#pragma once

#include "store/WeekCalendar.h"

#include <QString>

class CQrDoc;

// Temporary stand-ins for the store's indexed week queries, with the same
// answers; the pickers switch to the document's own calls once they are in.
namespace PickerWeekQueries {
// Latest week holding local talk `talk`, week indices reference + 52 down to
// windowFirst + 1 (reference 0: the console week); 0 when none.
WeekNumber LastWeekOfTalk(const CQrDoc &doc, int talk, int reference);
bool TalkUsedNearStartWeek(const CQrDoc &doc, int talk);
// The talk is in a week from todayWeek - weeks to consoleWeek + 53.
bool TalkUsedSince(const CQrDoc &doc, int talk, int weeks);
QString WeekDateText(const CQrDoc &doc, WeekNumber week, int flags);
QString TalkNumberText(const CQrDoc &doc, int talk);
} // namespace PickerWeekQueries
