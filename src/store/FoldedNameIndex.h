#pragma once

#include <QHash>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

// The keys of a table's entries by folded name (see NameMatch.h), so that a
// duplicate check looks up one name instead of folding every name of the
// table. The table tells it of every entry set or taken out while it is
// built, and drops it when it reloads.
class FoldedNameIndex {
public:
  using Keys = std::vector<std::uint16_t>;

  bool IsBuilt() const { return built; }
  void Drop() {
    built = false;
    byName.clear();
  }
  void MarkBuilt() { built = true; }

  void Add(const QString &folded, std::uint16_t key) {
    if (built)
      byName[folded].push_back(key);
  }
  void Remove(const QString &folded, std::uint16_t key) {
    if (!built)
      return;
    const auto it = byName.find(folded);
    if (it == byName.end())
      return;
    const auto found = std::find(it->begin(), it->end(), key);
    if (found != it->end())
      it->erase(found);
  }
  // nullptr when no entry has the name.
  const Keys *Find(const QString &folded) const {
    const auto it = byName.constFind(folded);
    return it == byName.cend() ? nullptr : &*it;
  }

private:
  bool built = false;
  QHash<QString, Keys> byName;
};
