/*
 * Maintains a sorted slot vector per key in a hash map and answers range questions with binary
 * searches. Add and Remove keep each vector sorted and free of duplicates. Remove drops a key
 * whose vector empties, so an absent key and an empty list look the same through SlotsOf.
 */
#include "store/SlotLists.h"

#include <algorithm>

void CSlotLists::Add(std::uint16_t key, int slot) {
  if (key == 0)
    return;
  std::vector<std::uint16_t> &keySlots = lists[key];
  const auto at = std::ranges::lower_bound(keySlots, std::uint16_t(slot));
  if (at == keySlots.end() || *at != slot)
    keySlots.insert(at, std::uint16_t(slot));
}

void CSlotLists::Remove(std::uint16_t key, int slot) {
  const auto found = lists.find(key);
  if (found == lists.end())
    return;
  std::vector<std::uint16_t> &keySlots = found->second;
  const auto at = std::ranges::lower_bound(keySlots, std::uint16_t(slot));
  if (at != keySlots.end() && *at == slot)
    keySlots.erase(at);
  if (keySlots.empty())
    lists.erase(found);
}

const std::vector<std::uint16_t> &CSlotLists::SlotsOf(std::uint16_t key) const {
  static const std::vector<std::uint16_t> none;
  const auto found = lists.find(key);
  return found == lists.end() ? none : found->second;
}

int CSlotLists::Latest(std::uint16_t key, int low, int high) const {
  // A negative high can hold no slot.
  if (key == 0 || high < low || high < 0)
    return -1;
  const std::vector<std::uint16_t> &keySlots = SlotsOf(key);
  // With slots {3, 8, 12}, low 5 and high 10, past lands on 12, and the slot before it, 8, is at
  // least 5, so 8 is returned. With low 9 the result is -1.
  const auto past = std::upper_bound(keySlots.begin(), keySlots.end(), high,
                                     [](int bound, std::uint16_t slot) { return bound < slot; });
  if (past == keySlots.begin() || int(*(past - 1)) < low)
    return -1;
  return *(past - 1);
}

int CSlotLists::Count(std::uint16_t key, int low, int high) const {
  if (key == 0 || high < low)
    return 0;
  const std::vector<std::uint16_t> &keySlots = SlotsOf(key);
  // With slots {3, 8, 12} and the range 4 to 12, from lands on 8 and past is the end, giving 2.
  const auto from = std::lower_bound(keySlots.begin(), keySlots.end(), low,
                                     [](std::uint16_t slot, int bound) { return slot < bound; });
  const auto past = std::upper_bound(keySlots.begin(), keySlots.end(), high,
                                     [](int bound, std::uint16_t slot) { return bound < slot; });
  return past > from ? int(past - from) : 0;
}
