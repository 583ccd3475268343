#pragma once

#include "store/TalkSet.h"

#include <cstdint>
#include <vector>

class CSpeakerTable;

// The talk sets of the brothers of each congregation side by side, so that
// "how many brothers of this congregation can give talk n" looks only at
// that congregation's brothers. Built from the speaker index when first
// asked after a change of it.
class CCongregationTalks {
public:
  explicit CCongregationTalks(const CSpeakerTable &speakers) : speakers(speakers) {}

  // Brothers of the congregation who hold the talk; talk 0: who hold any.
  int Count(std::uint16_t congregationKey, int talk) const;

private:
  void Refresh() const;

  const CSpeakerTable &speakers;
  // The sets of congregation key k are sets[first[k]] .. sets[first[k + 1] - 1].
  mutable std::vector<std::uint32_t> first;
  mutable std::vector<TalkSet> sets;
  mutable std::uint64_t builtFrom = 0;
};
