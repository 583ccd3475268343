#pragma once

#include "store/CongregationRecords.h"
#include "store/FoldedNameIndex.h"
#include "store/KeyPositionIndex.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class DataDirectory;
class QCollator;

// cong.dat and the sorted in-memory index of its congregations. Records are
// read and written one at a time; a record is written over only when it is
// free or carries the key expected of it. Positions ("pos") are 0-based
// places in the index; look-ups that can fail return pos + 1 with 0 for
// "none", and any position outside the index gives an empty answer.
class CCongregationTable {
public:
  // Told of every index entry that is set (load, addition, edit).
  using EntrySetHandler = std::function<void(const CongregationIndexEntry &)>;

  // Keys are 16-bit and equal record numbers; 0 means "free".
  static constexpr std::uint32_t MaxKey = 65535;
  // A skipPos that asks FindCongregationByName for a quiet answer.
  static constexpr int QuietCheck = 32211;

  CCongregationTable(DataDirectory &files, const QCollator &collator, EntrySetHandler onEntrySet);

  std::size_t Count() const { return entries.size(); }
  // Records in cong.dat, record 0 included.
  std::uint32_t RecordCount() const { return recordCount; }
  const std::vector<CongregationIndexEntry> &Entries() const { return entries; }
  // Entry pos, or nullptr outside the index.
  const CongregationIndexEntry *EntryAt(int pos) const;

  void LoadCongregations();
  // Record number of entry pos, or 0 when its record is missing or carries
  // another key (rec is then zero).
  std::uint32_t ReadCongregation(int pos, CongregationRecord &rec) const;
  // Writes rec at record n unless record n holds a different congregation.
  // A failed write is reported (message TextId::FileWriteFailed); the result says whether rec
  // is on disk.
  bool WriteCongregationAt(std::uint32_t n, const CongregationRecord &rec);
  // Writes rec, under entry pos's key, at the entry's record and sets the
  // entry from it; on failure nothing in memory changes.
  bool UpdateCongregation(int pos, const CongregationRecord &rec);
  // Gives rec the lowest free record number as key, writes it and appends
  // its entry (the caller sorts). Returns the key, 0 when refused.
  std::uint16_t AddCongregation(CongregationRecord &rec);
  // Frees entry pos's record and removes the entry. References held by
  // other tables are the caller's (see CQrDoc::DeleteCongregation).
  bool FreeCongregation(int pos);
  // Fills entry pos (pos = Count() appends) from rec stored at record n.
  bool SetCongregationIndexEntry(int pos, std::uint32_t n, const CongregationRecord &rec);
  void SortCongregations();
  // Entry pos stops naming the brother as a coordinator or secretary; its
  // record is left as it is.
  void ClearRolesOfEntry(int pos, std::uint16_t speakerKey);
  // Entry pos and its record get another circuit; false when the record
  // could not be written.
  bool SetCircuitKey(int pos, std::uint16_t circuitKey);

  int FindCongregationByKey(int key) const;
  QString CongregationDisplayName(int pos, bool withPrefix) const;
  QString CongregationNameByKey(int key, bool withPrefix) const;
  // 0: no other congregation has the name; pos + 1: the user chose to
  // update that congregation (or skipPos is QuietCheck); -1: abandon.
  int FindCongregationByName(const QString &name, bool ask, int skipPos) const;

  // Stored day byte of entry pos for an odd or even period.
  std::uint8_t MeetingDayOfPeriod(int pos, bool oddPeriod) const;
  QString MeetingTimeOfPeriod(int key, bool oddPeriod) const;
  QString MeetingTimeOfYear(int key, int year) const;
  std::uint16_t TalkCoordinatorOf(int key) const;

  // The full record of every entry in index order, from one read of the
  // file; a record that fails its key check comes back zero.
  std::vector<CongregationRecord> ReadAllCongregations() const;

  // 0 = Monday .. 6 = Sunday from a stored day byte (0 and anything past
  // Saturday read as Sunday).
  static std::uint8_t DaysAfterMonday(std::uint8_t storedDay);

private:
  void AppendEntry(std::uint32_t n, const CongregationRecord &rec);
  void FillEntry(CongregationIndexEntry &entry, std::uint32_t n, const CongregationRecord &rec);
  void RebuildKeys();
  std::uint32_t LowestFreeRecord();
  std::uint16_t RecordKeyOnDisk(std::uint32_t n) const;
  void MarkRecord(std::uint32_t n, bool used);
  QString FoldedEntryName(const CongregationIndexEntry &entry) const;
  void BuildFoldedNames() const;
  // Positions, in index order, of the entries whose folded name is folded.
  std::vector<int> PositionsNamed(const QString &folded) const;

  DataDirectory &files;
  const QCollator &collator;
  EntrySetHandler onEntrySet;
  std::vector<CongregationIndexEntry> entries;
  KeyPositionIndex keys;
  mutable FoldedNameIndex foldedNames;
  bool IsUsed(std::uint32_t n) const { return n < usedRecords.size() && usedRecords[n]; }

  // Record numbers whose record on disk carries a key, as far as the file
  // reaches.
  std::vector<bool> usedRecords;
  // No record below this one is free.
  std::uint32_t freeHint = 1;
  std::uint32_t recordCount = 0;
};
