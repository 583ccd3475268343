#pragma once

#include "store/NameKey.h"
#include "store/SpeakerLookup.h"
#include "store/SpeakerRecords.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class DataDirectory;
class QCollator;

// speakers.dat and the sorted in-memory index of every brother. Records
// are read and written one at a time by record number; the index holds
// what lists need. A position outside the index (-1, 65535) names nobody.
class CSpeakerTable {
public:
  static constexpr int NotFound = 65535;
  // Asked of FindSpeakerByName by callers that only want to know.
  static constexpr int QuietCheck = 32211;

  CSpeakerTable(DataDirectory &files, const QCollator &collator);
  // The look-ups watch this table's own index.
  CSpeakerTable(const CSpeakerTable &) = delete;
  CSpeakerTable &operator=(const CSpeakerTable &) = delete;

  // Reads speakers.dat into the index (creating it with a blank record 0
  // when missing); sorts it when byFirstName says how.
  void LoadSpeakers(bool byFirstName);

  int Count() const { return int(entries.size()); }
  // Records in speakers.dat, record 0 included.
  std::uint32_t RecordCount() const { return recordCount; }
  bool IsValidIndex(int i) const { return i >= 0 && i < Count(); }
  const std::vector<SpeakerIndexEntry> &Entries() const { return entries; }
  // Grows with every change of a brother's congregation, talks or presence,
  // so that what is derived from the index knows when to build again.
  std::uint64_t Revision() const { return revision; }
  // Only for a valid index.
  const SpeakerIndexEntry &Entry(int i) const { return entries[std::size_t(i)]; }

  // The record of entry i; its record number, or 0 (and a cleared record)
  // when it cannot be read or no longer carries the entry's key.
  std::uint16_t ReadSpeaker(int i, SpeakerRecord &rec) const;
  bool WriteSpeakerAt(std::uint32_t n, const SpeakerRecord &rec);
  // Fills entry i from a record; i = Count() appends.
  void SetSpeakerIndexEntry(int i, std::uint16_t n, const SpeakerRecord &rec);

  // The lowest free record number (the new brother's key), or the number
  // that appends; 0, with a message, when every key is taken.
  std::uint16_t NextFreeRecord() const;
  // Writes rec (its key already n) at record n and appends its entry; the
  // caller sorts afterwards. Nothing changes when the write fails.
  bool AppendSpeaker(std::uint16_t n, const SpeakerRecord &rec);
  // Writes rec at entry i's record and refreshes the entry.
  bool RewriteSpeaker(int i, const SpeakerRecord &rec);
  // Frees entry i's record in the file and removes the entry.
  bool FreeSpeaker(int i);
  void SetCongregationKey(int i, std::uint16_t congregationKey);

  // Surname first, or first name first when byFirstName is set. The names'
  // collation keys are kept beside the index, so when one brother was added
  // or renamed since the last sort only he moves to his place.
  void SortSpeakers(bool byFirstName);

  int SpeakerIndexOfKey(int key) const;
  std::uint16_t SpeakerKeyAt(int i) const;
  QString SpeakerName(int i, int style) const;
  QString SpeakerNameByKey(int key, int style) const;
  // Exact match with SpeakerName(i, 1); -1 when none.
  int FindSpeakerByDisplayName(const QString &text) const;
  // Duplicate check on "first last", ignoring case: 0 none; position + 1
  // (quiet check, or the user chose to update the existing brother); -1
  // when the caller is to abandon the change.
  int FindSpeakerByName(const QString &name, bool ask, int skipIndex) const;

  QString SpeakerPhone(int key) const;
  // The address lines of at least 4 characters, trimmed.
  QStringList SpeakerAddress(int i) const;
  QStringList SpeakerAddressOfKey(int key) const;
  // Talk 0: any talk at all.
  bool SpeakerHasTalk(int i, int talk) const;
  bool IsSuspended(int key) const;

  // The whole records of speakers.dat in one read, for passes over many
  // brothers; RecordOf checks that record n still carries the key.
  QByteArray ReadSpeakerFile() const;
  static bool RecordOf(const QByteArray &file, const SpeakerIndexEntry &entry, SpeakerRecord &rec);

private:
  void UseRecord(const SpeakerIndexEntry &entry);
  void KeepSortKey(int i, bool append);
  void SortAll(int style);
  void ReleaseRecord(const SpeakerIndexEntry &entry);

  DataDirectory &files;
  const QCollator &collator;
  std::vector<SpeakerIndexEntry> entries;
  std::uint32_t recordCount = 0;
  std::uint32_t UseOf(std::uint32_t n) const { return n < recordUse.size() ? recordUse[n] : 0; }

  // Index entries naming each record number (as record number or key), so
  // that the lowest free record is found without a pass over the index for
  // every addition; as long as the highest number named.
  std::vector<std::uint32_t> recordUse;
  // No record number from 1 up to here is free.
  mutable std::uint32_t freeHint = 1;
  std::uint64_t revision = 1;
  CSpeakerLookup lookup{entries};

  // The style the index is sorted in (-1: none), the collation key of each
  // entry's name in it once kept (made at the first change after a sort
  // that did without them), and the position whose name changed since the
  // last sort when only one did.
  int sortStyle = -1;
  std::vector<NameKey> sortKeys;
  bool sortKeysKept = false;
  void KeepSortKeys();
  int unsortedOne = -1;
  bool unsortedMany = false;
  void MarkUnsorted(int i);
};
