#pragma once

#include "store/SpeakerRecords.h"

#include <QHash>
#include <QLocale>
#include <QString>

#include <vector>

// Constant-time answers to the questions lists ask per row of the speaker
// index: the first position holding a key, the first position whose
// "first last" name equals a name ignoring case, and the first position
// whose "last, first" name is exactly a text. Built on demand from the
// index it watches; the table tells it what changed.
class CSpeakerLookup {
public:
  explicit CSpeakerLookup(const std::vector<SpeakerIndexEntry> &entries) : entries(entries) {}

  // The locale whose case rules decide which names are equal.
  void SetLocale(const QLocale &caseLocale);
  QString Fold(const QString &name) const { return locale.toLower(name); }

  // Positions moved or many entries changed.
  void Invalidate() { valid = false; }
  // Entry pos was appended at the end of the index.
  void Appended(int pos);
  // Entry pos was overwritten; old is what it held before.
  void Replaced(int pos, const SpeakerIndexEntry &old);

  // -1 when none.
  int FirstOfKey(int key) const;
  int FirstByFoldedName(const QString &folded, int skip) const;
  int FirstByDisplayName(const QString &text) const;

private:
  using Positions = std::vector<int>;
  void Rebuild() const;
  void Insert(int pos) const;
  void Remove(int pos, const SpeakerIndexEntry &entry) const;

  const std::vector<SpeakerIndexEntry> &entries;
  QLocale locale{QLocale::c()};
  mutable bool valid = false;
  mutable std::vector<int> firstOfKey;             // up to the highest key, -1 = none
  mutable QHash<QString, Positions> byFoldedName;  // ascending positions
  mutable QHash<QString, Positions> byDisplayName; // ascending positions
};
