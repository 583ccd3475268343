#pragma once

#include "calendar/CalendarEntry.h"
#include "calendar/MeetingPlaces.h"
#include "store/Week.h"

#include <QSet>

#include <cstdint>
#include <vector>

class CQrDoc;
struct WeekRecord;

// The assignments of the programme as calendar events, in week order.
// Each event's UID is made of our congregation's key, the week and the
// assignment (the outgoing slot, the duty), never of the person, so that
// exporting again replaces the events already in a calendar, also when
// another brother has taken the assignment over. An assignment of a week that
// a special event has taken over (the local talk, and the chairman, reader
// and host duties the event does not keep) is still listed, as cancelled.
class CCalendarEntries {
public:
  explicit CCalendarEntries(const CQrDoc &doc);

  // Everything the brother does in count weeks from week index first: his
  // talks here and elsewhere, his chairman and reader duties, and the
  // weeks he hosts the visiting speaker (as the host of his name).
  std::vector<CalendarEntry> ForBrother(std::uint16_t key, CWeek first, int count);
  // The visiting speaker's talk here in that week.
  std::vector<CalendarEntry> ForLocalTalk(CWeek of);
  // The talk of outgoing slot 0..5 of the week.
  std::vector<CalendarEntry> ForOutgoing(CWeek of, int slot);
  // Our congregation's programme: the meeting of each week that has one,
  // and every outgoing talk.
  std::vector<CalendarEntry> ForProgramme(CWeek first, int count);

private:
  CalendarEntry LocalTalk(const WeekRecord &week, CWeek of);
  CalendarEntry Outgoing(const WeekRecord &week, CWeek of, int slot, bool named);
  CalendarEntry HallDuty(const WeekRecord &week, CWeek of, int role, std::uint16_t key);
  CalendarEntry Hosting(const WeekRecord &week, CWeek of, std::uint16_t key);
  CalendarEntry Meeting(const WeekRecord &week, CWeek of);
  bool Hosts(const WeekRecord &week, std::uint16_t key) const;

  CalendarEntry AtOurHall(CWeek of);
  CalendarEntry At(std::uint16_t congregationKey, CWeek of);
  void SetTime(CalendarEntry &entry, const QString &text) const;
  QString Uid(CWeek of, const QString &kind);
  QString TalkSummary(int talk) const;
  QString SpeakerText(std::uint16_t key, std::uint16_t congregationKey) const;
  QStringList WeekLines(const WeekRecord &week, CWeek of) const;

  const CQrDoc &doc;
  CMeetingPlaces places;
  QSet<QString> uids;
};
