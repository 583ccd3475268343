#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// Position of a 16-bit key in a table, answered in constant time. Built
// from the table after every change of order or keys; when keys repeat,
// the first position holding the key wins, as a scan from the start would.
class KeyPositionIndex {
public:
  KeyPositionIndex() : positions(65536, 0) {}

  template <class Table, class KeyOf> void Rebuild(const Table &table, KeyOf keyOf) {
    std::fill(positions.begin(), positions.end(), 0);
    for (std::size_t pos = table.size(); pos-- > 0;)
      positions[keyOf(table[pos])] = std::uint32_t(pos + 1);
  }

  // An entry appended at pos; an earlier holder of the key keeps it.
  void Append(std::uint16_t key, std::size_t pos) {
    if (!positions[key])
      positions[key] = std::uint32_t(pos + 1);
  }

  // Position + 1, or 0 when no entry holds the key.
  std::uint32_t Find(std::uint16_t key) const { return positions[key]; }
  bool Contains(std::uint16_t key) const { return positions[key] != 0; }

private:
  std::vector<std::uint32_t> positions;
};
