#include "store/SpeakerLookup.h"

#include <algorithm>

namespace {

void InsertSorted(std::vector<int> &positions, int pos) {
  positions.insert(std::lower_bound(positions.begin(), positions.end(), pos), pos);
}

void EraseSorted(std::vector<int> &positions, int pos) {
  const auto it = std::lower_bound(positions.begin(), positions.end(), pos);
  if (it != positions.end() && *it == pos)
    positions.erase(it);
}

} // namespace

void CSpeakerLookup::SetLocale(const QLocale &caseLocale) {
  locale = caseLocale;
  valid = false;
}

void CSpeakerLookup::Rebuild() const {
  std::size_t highest = 0;
  for (const SpeakerIndexEntry &entry : entries)
    highest = std::max<std::size_t>(highest, entry.key);
  firstOfKey.assign(entries.empty() ? 0 : highest + 1, -1);
  byFoldedName.clear();
  byDisplayName.clear();
  byFoldedName.reserve(qsizetype(entries.size()));
  byDisplayName.reserve(qsizetype(entries.size()));
  for (int pos = 0; pos < int(entries.size()); ++pos)
    Insert(pos);
  valid = true;
}

// Positions arrive in increasing order while rebuilding and appending, so
// the first position of a key is the first one seen.
void CSpeakerLookup::Insert(int pos) const {
  const SpeakerIndexEntry &entry = entries[std::size_t(pos)];
  if (entry.key >= firstOfKey.size())
    firstOfKey.resize(std::size_t(entry.key) + 1, -1);
  int &first = firstOfKey[entry.key];
  if (first < 0 || pos < first)
    first = pos;
  InsertSorted(byFoldedName[Fold(SpeakerNameOf(entry, 0))], pos);
  InsertSorted(byDisplayName[SpeakerNameOf(entry, 1)], pos);
}

void CSpeakerLookup::Remove(int pos, const SpeakerIndexEntry &entry) const {
  EraseSorted(byFoldedName[Fold(SpeakerNameOf(entry, 0))], pos);
  EraseSorted(byDisplayName[SpeakerNameOf(entry, 1)], pos);
  if (firstOfKey[entry.key] == pos) {
    // Another position may hold the same key (a damaged file); find it.
    firstOfKey[entry.key] = -1;
    for (int other = 0; other < int(entries.size()); ++other)
      if (other != pos && entries[std::size_t(other)].key == entry.key) {
        firstOfKey[entry.key] = other;
        break;
      }
  }
}

void CSpeakerLookup::Appended(int pos) {
  if (valid)
    Insert(pos);
}

void CSpeakerLookup::Replaced(int pos, const SpeakerIndexEntry &old) {
  if (!valid)
    return;
  Remove(pos, old);
  Insert(pos);
}

int CSpeakerLookup::FirstOfKey(int key) const {
  if (key < 0 || key > 65535)
    return -1;
  if (!valid)
    Rebuild();
  return std::size_t(key) < firstOfKey.size() ? firstOfKey[std::size_t(key)] : -1;
}

int CSpeakerLookup::FirstByFoldedName(const QString &folded, int skip) const {
  if (!valid)
    Rebuild();
  const auto it = byFoldedName.constFind(folded);
  if (it == byFoldedName.cend())
    return -1;
  for (int pos : *it)
    if (pos != skip)
      return pos;
  return -1;
}

int CSpeakerLookup::FirstByDisplayName(const QString &text) const {
  if (!valid)
    Rebuild();
  const auto it = byDisplayName.constFind(text);
  return it == byDisplayName.cend() || it->empty() ? -1 : it->front();
}
