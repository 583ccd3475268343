#pragma once

#include "store/SpeakerRecords.h"

#include <QHash>

#include <cstdint>
#include <vector>

class CSpeakerTable;

// The brothers of our congregation with their duty roles (outgoing
// speaker, chairman, reader), however many there are. Roles live in the
// brothers' records; this list is rebuilt from them and written back.
class CLocalSpeakerList {
public:
  // Every brother whose congregation is ours (with key 0: every brother
  // without a congregation), in index order, with the roles stored in his
  // record.
  void BuildLocalSpeakers(const CSpeakerTable &speakers, int ourCongregationKey);
  // Writes each entry's roles into its brother's record, finding him by
  // key. Stops at the first write that fails and returns false.
  bool SaveLocalRoles(CSpeakerTable &speakers) const;

  int Count() const { return int(entries.size()); }
  const std::vector<LocalSpeakerEntry> &Entries() const { return entries; }
  bool IsValidEntry(int e) const { return e >= 0 && e < Count(); }

  // Entry + 1, or 0 when the brother has no entry.
  int LocalSpeakerPosition(int key) const;
  void RemoveLocalSpeaker(int e);
  // Role value r (1 outgoing, 2 chairman, 4 reader).
  bool HasRole(int e, int role) const;
  void SetRole(int e, int role, bool on);
  int CountLocalSpeakersWithRole(int role) const;
  // False for a suspended brother and for one without an entry.
  bool IsLocalOutgoingSpeaker(const CSpeakerTable &speakers, int index) const;

  // The index positions after the speaker index was sorted or shrunk.
  void RefreshPositions(const CSpeakerTable &speakers);

private:
  std::vector<LocalSpeakerEntry> entries;
  mutable QHash<std::uint16_t, int> entryOfKey;
  mutable bool entryOfKeyValid = false;
};
