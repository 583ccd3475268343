#pragma once

#include "store/Trim.h"

#include <QCollator>
#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

// Sorts a table by name in the language's collation, case-insensitively
// (the collator is set up that way), on names trimmed at both ends. Equal
// names keep their order. Each name's collation key is computed once, so a
// table of 65,535 names sorts in O(n log n) key comparisons.
template <class Entry, class NameOf>
void SortByCollatedName(std::vector<Entry> &table, const QCollator &collator, NameOf nameOf) {
  std::vector<QCollatorSortKey> keys;
  keys.reserve(table.size());
  for (const Entry &entry : table)
    keys.push_back(collator.sortKey(TrimBoth(nameOf(entry))));
  std::vector<std::size_t> order(table.size());
  std::iota(order.begin(), order.end(), std::size_t(0));
  std::stable_sort(order.begin(), order.end(),
                   [&keys](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });
  std::vector<Entry> sorted;
  sorted.reserve(table.size());
  for (std::size_t i : order)
    sorted.push_back(std::move(table[i]));
  table = std::move(sorted);
}
