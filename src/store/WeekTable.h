#pragma once

#include "store/Week.h"
#include "store/WeekIndex.h"
#include "store/WeekRecord.h"

#include <cstdint>
#include <vector>

class DataDirectory;

// The programme in memory: a window of 1000 consecutive weeks from
// FirstWeek(). history.dat holds the weeks that carry data. Slot s of the
// window holds week FirstWeek() + s; only the store's index questions see
// slots.
class CWeekTable {
public:
  static constexpr int WindowWeeks = 1000;
  // Weeks CountDutiesAhead looks at.
  static constexpr int DutyWeeksAhead = 55;

  CWeekTable();

  // LoadWeeks: an empty window from first on, then history.dat merged
  // into it.
  void LoadWeeks(const DataDirectory &files, CWeek first);
  // SaveWeeks: every slot that carries data, in week order. False (and
  // reported) when the file cannot be written; the window is kept.
  bool SaveWeeks(DataDirectory &files) const;

  CWeek FirstWeek() const { return first; }
  CWeek LastWeek() const { return first + (WindowWeeks - 1); }
  bool InWindow(CWeek week) const;
  // A copy of the week; a blank record outside the window.
  WeekRecord GetWeek(CWeek week) const;
  // The stored week itself; the week must be in the window.
  const WeekRecord &At(CWeek week) const { return window[std::size_t(SlotOf(week))]; }
  // Stores a week of the window; the record's week number is the week's,
  // and the in-use bit is set once the record differs from a blank week.
  // False for a week outside the window.
  bool StoreWeek(WeekRecord record, CWeek week);

  // The brother's duty in that week (Duty::*), the role skip not counted.
  int AssignmentOf(std::uint16_t speakerKey, CWeek week, int skip) const;
  // Weeks from .. from + 54 in which the brother has a duty.
  int CountDutiesAhead(std::uint16_t speakerKey, CWeek from) const;

  // Adds to flags the cancellation bits (8, 10, 11, 12) for the
  // assignments of the week that an event with these flags takes away; true
  // when any is set.
  bool EventCancellations(CWeek week, std::uint16_t &flags) const;
  // Clears the assignments that the cancellation bits of flags name.
  void ApplyCancellations(CWeek week, std::uint16_t flags);
  // The week takes the kind and keep bits of its event and is in use.
  bool MarkEvent(CWeek week, std::uint16_t eventFlags);
  // The week loses its event bits, keeping only the in-use bit.
  bool UnmarkEvent(CWeek week);

  // Keys given out again must name nothing old: these clear a key from
  // every week of the window and return how many weeks changed. A
  // brother's outgoing assignments go whole, the remaining ones moving up.
  int ClearSpeakerKey(std::uint16_t speakerKey);
  int ClearCongregationKey(std::uint16_t congregationKey);
  int ClearHostKey(std::uint16_t hostKey);
  // The congregation of every local talk the brother gives in the window.
  int SetSpeakerCongregation(std::uint16_t speakerKey, std::uint16_t congregationKey);

  // The window's weeks in order, from FirstWeek().
  const std::vector<WeekRecord> &Slots() const { return window; }
  // Where each talk, brother and congregation occurs in the window, by
  // slot; the index's questions turn weeks into slots and back with these.
  const CWeekIndex &Index() const { return index; }
  int SlotOf(CWeek week) const { return week - first; }
  CWeek WeekOfSlot(int slot) const { return first + slot; }
  // True when the record holds nothing but its week number.
  static bool IsBlank(const WeekRecord &record);

private:
  void ClearWindow(CWeek from);
  // Blank records for the weeks from on; the index is left to the caller.
  void BlankWindow(CWeek from);
  void ReadWeekFile(const DataDirectory &files);
  WeekRecord *Slot(CWeek week);
  // Every change of a talk, speaker or congregation in a slot goes through
  // here, so the index follows it.
  void Put(WeekRecord &slot, const WeekRecord &record);

  std::vector<WeekRecord> window;
  CWeekIndex index;
  CWeek first;
};
