#pragma once

#include "store/DataDirectory.h"
#include "store/KeyPositionIndex.h"
#include "store/NameMatch.h"
#include "store/NameSort.h"
#include "store/Prompter.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <QCollator>
#include <QString>

#include <cstdint>
#include <vector>

// What sets one small table of named, keyed records apart from another.
struct NamedKeyRules {
  int fileId = 0;
  std::uint16_t firstKey = 0;
  std::uint16_t lastKey = 0;
  // A leading "~" marks the record and is not part of the name in the
  // duplicate check.
  bool markedNames = false;
  // Shown when every key from firstKey to lastKey is taken.
  QString fullMessage;
};

// A table of records with a text name and a 16-bit key, kept sorted by
// name and written whole: the common part of circuits, hosts and topics.
// Positions outside the table give empty answers.
template <class Record> class CNamedKeyTable {
public:
  CNamedKeyTable(DataDirectory &files, const QCollator &collator, NamedKeyRules rules)
      : files(files), collator(collator), rules(std::move(rules)) {}

  int Count() const { return int(records.size()); }
  const std::vector<Record> &Records() const { return records; }
  const Record *At(int pos) const {
    return pos >= 0 && pos < Count() ? &records[std::size_t(pos)] : nullptr;
  }

protected:
  // Whole records of the file in file order; false when there is no file.
  bool LoadFile() {
    const bool exists = files.Exists(rules.fileId);
    // No 16-bit key names more records than this.
    LoadRecords(files, rules.fileId, records, 65536);
    RebuildKeys();
    return exists;
  }

  void Assign(std::vector<Record> table) {
    records = std::move(table);
    RebuildKeys();
  }

  // An emptied table leaves the file as it was.
  bool SaveFile() {
    return records.empty() || SaveRecords(files, rules.fileId, records, records.size());
  }

  QString StoredName(int pos) const {
    const Record *rec = At(pos);
    return rec ? RecordText::Read(rec->name) : QString();
  }

  QString ComparedName(const QString &name) const {
    return rules.markedNames && name.startsWith(u'~') ? name.mid(1) : name;
  }

  // 0 when no other record has the name (ignoring case); otherwise the
  // message naming the existing record is shown and its position + 1
  // returned.
  int FindByName(const QString &name, bool addMode, int skip) const {
    const QLocale locale = collator.locale();
    const QString wanted = FoldedName(locale, ComparedName(name));
    for (int pos = 0; pos < Count(); ++pos) {
      if (!addMode && pos == skip)
        continue;
      const QString existing = ComparedName(StoredName(pos));
      if (FoldedName(locale, existing) != wanted)
        continue;
      files.Prompts().ShowMessage(existing + u' ' + LoadText(TextId::DuplicateNameExists) +
                                  QStringLiteral("\n\n"));
      return pos + 1;
    }
    return 0;
  }

  // Appends rec under the lowest free key and sorts. The key, or 0 when
  // the name is taken or every key is in use.
  std::uint16_t Add(Record rec) {
    if (FindByName(RecordText::Read(rec.name), true, -1) != 0)
      return 0;
    std::uint32_t key = rules.firstKey;
    while (key <= rules.lastKey && keys.Contains(std::uint16_t(key)))
      ++key;
    if (key > rules.lastKey) {
      files.Prompts().ShowMessage(rules.fullMessage);
      return 0;
    }
    rec.key = std::uint16_t(key);
    records.push_back(rec);
    Sort();
    return rec.key;
  }

  // The record keeps its key; false when the name does not fit the field.
  bool SetName(int pos, const QString &name) {
    return At(pos) && RecordText::Write(records[std::size_t(pos)].name, name);
  }

  bool Remove(int pos) {
    if (!At(pos))
      return false;
    records.erase(records.begin() + pos);
    RebuildKeys();
    return true;
  }

  void Sort() {
    SortByRecordName(records, collator, sizeof(Record::name),
                     [](const Record &r) { return RecordText::Bytes(r.name); });
    RebuildKeys();
  }

  int PositionOfKey(int key) const {
    return key > 0 && key <= 65535 ? int(keys.Find(std::uint16_t(key))) : 0;
  }

  std::uint16_t KeyOfName(const QString &name) const {
    for (const Record &rec : records)
      if (RecordText::Read(rec.name) == name)
        return rec.key;
    return 0;
  }

private:
  void RebuildKeys() {
    keys.Rebuild(records, [](const Record &r) { return r.key; });
  }

  DataDirectory &files;
  const QCollator &collator;
  NamedKeyRules rules;
  std::vector<Record> records;
  KeyPositionIndex keys;
};
