#pragma once

#include "store/NameKey.h"
#include "store/Trim.h"

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

// Names sort in the language's collation, case-insensitively (the collator
// is set up that way), on names trimmed at both ends; equal names keep
// their order.

// The collation key of a name.
inline NameKey NameSortKey(const QCollator &collator, const QString &name) {
  return NameCollation::Of(collator).Key(name);
}

template <class Entry, class NameOf>
std::vector<NameKey> NameSortKeys(const std::vector<Entry> &table, const QCollator &collator,
                                  NameOf nameOf) {
  const NameCollation &collation = NameCollation::Of(collator);
  // Ranking the letters costs some thousand of the collator's keys: a
  // short table is keyed by the collator alone.
  if (table.size() >= 256)
    collation.RankLetters();
  std::vector<NameKey> keys;
  keys.reserve(table.size());
  for (const Entry &entry : table)
    keys.push_back(collation.Key(nameOf(entry)));
  return keys;
}

template <class T> void ApplyOrder(std::vector<T> &items, const std::vector<std::size_t> &order) {
  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (std::size_t i : order)
    sorted.push_back(std::move(items[i]));
  items = std::move(sorted);
}

// Sorts a table and its keys (one per entry) together, in O(n log n) key
// comparisons.
template <class Entry> void SortByNameKeys(std::vector<Entry> &table, std::vector<NameKey> &keys) {
  std::vector<std::size_t> order(table.size());
  std::iota(order.begin(), order.end(), std::size_t(0));
  std::stable_sort(order.begin(), order.end(),
                   [&keys](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });
  ApplyOrder(table, order);
  ApplyOrder(keys, order);
}

// Entry i of a table that is otherwise sorted by its keys moves to its
// place, where a stable sort of the whole table would put it; returns that
// place. Only the entries between its old and new place move.
template <class Entry>
std::size_t MoveIntoPlace(std::vector<Entry> &table, std::vector<NameKey> &keys, std::size_t i) {
  const NameKey key = keys[i];
  // Binary search among the other entries: r counts them, skipping i.
  const auto other = [i](std::size_t r) { return r < i ? r : r + 1; };
  const auto firstWhere = [&](auto before) {
    std::size_t lo = 0, hi = table.size() - 1;
    while (lo < hi) {
      const std::size_t mid = lo + (hi - lo) / 2;
      if (before(keys[other(mid)].compare(key)))
        lo = mid + 1;
      else
        hi = mid;
    }
    return lo;
  };
  const std::size_t equalFrom = firstWhere([](int c) { return c < 0; });
  const std::size_t equalTo = firstWhere([](int c) { return c <= 0; });
  const std::size_t target = std::clamp(i, equalFrom, equalTo);
  const auto move = [i, target](auto &items) {
    if (target < i)
      std::rotate(items.begin() + target, items.begin() + i, items.begin() + i + 1);
    else if (target > i)
      std::rotate(items.begin() + i, items.begin() + i + 1, items.begin() + target + 1);
  };
  move(table);
  move(keys);
  return target;
}

// Sorts a table by name, each name's key computed once, so a table of
// 65,535 names sorts in O(n log n) key comparisons.
template <class Entry, class NameOf>
void SortByCollatedName(std::vector<Entry> &table, const QCollator &collator, NameOf nameOf) {
  std::vector<NameKey> keys = NameSortKeys(table, collator, nameOf);
  SortByNameKeys(table, keys);
}
