/*
 * Answers picker questions about which weeks hold a given local talk, and formats week dates and
 * talk numbers, by scanning the document's week records directly. Week record indices are
 * zero-based and the returned week numbers one-based.
 */
#include "pickers/PickerWeekQueries.h"

#include "store/QrDoc.h"
#include "store/RecordText.h"

#include <algorithm>

namespace PickerWeekQueries {

namespace {

// Talk numbers run from 1 to 256; any other value makes each talk query answer none.
bool ValidTalk(int talk) { return talk >= 1 && talk <= 256; }

} // namespace

WeekNumber LastWeekOfTalk(const CQrDoc &doc, int talk, int reference) {
  if (!ValidTalk(talk))
    return 0;
  const int ref = reference == 0 ? doc.consoleWeek : reference;
  // Starts at ref + 52 but never past the last week of the loaded window.
  const int top = std::min(ref + 52, int(doc.windowFirst) + CWeekTable::WindowWeeks - 1);
  for (int index = top; index >= int(doc.windowFirst) + 1; --index) {
    const WeekRecord week = doc.GetWeek(index);
    // The index is zero-based and the result one-based, so a hit at index 9 returns week 10.
    if (week.talkNumber == talk)
      return WeekNumber(index + 1);
  }
  return 0;
}

bool TalkUsedNearStartWeek(const CQrDoc &doc, int talk) {
  // Looks from consoleWeek + 78 downwards and counts a hit only when it lies after consoleWeek -
  // 26.
  return int(LastWeekOfTalk(doc, talk, doc.consoleWeek + 26)) > doc.consoleWeek - 26;
}

bool TalkUsedSince(const CQrDoc &doc, int talk, int weeks) {
  if (!ValidTalk(talk))
    return false;
  for (int week = doc.todayWeek - weeks; week <= doc.consoleWeek + 53; ++week)
    if (week >= 1 && doc.GetWeek(week - 1).talkNumber == talk)
      return true;
  return false;
}

QString WeekDateText(const CQrDoc &doc, WeekNumber week, int flags) {
  return doc.FormatWeek(week, flags, 0);
}

QString TalkNumberText(const CQrDoc &doc, int talk) {
  if (!ValidTalk(talk))
    return QString();
  const TalkRecord *record = doc.Talks().TalkAt(talk - 1);
  return record ? RecordText::Read(record->numberText) : QString();
}

} // namespace PickerWeekQueries
