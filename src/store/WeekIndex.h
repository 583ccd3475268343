#pragma once

#include "store/SlotLists.h"
#include "store/WeekRecord.h"

#include <vector>

// Where each talk, brother, host and congregation occurs in the week window, for
// the questions lists ask row by row. The week table keeps it current on
// every change of a slot.
class CWeekIndex {
public:
  // Talk numbers that can be held; a damaged week's larger number is not
  // entered.
  static constexpr int MaxTalk = 256;

  void Rebuild(const std::vector<WeekRecord> &window);
  // Slot s changes from before to after.
  void Update(int slot, const WeekRecord &before, const WeekRecord &after);

  // The local talk's number.
  const CSlotLists &Talks() const { return talks; }
  // The local talk's speaker.
  const CSlotLists &Speakers() const { return speakers; }
  // The brothers of the outgoing slots.
  const CSlotLists &OutgoingSpeakers() const { return outgoing; }
  // The local speaker's congregation.
  const CSlotLists &Congregations() const { return congregations; }
  // The week's chairman, reader and host.
  const CSlotLists &Chairmen() const { return chairmen; }
  const CSlotLists &Readers() const { return readers; }
  const CSlotLists &Hosts() const { return hosts; }

private:
  void Enter(int slot, const WeekRecord &week, bool add);
  static bool SameKeys(const WeekRecord &a, const WeekRecord &b);

  CSlotLists talks;
  CSlotLists speakers;
  CSlotLists outgoing;
  CSlotLists congregations;
  CSlotLists chairmen;
  CSlotLists readers;
  CSlotLists hosts;
};
