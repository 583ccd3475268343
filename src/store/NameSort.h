#pragma once

#include "store/NameKey.h"
#include "store/Trim.h"

#include <QCollator>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// Names sort in the language's collation, case-insensitively (the collator
// is set up that way), on names trimmed at both ends; equal names keep
// their order.

// The key of each entry, keyOf(collation, entry) giving it.
template <class Entry, class KeyOf>
std::vector<NameKey> NameSortKeys(const std::vector<Entry> &table, const QCollator &collator,
                                  KeyOf keyOf) {
  const NameCollation &collation = NameCollation::Of(collator);
  // Ranking the letters costs some thousand of the collator's keys: a
  // short table is keyed by the collator alone.
  if (table.size() >= 256)
    collation.RankLetters();
  std::vector<NameKey> keys;
  keys.reserve(table.size());
  for (const Entry &entry : table)
    keys.push_back(keyOf(collation, entry));
  return keys;
}

// Puts item order[k] at place k, in place: each item moves once, along
// the cycles of the order.
template <class T> void ApplyOrder(std::vector<T> &items, std::vector<std::size_t> order) {
  for (std::size_t start = 0; start < order.size(); ++start) {
    if (order[start] == start)
      continue;
    T held = std::move(items[start]);
    std::size_t at = start;
    while (order[at] != start) {
      const std::size_t from = order[at];
      items[at] = std::move(items[from]);
      order[at] = at;
      at = from;
    }
    items[at] = std::move(held);
    order[at] = at;
  }
}

// Sorts a table and its keys (one per entry) together, in O(n log n) key
// comparisons.
template <class Entry> void SortByNameKeys(std::vector<Entry> &table, std::vector<NameKey> &keys) {
  std::vector<std::size_t> order = NameKey::StableOrder(keys);
  ApplyOrder(table, order);
  ApplyOrder(keys, std::move(order));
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
  std::vector<NameKey> keys =
      NameSortKeys(table, collator, [&nameOf](const NameCollation &collation, const Entry &e) {
        return collation.Key(nameOf(e));
      });
  SortByNameKeys(table, keys);
}

// The order of a table of names in the records' code page, each of at
// most width bytes, from one block of ranks (see NameRanks): setName(ranks,
// i, entry) ranks entry i's name. None for a short table, which is keyed
// by the collator alone, and when a name has a letter without rank.
template <class Entry, class SetName>
std::optional<std::vector<std::size_t>> RankedOrder(const std::vector<Entry> &table,
                                                    const QCollator &collator, std::size_t width,
                                                    SetName setName) {
  if (table.size() < 256)
    return std::nullopt;
  const NameCollation &collation = NameCollation::Of(collator);
  collation.RankLetters();
  if (!collation.HasRanks())
    return std::nullopt;
  NameRanks ranks(collation, table.size(), width);
  for (std::size_t i = 0; i < table.size(); ++i)
    if (!setName(ranks, i, table[i]))
      return std::nullopt;
  return ranks.StableOrder();
}

// Sorts by names in the records' code page: bytesOf(entry) gives its
// name's bytes (RecordText::Bytes of a field of at most width bytes).
template <class Entry, class BytesOf>
void SortByRecordName(std::vector<Entry> &table, const QCollator &collator, std::size_t width,
                      BytesOf bytesOf) {
  if (std::optional<std::vector<std::size_t>> order = RankedOrder(
          table, collator, width, [&bytesOf](NameRanks &ranks, std::size_t i, const Entry &e) {
            return ranks.Set(i, {bytesOf(e)});
          })) {
    ApplyOrder(table, std::move(*order));
    return;
  }
  std::vector<NameKey> keys =
      NameSortKeys(table, collator, [&bytesOf](const NameCollation &collation, const Entry &e) {
        return collation.KeyOfRecordText({bytesOf(e)});
      });
  SortByNameKeys(table, keys);
}
