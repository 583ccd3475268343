/*
 * Answers week, date and talk-number queries over a CQrDoc for the pickers.
 */
#include "pickers/WeekQueries.h"

#include "store/QrDoc.h"

namespace WeekQueries {

int CountWeeksOfSpeaker(const CQrDoc &doc, int speakerKey) {
  // Key 0 counts nothing. Otherwise, the weeks after windowFirst up to consoleWeek + 20 that lie
  // in the window are counted.
  if (speakerKey == 0)
    return 0;
  int count = 0;
  for (int n = doc.windowFirst + 1; n <= doc.consoleWeek + 20; ++n)
    if (doc.Weeks().InWindow(n) && doc.GetWeek(n).speakerKey == speakerKey)
      ++count;
  return count;
}

QString WeekDateText(const CQrDoc &doc, WeekNumber week, int flags) {
  return doc.FormatWeek(week, flags, 0);
}

QString TalkNumberText(const CQrDoc &doc, int talk) {
  // Talks outside 1 to 256, or without a record, give an empty string.
  if (talk < 1 || talk > 256)
    return QString();
  const TalkRecord *rec = doc.Talks().TalkAt(talk - 1);
  return rec ? RecordText::Read(rec->numberText) : QString();
}

} // namespace WeekQueries
