#pragma once

#include "calendar/CalendarEntry.h"

#include <QByteArray>
#include <QDateTime>

#include <vector>

// Calendar events as an iCalendar file, made with libical: times are
// Istanbul wall-clock times under the Europe/Istanbul time zone, which the
// file carries as a VTIMEZONE. stamp is when the file is made (DTSTAMP);
// it also numbers the events' revision (SEQUENCE), so that a calendar that
// already holds an event takes the later export over the earlier one.
namespace IcsWriter {

inline constexpr char TimeZone[] = "Europe/Istanbul";
// A public meeting lasts an hour and three quarters.
inline constexpr int MeetingMinutes = 105;

QByteArray Build(const std::vector<CalendarEntry> &entries, const QDateTime &stamp);

} // namespace IcsWriter
