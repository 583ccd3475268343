#pragma once

#include "store/Week.h"

#include <QHash>

#include <cstddef>
#include <cstdint>
#include <vector>

class CWeekTable;
class DataDirectory;

// A special event that takes over the local programme of a week
// (special.dat, 144 bytes).
struct SpecialEventRecord {
  std::uint16_t week = 0;  // week index (WeekNumber - 1)
  std::uint16_t flags = 0; // kind (bits 1-3) and keep bits (4-6) as in WeekFlag
  char name[40] = {};      // speaker or event
  char talkTitle[100] = {};

  CWeek Week() const { return CWeek::OfNumber(week + 1); }
  void SetWeek(CWeek to) { week = std::uint16_t(to.Number() - 1); }
};

static_assert(sizeof(SpecialEventRecord) == 144);
static_assert(offsetof(SpecialEventRecord, flags) == 2);
static_assert(offsetof(SpecialEventRecord, name) == 4);
static_assert(offsetof(SpecialEventRecord, talkTitle) == 44);

// The special events, sorted by week. The program adds at most one a
// week, but every event a file holds is kept and saved again; of two events
// of one week the first is the week's event. Putting or deleting an event
// also marks or unmarks its week in the window.
class CEventTable {
public:
  // Loads special.dat; a file out of order is sorted.
  void LoadEvents(const DataDirectory &files);
  // Writes every event, also when there are none. False (reported) when the
  // file cannot be written.
  bool SaveEvents(DataDirectory &files) const;

  // Position + 1 of the week's event, 0 when none.
  int FindEventOfWeek(CWeek week) const;
  // Adds the event, or replaces the one of its week, and gives the week
  // the event's kind and keep bits. Refused (false) for a week outside the
  // window or flags without exactly one kind.
  bool PutEvent(const SpecialEventRecord &event, CWeekTable &weeks);
  // Removes the event at position; its week keeps only its in-use bit,
  // or takes the flags of another event of the week.
  bool DeleteEvent(int position, CWeekTable &weeks);
  // Stable by week.
  void SortEvents();

  const std::vector<SpecialEventRecord> &Events() const { return events; }

private:
  void Reindex();

  std::vector<SpecialEventRecord> events;
  QHash<int, int> positionOfWeek; // week number → position
};
