/*
 * Renders calendar entries as iCalendar text with libical. Build makes a publishing VCALENDAR with
 * one time zone named IcsWriter::TimeZone, then adds one VEVENT for each entry with a valid date,
 * at local times in that zone. The calendar is owned by a unique_ptr whose deleter frees it
 * together with its child components. The string that libical returns is copied into the result
 * and then freed.
 */
#include "calendar/IcsWriter.h"

#include <libical/ical.h>

#include <algorithm>
#include <memory>

namespace {

struct ComponentFree {
  void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// A null time sets is_date, so the value is written as a plain date, which iCalendar reads as
// all-day.
icaltimetype LocalTime(const QDate &date, const QTime &time) {
  icaltimetype t = icaltime_null_time();
  t.year = date.year();
  t.month = date.month();
  t.day = date.day();
  if (time.isValid()) {
    t.hour = time.hour();
    t.minute = time.minute();
  } else {
    t.is_date = 1;
  }
  return t;
}

// Istanbul keeps one offset all year since 2016; the zone's whole history
// comes from the system's zone data when libical has it.
icalcomponent *FixedIstanbulZone() {
  // Used when libical has no zone data. Its single standard part has the same offset before and
  // after, so it never switches.
  icalcomponent *zone = icalcomponent_new(ICAL_VTIMEZONE_COMPONENT);
  icalcomponent_add_property(zone, icalproperty_new_tzid(IcsWriter::TimeZone));
  icalcomponent *standard = icalcomponent_new(ICAL_XSTANDARD_COMPONENT);
  icaltimetype start = icaltime_null_time();
  start.year = 2016;
  start.month = 9;
  start.day = 7;
  icalcomponent_add_property(standard, icalproperty_new_dtstart(start));
  icalcomponent_add_property(standard, icalproperty_new_tzoffsetfrom(3 * 3600));
  icalcomponent_add_property(standard, icalproperty_new_tzoffsetto(3 * 3600));
  icalcomponent_add_property(standard, icalproperty_new_tzname("+03"));
  icalcomponent_add_component(zone, standard);
  return zone;
}

icalcomponent *IstanbulZone() {
  // The builtin zone's component belongs to libical, so a clone is added, and the clone is freed
  // with the calendar. Its TZID is set to the plain name so that it matches the TZID parameters of
  // the events.
  icaltimezone *builtin = icaltimezone_get_builtin_timezone(IcsWriter::TimeZone);
  icalcomponent *source = builtin ? icaltimezone_get_component(builtin) : nullptr;
  if (!source)
    return FixedIstanbulZone();
  // libical names its zones with a prefix of its own; the file uses the
  // zone's plain name.
  icalcomponent *zone = icalcomponent_new_clone(source);
  icalproperty *tzid = icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY);
  if (tzid)
    icalproperty_set_tzid(tzid, IcsWriter::TimeZone);
  else
    icalcomponent_add_property(zone, icalproperty_new_tzid(IcsWriter::TimeZone));
  return zone;
}

icalproperty *Zoned(icalproperty *property, const icaltimetype &time) {
  // Only date-times carry the zone parameter; a plain date gets none.
  if (!time.is_date)
    icalproperty_add_parameter(property, icalparameter_new_tzid(IcsWriter::TimeZone));
  return property;
}

void AddText(icalcomponent *event, icalproperty *(*make)(const char *), const QString &text) {
  // Empty fields are left out rather than written as empty properties, and the text is passed as
  // UTF-8.
  if (!text.isEmpty())
    icalcomponent_add_property(event, make(text.toUtf8().constData()));
}

// A timed event ends MeetingMinutes after its start, worked out through QDateTime, so a meeting
// that runs past midnight ends on the next day. An all-day event ends on the following date,
// because DTEND is exclusive. A cancelled entry is still written, with status CANCELLED.
icalcomponent *Event(const CalendarEntry &entry, const icaltimetype &stamp, int sequence) {
  icalcomponent *event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
  icalcomponent_add_property(event, icalproperty_new_uid(entry.uid.toUtf8().constData()));
  icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
  icalcomponent_add_property(event, icalproperty_new_sequence(sequence));
  const icaltimetype start = LocalTime(entry.date, entry.time);
  const QDateTime finish =
      QDateTime(entry.date, entry.time).addSecs(IcsWriter::MeetingMinutes * 60);
  const icaltimetype end = entry.time.isValid() ? LocalTime(finish.date(), finish.time())
                                                : LocalTime(entry.date.addDays(1), QTime());
  icalcomponent_add_property(event, Zoned(icalproperty_new_dtstart(start), start));
  icalcomponent_add_property(event, Zoned(icalproperty_new_dtend(end), end));
  AddText(event, icalproperty_new_summary, entry.summary);
  AddText(event, icalproperty_new_location, entry.location);
  AddText(event, icalproperty_new_description, entry.description);
  icalcomponent_add_property(
      event,
      icalproperty_new_status(entry.cancelled ? ICAL_STATUS_CANCELLED : ICAL_STATUS_CONFIRMED));
  return event;
}

} // namespace

QByteArray IcsWriter::Build(const std::vector<CalendarEntry> &entries, const QDateTime &stamp) {
  Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
  icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Quoril//Quoril//TR"));
  icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
  icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
  icalcomponent_add_property(calendar.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));
  icalcomponent_add_component(calendar.get(), IstanbulZone());

  const QDateTime utc = stamp.toUTC();
  // DTSTAMP is written in UTC, whatever zone the stamp came in.
  const icaltimetype stampTime = icaltime_from_timet_with_zone(time_t(utc.toSecsSinceEpoch()), 0,
                                                               icaltimezone_get_utc_timezone());
  // Minutes since 2000 grow with every export and fit the 31 bits allowed.
  const auto epoch = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
  // Every event of one export gets the same sequence, and a later export gets a higher one for
  // each UID; an export one day after another is 1440 higher. Stamps before the epoch clamp to 0.
  const int sequence = int(std::clamp<qint64>(epoch.secsTo(utc) / 60, 0, 0x7fffffff));
  for (const CalendarEntry &entry : entries)
    if (entry.date.isValid())
      icalcomponent_add_component(calendar.get(), Event(entry, stampTime, sequence));

  // The _r call returns a buffer the caller owns, so it is copied and then freed.
  char *text = icalcomponent_as_ical_string_r(calendar.get());
  QByteArray bytes(text);
  icalmemory_free_buffer(text);
  return bytes;
}
