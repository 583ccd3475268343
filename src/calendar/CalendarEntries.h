#pragma once

#include "calendar/CalendarEntry.h"
#include "calendar/MeetingPlaces.h"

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
  std::vector<CalendarEntry> ForBrother(std::uint16_t key, int first, int count);
  // The visiting speaker's talk here in that week.
  std::vector<CalendarEntry> ForLocalTalk(int weekIndex);
  // The talk of outgoing slot 0..5 of the week.
  std::vector<CalendarEntry> ForOutgoing(int weekIndex, int slot);
  // Our congregation's programme: the meeting of each week that has one,
  // and every outgoing talk.
  std::vector<CalendarEntry> ForProgramme(int first, int count);

private:
  CalendarEntry LocalTalk(const WeekRecord &week, int weekIndex);
  CalendarEntry Outgoing(const WeekRecord &week, int weekIndex, int slot, bool named);
  CalendarEntry HallDuty(const WeekRecord &week, int weekIndex, int role, std::uint16_t key);
  CalendarEntry Hosting(const WeekRecord &week, int weekIndex, std::uint16_t key);
  CalendarEntry Meeting(const WeekRecord &week, int weekIndex);
  bool Hosts(const WeekRecord &week, std::uint16_t key) const;

  CalendarEntry AtOurHall(int weekIndex);
  CalendarEntry At(std::uint16_t congregationKey, int weekIndex);
  void SetTime(CalendarEntry &entry, const QString &text) const;
  QString Uid(int weekIndex, const QString &kind);
  QString TalkSummary(int talk) const;
  QString SpeakerText(std::uint16_t key, std::uint16_t congregationKey) const;
  QStringList WeekLines(const WeekRecord &week, int weekIndex) const;

  const CQrDoc &doc;
  CMeetingPlaces places;
  QSet<QString> uids;
};
