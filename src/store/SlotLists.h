#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

// For each key (a talk number, a brother's or a congregation's key) the
// slots of the week window in which it occurs, kept in increasing order, so
// that "the latest week up to a bound" is one binary search. Key 0 stands
// for nobody and is never entered.
class CSlotLists {
public:
  void Clear() { lists.clear(); }
  // A slot is entered once however often it is added.
  void Add(std::uint16_t key, int slot);
  void Remove(std::uint16_t key, int slot);

  // The highest slot from low to high (both included) holding key; -1 when
  // none.
  int Latest(std::uint16_t key, int low, int high) const;
  // How many slots from low to high (both included) hold key.
  int Count(std::uint16_t key, int low, int high) const;
  // The slots holding key, in increasing order.
  const std::vector<std::uint16_t> &SlotsOf(std::uint16_t key) const;

private:
  std::unordered_map<std::uint16_t, std::vector<std::uint16_t>> lists;
};
