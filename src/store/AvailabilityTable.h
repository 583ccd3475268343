#pragma once

#include "store/Week.h"
#include "store/WeekCalendar.h"

#include <QHash>

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

class DataDirectory;

// One week in which a brother cannot serve (blackout.dat, 8 bytes).
struct BlackoutRecord {
  std::uint16_t speakerKey = 0; // 0: empty slot
  std::uint16_t week = 0;       // CWeek::Number
  std::uint8_t reserved[4] = {};

  CWeek Week() const { return CWeek::OfNumber(week); }
};

static_assert(sizeof(BlackoutRecord) == 8);
static_assert(offsetof(BlackoutRecord, week) == 2);
static_assert(offsetof(BlackoutRecord, reserved) == 4);

// The brothers' unavailable weeks. Slots keep the order and reuse rules of
// blackout.dat; an index of (brother, week) pairs beside them answers
// IsAvailable, which every row of the week lists asks, in constant time.
class CAvailabilityTable {
public:
  // Weeks UnavailableWeeks lists when no limit is given.
  static constexpr int DefaultWeeks = 55;

  // dirty is the document's availabilityDirty flag.
  explicit CAvailabilityTable(bool &dirty) : dirty(dirty) {}

  // Entries of todayWeek and later; every record of the file is looked at.
  void LoadAvailability(const DataDirectory &files, int todayWeek);
  // Writes blackout.dat when the table changed since it was last written;
  // false (reported) when that failed, the flag staying set.
  bool SaveAvailability(DataDirectory &files);

  // Reuses the first empty or expired slot; false for key 0.
  bool AddUnavailable(std::uint16_t speakerKey, CWeek week);
  void RemoveUnavailable(std::uint16_t speakerKey, CWeek week);
  bool IsAvailable(std::uint16_t speakerKey, CWeek week) const;
  // His weeks in table order, at most max of them (0: DefaultWeeks).
  std::vector<CWeek> UnavailableWeeks(std::uint16_t speakerKey, int max = 0) const;

  // Takes every entry of the brother out of memory and out of
  // blackout.dat, so that his key, when given out again, starts free.
  // False (reported) when the file could not be written.
  bool RemoveSpeaker(DataDirectory &files, std::uint16_t speakerKey);

  // availabilityCount slots, empty ones included.
  const std::vector<BlackoutRecord> &Slots() const { return entries; }

private:
  static std::uint32_t Pair(std::uint16_t speakerKey, CWeek week) {
    return std::uint32_t(speakerKey) << 16 | week.Stored();
  }
  void Put(std::size_t slot, const BlackoutRecord &record);
  void Clear(std::size_t slot);
  bool Expired(const BlackoutRecord &record) const;

  std::vector<BlackoutRecord> entries;
  QHash<std::uint32_t, int> unavailable; // pair → number of slots holding it
  // Slots an addition may take (empty or expired), so that adding does
  // not walk the whole table each time.
  std::set<std::size_t> reusable;
  int todayWeek = 0;
  bool &dirty;
};
