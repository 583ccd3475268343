/*
 * Keeps two kinds of look-up for the speaker index it watches. Name tables map folded "first last"
 * and exact "last, first" names to record numbers, and two 65536-slot arrays map record number and
 * key to positions. Each part is rebuilt on the next question once marked stale. Appends update
 * whatever is built. Overwrites patch the name tables and keep positions unless the key or record
 * number changed. Erasures and moves drop the positions. A name query goes from a table to record
 * numbers, then through the position array to the lowest position.
 */
#include "store/SpeakerLookup.h"

#include <algorithm>

namespace {

// Removes only the first match, which is enough because no two entries share a record number.
void EraseRecord(std::vector<std::uint16_t> &records, std::uint16_t n) {
  const auto it = std::find(records.begin(), records.end(), n);
  if (it != records.end())
    records.erase(it);
}

} // namespace

void CSpeakerLookup::SetLocale(const QLocale &caseLocale) {
  locale = caseLocale;
  // Folded names depend on the locale's case rules, so every table built under the old locale is
  // dropped.
  Invalidate();
}

void CSpeakerLookup::Rebuild() const {
  byFoldedName.clear();
  byDisplayName.clear();
  byFoldedName.reserve(qsizetype(entries.size()));
  byDisplayName.reserve(qsizetype(entries.size()));
  for (int pos = 0; pos < int(entries.size()); ++pos)
    Insert(pos);
  valid = true;
}

void CSpeakerLookup::RebuildPositions() const {
  // Keys and record numbers are 16 bits.
  positionOfRecord.assign(65536, -1);
  firstOfKey.assign(65536, -1);
  for (int pos = 0; pos < int(entries.size()); ++pos)
    Place(pos);
  positionsValid = true;
}

// Positions arrive in increasing order while rebuilding and appending, so
// the first position of a key is the first one seen.
void CSpeakerLookup::Place(int pos) const {
  const SpeakerIndexEntry &entry = entries[std::size_t(pos)];
  positionOfRecord[entry.recordNumber] = pos;
  // A key seen twice keeps the lower position: positions 3 and 7 for key 12 leave 3.
  int &first = firstOfKey[entry.key];
  if (first < 0 || pos < first)
    first = pos;
}

void CSpeakerLookup::Insert(int pos) const {
  const SpeakerIndexEntry &entry = entries[std::size_t(pos)];
  byFoldedName[Fold(SpeakerNameOf(entry, 0))].push_back(entry.recordNumber);
  byDisplayName[SpeakerNameOf(entry, 1)].push_back(entry.recordNumber);
}

void CSpeakerLookup::Remove(const SpeakerIndexEntry &entry) const {
  EraseRecord(byFoldedName[Fold(SpeakerNameOf(entry, 0))], entry.recordNumber);
  EraseRecord(byDisplayName[SpeakerNameOf(entry, 1)], entry.recordNumber);
}

// The name tables and the positions are kept apart: either may be built
// while the other is not.
void CSpeakerLookup::Appended(int pos) {
  if (valid)
    Insert(pos);
  if (positionsValid)
    Place(pos);
}

void CSpeakerLookup::Replaced(int pos, const SpeakerIndexEntry &old) {
  if (valid) {
    Remove(old);
    Insert(pos);
  }
  const SpeakerIndexEntry &entry = entries[std::size_t(pos)];
  // A name change alone leaves positions correct; a new key or record number would leave stale
  // slots in the arrays.
  if (entry.key != old.key || entry.recordNumber != old.recordNumber)
    positionsValid = false;
}

void CSpeakerLookup::Erased(int, const SpeakerIndexEntry &old) {
  if (valid)
    Remove(old);
  // Every entry after pos moved up by one, so every later position held in the arrays is off.
  positionsValid = false;
}

int CSpeakerLookup::FirstOf(const Records &records, int skip) const {
  if (!positionsValid)
    RebuildPositions();
  int first = -1;
  for (std::uint16_t n : records) {
    const int pos = positionOfRecord[n];
    if (pos >= 0 && pos != skip && (first < 0 || pos < first))
      first = pos;
  }
  return first;
}

int CSpeakerLookup::FirstOfKey(int key) const {
  if (key < 0 || key > 65535)
    return -1;
  if (!positionsValid)
    RebuildPositions();
  return firstOfKey[std::size_t(key)];
}

int CSpeakerLookup::FirstByFoldedName(const QString &folded, int skip) const {
  if (!valid)
    Rebuild();
  const auto it = byFoldedName.constFind(folded);
  return it == byFoldedName.cend() ? -1 : FirstOf(*it, skip);
}

int CSpeakerLookup::FirstByDisplayName(const QString &text) const {
  if (!valid)
    Rebuild();
  const auto it = byDisplayName.constFind(text);
  return it == byDisplayName.cend() ? -1 : FirstOf(*it, -1);
}
