/*
 * Builds the list of our congregation's brothers from the speaker table, each entry holding his
 * key, his index position and his role bits read from his record. Roles are changed in memory
 * through HasRole and SetRole and written back by SaveLocalRoles. LocalSpeakerPosition answers
 * from a key-to-entry hash that is rebuilt lazily after BuildLocalSpeakers or RemoveLocalSpeaker
 * marks it stale. RefreshPositions must follow any sort or shrink of the speaker index, since
 * entries keep index positions.
 */
#include "store/LocalSpeakerList.h"

#include "store/BitHelpers.h"
#include "store/SpeakerTable.h"

#include <cstddef>

namespace {

constexpr std::size_t RecordsReadOneByOne = 256;

} // namespace

void CLocalSpeakerList::BuildLocalSpeakers(const CSpeakerTable &speakers, int ourCongregationKey) {
  entries.clear();
  // The entries are replaced, so the hash is marked stale and rebuilt on the next lookup.
  entryOfKeyValid = false;
  for (int i = 0; i < speakers.Count(); ++i)
    if (speakers.Entry(i).congregationKey == ourCongregationKey)
      entries.push_back({speakers.Entry(i).key, std::uint16_t(i), 0});
  if (entries.empty())
    return;
  SpeakerRecord rec;
  // A congregation's brothers are read one record each; only many of
  // them are worth one read of the whole file, which at start-up has just
  // been read for the index.
  if (entries.size() <= RecordsReadOneByOne) {
    for (LocalSpeakerEntry &local : entries)
      if (speakers.ReadSpeaker(local.speakerIndex, rec) != 0)
        local.roles = rec.localRoles;
    return;
  }
  const QByteArray file = speakers.ReadSpeakerFile();
  for (LocalSpeakerEntry &local : entries)
    if (CSpeakerTable::RecordOf(file, speakers.Entry(local.speakerIndex), rec))
      local.roles = rec.localRoles;
}

bool CLocalSpeakerList::SaveLocalRoles(CSpeakerTable &speakers) const {
  SpeakerRecord rec;
  for (const LocalSpeakerEntry &local : entries) {
    // Finds the brother by key rather than by stored position, so a save still lands on him after
    // the index is reordered.
    const int i = speakers.SpeakerIndexOfKey(local.speakerKey);
    // A record that cannot be read is skipped and does not count as a failure.
    if (!speakers.ReadSpeaker(i, rec))
      continue;
    rec.localRoles = std::uint8_t(local.roles);
    if (!speakers.WriteSpeakerAt(speakers.Entry(i).recordNumber, rec))
      return false;
  }
  return true;
}

int CLocalSpeakerList::LocalSpeakerPosition(int key) const {
  if (!entryOfKeyValid) {
    entryOfKey.clear();
    // Walking backwards lets the lowest entry overwrite later ones, so a duplicate key maps to its
    // first entry.
    for (int e = Count() - 1; e >= 0; --e)
      entryOfKey.insert(entries[std::size_t(e)].speakerKey, e);
    entryOfKeyValid = true;
  }
  // Out-of-range keys would wrap in the 16-bit cast, so they return 0.
  if (key <= 0 || key > 65535)
    return 0;
  const auto it = entryOfKey.constFind(std::uint16_t(key));
  // Adding one keeps 0 free for no entry: entry 0 gives 1.
  return it == entryOfKey.cend() ? 0 : *it + 1;
}

void CLocalSpeakerList::RemoveLocalSpeaker(int e) {
  if (!IsValidEntry(e))
    return;
  entries.erase(entries.begin() + e);
  entryOfKeyValid = false;
}

bool CLocalSpeakerList::HasRole(int e, int role) const {
  return IsValidEntry(e) && role > 0 && role < 16 && TestFlag(entries[std::size_t(e)].roles, role);
}

void CLocalSpeakerList::SetRole(int e, int role, bool on) {
  if (IsValidEntry(e) && role > 0 && role < 16)
    SetFlag(entries[std::size_t(e)].roles, role, on);
}

int CLocalSpeakerList::CountLocalSpeakersWithRole(int role) const {
  int count = 0;
  for (int e = 0; e < Count(); ++e)
    count += HasRole(e, role);
  return count;
}

bool CLocalSpeakerList::IsLocalOutgoingSpeaker(const CSpeakerTable &speakers, int index) const {
  if (!speakers.IsValidIndex(index) || (speakers.Entry(index).flags & SpeakerFlags::Suspended))
    return false;
  // No entry gives position 0, so HasRole gets -1 and rejects it.
  return HasRole(LocalSpeakerPosition(speakers.Entry(index).key) - 1, LocalRole::Outgoing);
}

void CLocalSpeakerList::RefreshPositions(const CSpeakerTable &speakers) {
  for (LocalSpeakerEntry &local : entries) {
    const int i = speakers.SpeakerIndexOfKey(local.speakerKey);
    // An entry whose key is no longer in the index keeps its old position.
    if (speakers.IsValidIndex(i))
      local.speakerIndex = std::uint16_t(i);
  }
}
