#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// Position of a 16-bit key in a table, answered in constant time. Built
// from the table after every change of order or keys; when keys repeat,
// the first position holding the key wins, as a scan from the start would.
// It holds a slot for every key up to the highest one the table names, so
// a table of ten keys costs ten slots, not 65,536.
class KeyPositionIndex {
public:
  template <class Table, class KeyOf> void Rebuild(const Table &table, KeyOf keyOf) {
    std::size_t highest = 0;
    for (const auto &row : table)
      highest = std::max<std::size_t>(highest, keyOf(row));
    positions.assign(table.size() ? highest + 1 : 0, 0);
    for (std::size_t pos = table.size(); pos-- > 0;)
      positions[keyOf(table[pos])] = std::uint32_t(pos + 1);
  }

  // An entry appended at pos; an earlier holder of the key keeps it.
  void Append(std::uint16_t key, std::size_t pos) {
    if (key >= positions.size())
      positions.resize(std::size_t(key) + 1, 0);
    if (!positions[key])
      positions[key] = std::uint32_t(pos + 1);
  }

  // Room for keys up to this number without growing again, for a table
  // about to be filled.
  void Reserve(std::size_t keys) { positions.reserve(keys); }

  // Position + 1, or 0 when no entry holds the key.
  std::uint32_t Find(std::uint16_t key) const {
    return key < positions.size() ? positions[key] : 0;
  }
  bool Contains(std::uint16_t key) const { return Find(key) != 0; }

private:
  std::vector<std::uint32_t> positions;
};
