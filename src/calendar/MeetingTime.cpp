/*
 * Matches the trimmed text against an anchored pattern of hour digits with optional ':' or '.'
 * minutes, then lets QTime refuse values out of range such as "9:75".
 */
#include "calendar/MeetingTime.h"

#include <QRegularExpression>

QTime MeetingTime::Parse(const QString &text) {
  static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,2})(?:[:.]([0-9]{2}))?$"));
  const QRegularExpressionMatch match = pattern.match(text.trimmed());
  if (!match.hasMatch())
    return {};
  const int hour = match.captured(1).toInt();
  const int minute = match.hasCaptured(2) ? match.captured(2).toInt() : 0;
  return QTime::isValid(hour, minute, 0) ? QTime(hour, minute) : QTime();
}
