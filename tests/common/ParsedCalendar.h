#pragma once

#include <libical/ical.h>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// An .ics text read back with libical's own parser, and what the tests ask
// of its events.
class ParsedCalendar {
public:
  explicit ParsedCalendar(const QByteArray &text)
      : root(icalparser_parse_string(text.constData())) {
    if (!root)
      return;
    for (icalcomponent *e = icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT))
      events.push_back(e);
  }

  // A calendar that libical read without a complaint.
  bool Valid() const {
    return root && icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT &&
           icalcomponent_count_errors(root.get()) == 0;
  }
  // The TZID of the calendar's VTIMEZONE; empty when it has none.
  QString TimeZoneId() const {
    icalcomponent *zone = icalcomponent_get_first_component(root.get(), ICAL_VTIMEZONE_COMPONENT);
    icalproperty *tzid =
        zone ? icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY) : nullptr;
    return tzid ? Text(icalproperty_get_tzid(tzid)) : QString();
  }
  QStringList Uids() const {
    QStringList uids;
    for (icalcomponent *e : events)
      uids << Text(icalcomponent_get_uid(e));
    return uids;
  }
  // The first event whose UID contains the text; nullptr when none.
  icalcomponent *Event(const QString &uidPart) const {
    for (icalcomponent *e : events)
      if (Text(icalcomponent_get_uid(e)).contains(uidPart))
        return e;
    return nullptr;
  }

  static QString Text(const char *text) { return QString::fromUtf8(text); }
  static QString Summary(icalcomponent *e) { return Text(icalcomponent_get_summary(e)); }
  static QString Location(icalcomponent *e) { return Text(icalcomponent_get_location(e)); }
  static QString Description(icalcomponent *e) { return Text(icalcomponent_get_description(e)); }
  static bool Cancelled(icalcomponent *e) {
    return icalcomponent_get_status(e) == ICAL_STATUS_CANCELLED;
  }
  static int Sequence(icalcomponent *e) { return icalcomponent_get_sequence(e); }
  // The start as written (wall-clock time; a date alone for an all-day
  // event) and the zone it was resolved in.
  static QDateTime Start(icalcomponent *e) { return Local(icalcomponent_get_dtstart(e)); }
  static QDateTime End(icalcomponent *e) { return Local(icalcomponent_get_dtend(e)); }
  static bool AllDay(icalcomponent *e) { return icalcomponent_get_dtstart(e).is_date; }
  static QString StartZone(icalcomponent *e) {
    const icaltimetype t = icalcomponent_get_dtstart(e);
    return t.zone ? Text(icaltimezone_get_tzid(const_cast<icaltimezone *>(t.zone))) : QString();
  }
  // The start converted to UTC through the zone the file itself carries.
  static QDateTime StartUtc(icalcomponent *e) {
    return Local(
        icaltime_convert_to_zone(icalcomponent_get_dtstart(e), icaltimezone_get_utc_timezone()));
  }

  std::vector<icalcomponent *> events;

private:
  static QDateTime Local(const icaltimetype &t) {
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute));
  }
  struct Free {
    void operator()(icalcomponent *c) const { icalcomponent_free(c); }
  };
  std::unique_ptr<icalcomponent, Free> root;
};
