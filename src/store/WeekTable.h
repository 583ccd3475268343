#pragma once

#include "store/WeekIndex.h"
#include "store/WeekRecord.h"

#include <cstdint>
#include <vector>

class DataDirectory;

// The programme in memory: a window of 1000 consecutive weeks, slot s
// holding the week with WeekNumber windowFirst + 1 + s (week index
// windowFirst + s). history.dat holds the slots that carry data.
class CWeekTable {
public:
  static constexpr int WindowWeeks = 1000;
  // Weeks CountDutiesAhead looks at.
  static constexpr int DutyWeeksAhead = 55;

  CWeekTable();

  // LoadWeeks: an empty window placed at windowFirst, then history.dat
  // merged into it.
  void LoadWeeks(const DataDirectory &files, std::uint16_t windowFirst);
  // SaveWeeks: every slot that carries data, in week order. False (and
  // reported) when the file cannot be written; the window is kept.
  bool SaveWeeks(DataDirectory &files) const;

  std::uint16_t WindowFirst() const { return windowFirst; }
  bool InWindow(int weekIndex) const;
  // A copy of the week's slot; a blank record outside the window.
  WeekRecord GetWeek(int weekIndex) const;
  // Stores a week of the window; the week number is the slot's, and the
  // in-use bit is set once the record differs from a blank week. False for
  // an index outside the window.
  bool StoreWeek(WeekRecord record, int weekIndex);

  // The brother's duty in that week (Duty::*), the role skip not counted.
  int AssignmentOf(std::uint16_t speakerKey, int weekIndex, int skip) const;
  // Week indices fromWeekIndex .. + 54 in which the brother has a duty.
  int CountDutiesAhead(std::uint16_t speakerKey, int fromWeekIndex) const;

  // Adds to flags the cancellation bits (8, 10, 11, 12) for the
  // assignments of the week that an event with these flags takes away; true
  // when any is set.
  bool EventCancellations(int weekIndex, std::uint16_t &flags) const;
  // Clears the assignments that the cancellation bits of flags name.
  void ApplyCancellations(int weekIndex, std::uint16_t flags);
  // The week takes the kind and keep bits of its event and is in use.
  bool MarkEvent(int weekIndex, std::uint16_t eventFlags);
  // The week loses its event bits, keeping only the in-use bit.
  bool UnmarkEvent(int weekIndex);

  // Keys given out again must name nothing old: these clear a key from
  // every week of the window and return how many weeks changed. A
  // brother's outgoing assignments go whole, the remaining ones moving up.
  int ClearSpeakerKey(std::uint16_t speakerKey);
  int ClearCongregationKey(std::uint16_t congregationKey);
  int ClearHostKey(std::uint16_t hostKey);
  // The congregation of every local talk the brother gives in the window.
  int SetSpeakerCongregation(std::uint16_t speakerKey, std::uint16_t congregationKey);

  const std::vector<WeekRecord> &Slots() const { return window; }
  // Where each talk, brother and congregation occurs in the window.
  const CWeekIndex &Index() const { return index; }
  // True when the record holds nothing but its week number.
  static bool IsBlank(const WeekRecord &record);

private:
  void ClearWindow(std::uint16_t first);
  // Blank records for the weeks from first + 1 on; the index is left to
  // the caller.
  void BlankWindow(std::uint16_t first);
  void ReadWeekFile(const DataDirectory &files);
  WeekRecord *Slot(int weekIndex);
  // Every change of a talk, speaker or congregation in a slot goes through
  // here, so the index follows it.
  void Put(WeekRecord &slot, const WeekRecord &record);

  std::vector<WeekRecord> window;
  CWeekIndex index;
  std::uint16_t windowFirst = 0;
};
