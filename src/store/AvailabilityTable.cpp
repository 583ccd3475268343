/*
 * Holds blackout slots in memory in file order, plus a count of slots per (speaker, week) pair and
 * a set of reusable slots. Put and Clear are the only steps that change slots, and they keep both
 * in step with entries. Loading drops empty and past records, and saving writes the occupied slots
 * while the dirty flag is set. RemoveSpeaker also rewrites the file directly, so weeks memory
 * never loaded are removed too.
 */
#include "store/AvailabilityTable.h"

#include "store/DataDirectory.h"
#include "store/DataFiles.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// As many records as one read of the file can hold.
constexpr std::size_t MaxRecords =
    std::size_t(std::numeric_limits<std::int32_t>::max()) / sizeof(BlackoutRecord);

} // namespace

void CAvailabilityTable::LoadAvailability(const DataDirectory &files, int today) {
  // Put reads todayWeek through Expired, so it is set before any record is put.
  todayWeek = today;
  entries.clear();
  unavailable.clear();
  reusable.clear();
  std::vector<BlackoutRecord> file;
  LoadRecords(files, DataFile::Availability, file, MaxRecords);
  // Records before today and empty ones are dropped, and survivors are appended, so the slots
  // close up in file order.
  for (const BlackoutRecord &record : file)
    if (record.speakerKey != 0 && record.week >= todayWeek)
      Put(entries.size(), record);
}

bool CAvailabilityTable::SaveAvailability(DataDirectory &files) {
  if (entries.empty() || !dirty)
    return true;
  std::vector<BlackoutRecord> kept;
  // Cleared slots are not written, so the saved file is compacted.
  std::ranges::copy_if(entries, std::back_inserter(kept),
                       [](const BlackoutRecord &r) { return r.speakerKey != 0; });
  if (!SaveRecords(files, DataFile::Availability, kept, kept.size()))
    return false;
  dirty = false;
  return true;
}

void CAvailabilityTable::Put(std::size_t slot, const BlackoutRecord &record) {
  if (slot == entries.size())
    entries.push_back({});
  else if (entries[slot].speakerKey != 0)
    Clear(slot);
  entries[slot] = record;
  // Counted, not flagged: a pair held by two slots stays unavailable until both are cleared.
  ++unavailable[Pair(record.speakerKey, record.Week())];
  // An expired record still counts as unavailable but may be overwritten by the next addition.
  if (Expired(record))
    reusable.insert(slot);
  else
    reusable.erase(slot);
}

void CAvailabilityTable::Clear(std::size_t slot) {
  BlackoutRecord &record = entries[slot];
  const auto it = unavailable.find(Pair(record.speakerKey, record.Week()));
  if (it != unavailable.end() && --*it == 0)
    unavailable.erase(it);
  record = BlackoutRecord{};
  reusable.insert(slot);
}

bool CAvailabilityTable::Expired(const BlackoutRecord &record) const {
  // A record is expired when its week is before last week: with todayWeek 100, week 98 is expired
  // and week 99 is not.
  return record.week < todayWeek - 1;
}

bool CAvailabilityTable::AddUnavailable(std::uint16_t key, CWeek week) {
  if (key == 0)
    return false;
  dirty = true;
  // The first slot that is empty or expired, unless the pair stands
  // before it (or in it).
  const std::size_t slot = reusable.empty() ? entries.size() : *reusable.begin();
  // Only slots up to the chosen one are searched. A copy of the pair found only after that slot is
  // added again, and its count becomes two.
  if (unavailable.contains(Pair(key, week)))
    for (std::size_t s = 0; s <= slot && s < entries.size(); ++s)
      if (entries[s].speakerKey == key && entries[s].week == week.Stored())
        return true;
  BlackoutRecord record;
  record.speakerKey = key;
  record.week = week.Stored();
  Put(slot, record);
  return true;
}

void CAvailabilityTable::RemoveUnavailable(std::uint16_t key, CWeek week) {
  dirty = true;
  if (!unavailable.contains(Pair(key, week)))
    return;
  // Every slot holding the pair is cleared, which brings its count to zero.
  for (std::size_t slot = 0; slot < entries.size(); ++slot)
    if (entries[slot].speakerKey == key && entries[slot].week == week.Stored())
      Clear(slot);
}

bool CAvailabilityTable::IsAvailable(std::uint16_t key, CWeek week) const {
  // Key 0 is always available.
  return key == 0 || !unavailable.contains(Pair(key, week));
}

std::vector<CWeek> CAvailabilityTable::UnavailableWeeks(std::uint16_t key, int max) const {
  // A max of zero or less means DefaultWeeks.
  const std::size_t limit = std::size_t(max > 0 ? max : DefaultWeeks);
  std::vector<CWeek> weeks;
  for (const BlackoutRecord &r : entries) {
    if (weeks.size() >= limit)
      break;
    // Key 0 lists nothing, even though empty slots carry key 0.
    if (key != 0 && r.speakerKey == key)
      weeks.push_back(CWeek::OfNumber(r.week));
  }
  return weeks;
}

bool CAvailabilityTable::RemoveSpeaker(DataDirectory &files, std::uint16_t key) {
  if (key == 0)
    return true;
  for (std::size_t slot = 0; slot < entries.size(); ++slot)
    if (entries[slot].speakerKey == key)
      Clear(slot);
  // The file may still hold past weeks of his that memory never loaded.
  std::vector<BlackoutRecord> file;
  // The whole file is read, past records included, and its record count is kept so that the
  // rewrite has the same length.
  const std::size_t count =
      LoadRecords(files, DataFile::Availability, file,
                  files.FileLength(DataFile::Availability) / sizeof(BlackoutRecord));
  bool found = false;
  for (BlackoutRecord &record : file)
    if (record.speakerKey == key) {
      // Blanking in place keeps every other record at its position.
      record = BlackoutRecord{};
      found = true;
    }
  // When nothing of his is in the file, the file is not written and the call succeeds.
  if (!found || SaveRecords(files, DataFile::Availability, file, count))
    return true;
  dirty = true; // memory no longer matches the file; the next save retries
  return false;
}
