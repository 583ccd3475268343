/*
 * Groups the speaker index's talk sets by congregation key with a counting sort, then counts how
 * many sets of one congregation hold a talk.
 */
#include "store/CongregationTalks.h"

#include "store/SpeakerTable.h"

void CCongregationTalks::Refresh() const {
  if (builtFrom == speakers.Revision())
    return;
  const std::vector<SpeakerIndexEntry> &entries = speakers.Entries();
  // One slot per 16-bit key plus an end mark; for example, keys 3, 3, 5 give first[3]=0,
  // first[4]=2, first[6]=3.
  first.assign(65537, 0);
  for (const SpeakerIndexEntry &entry : entries)
    ++first[std::size_t(entry.congregationKey) + 1];
  for (std::size_t k = 1; k < first.size(); ++k)
    first[k] += first[k - 1];
  std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
  sets.resize(entries.size());
  for (const SpeakerIndexEntry &entry : entries)
    sets[next[entry.congregationKey]++] = entry.talks;
  builtFrom = speakers.Revision();
}

int CCongregationTalks::Count(std::uint16_t congregationKey, int talk) const {
  Refresh();
  int count = 0;
  for (std::uint32_t s = first[congregationKey]; s < first[congregationKey + 1u]; ++s)
    count += talk == 0 ? sets[s].Any() : sets[s].Has(talk);
  return count;
}
