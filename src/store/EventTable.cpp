/*
 * Keeps the special events in a vector sorted stably by week, plus a hash from week number to the
 * first position holding that week, rebuilt after every change of order. Loading caps the record
 * count and sorts. Putting replaces the week's first event in place or appends and re-sorts.
 * Deleting erases one position and lets a remaining event of that week set the week's flags, else
 * unmarks the week.
 */
#include "store/EventTable.h"

#include "store/DataDirectory.h"
#include "store/DataFiles.h"
#include "store/WeekTable.h"

#include <algorithm>
#include <bit>

namespace {

// 16-bit week indices: a file of more events than weeks is not ours.
constexpr std::size_t MaxEvents = 65536;

} // namespace

void CEventTable::LoadEvents(const DataDirectory &files) {
  LoadRecords(files, DataFile::Events, events, MaxEvents);
  SortEvents();
}

bool CEventTable::SaveEvents(DataDirectory &files) const {
  return SaveRecords(files, DataFile::Events, events, events.size());
}

void CEventTable::Reindex() {
  positionOfWeek.clear();
  // Walking from the back means the lowest position of a week is inserted last and wins: events of
  // week 50 at 3 and 4 insert 4, then 3, so the week maps to 3.
  for (int p = int(events.size()) - 1; p >= 0; --p)
    positionOfWeek.insert(events[p].Week().Number(), p);
}

int CEventTable::FindEventOfWeek(CWeek week) const {
  const auto it = positionOfWeek.constFind(week.Number());
  // Adding 1 keeps 0 free for "none", so an event at position 0 gives 1.
  return it == positionOfWeek.constEnd() ? 0 : *it + 1;
}

bool CEventTable::PutEvent(const SpecialEventRecord &event, CWeekTable &weeks) {
  // A popcount other than 1 refuses both flags without a kind (0) and flags with two kinds (2).
  if (!weeks.InWindow(event.Week()) ||
      std::popcount(unsigned(event.flags & WeekFlag::EventKindBits)) != 1)
    return false;
  SpecialEventRecord stored = event;
  stored.flags &= WeekFlag::EventBits; // cancellation marks are never stored
  // The replaced event has the same week, so the order holds and no re-sort is needed.
  if (const int found = FindEventOfWeek(event.Week())) {
    events[found - 1] = stored;
  } else {
    events.push_back(stored);
    // The append may break the week order, and sorting also rebuilds the index.
    SortEvents();
  }
  weeks.MarkEvent(event.Week(), stored.flags);
  return true;
}

bool CEventTable::DeleteEvent(int position, CWeekTable &weeks) {
  if (position < 0 || position >= int(events.size()))
    return false;
  const CWeek week = events[position].Week();
  events.erase(events.begin() + position);
  // The erase shifted every later position, so the index must be rebuilt before the lookup below.
  Reindex();
  // A file may hold a second event of the week; it takes the week over.
  if (const int next = FindEventOfWeek(week))
    weeks.MarkEvent(week, events[next - 1].flags);
  else
    weeks.UnmarkEvent(week);
  return true;
}

void CEventTable::SortEvents() {
  // Stable sort keeps the file order among events of one week, so the first of them stays the
  // week's event.
  std::stable_sort(events.begin(), events.end(),
                   [](const auto &a, const auto &b) { return a.week < b.week; });
  Reindex();
}
