#pragma once

#include "store/SpeakerRecords.h"

#include <QHash>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <vector>

// Constant-time answers to the questions lists ask per row of the speaker
// index: the first position holding a key, the first position whose
// "first last" name equals a name ignoring case, and the first position
// whose "last, first" name is exactly a text. The name tables hold record
// numbers, which no two entries share; two arrays indexed by record number
// and by key give positions. When entries only move (a sort, one brother
// put in his place, a removal) only those arrays are built again, in one
// pass without any text work. Built on demand from the index it watches,
// the name tables only when a name is asked for (a look-up by key, which
// the first screen makes, needs no text work at all); the table tells it
// what changed.
class CSpeakerLookup {
public:
  explicit CSpeakerLookup(const std::vector<SpeakerIndexEntry> &entries) : entries(entries) {}

  // The locale whose case rules decide which names are equal.
  void SetLocale(const QLocale &caseLocale);
  QString Fold(const QString &name) const { return locale.toLower(name); }

  // Everything may have changed.
  void Invalidate() { valid = positionsValid = false; }
  // Entry pos was appended at the end of the index.
  void Appended(int pos);
  // Entry pos was overwritten; old is what it held before.
  void Replaced(int pos, const SpeakerIndexEntry &old);
  // Entry pos, which held old, was taken out; the entries after it moved up.
  void Erased(int pos, const SpeakerIndexEntry &old);
  // Entries changed places.
  void Moved() { positionsValid = false; }

  // -1 when none.
  int FirstOfKey(int key) const;
  int FirstByFoldedName(const QString &folded, int skip) const;
  int FirstByDisplayName(const QString &text) const;

private:
  using Records = std::vector<std::uint16_t>;
  void Rebuild() const;
  void RebuildPositions() const;
  void Insert(int pos) const;
  void Place(int pos) const;
  void Remove(const SpeakerIndexEntry &entry) const;
  int FirstOf(const Records &records, int skip) const;

  const std::vector<SpeakerIndexEntry> &entries;
  QLocale locale{QLocale::c()};
  mutable bool valid = false;
  mutable bool positionsValid = false;
  mutable std::vector<int> positionOfRecord; // -1 = no entry
  mutable std::vector<int> firstOfKey;       // -1 = no entry
  mutable QHash<QString, Records> byFoldedName;
  mutable QHash<QString, Records> byDisplayName;
};
