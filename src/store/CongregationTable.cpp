/*
 * Keeps a name-sorted index of cong.dat in memory beside a key map to positions, a used-record
 * bitmap and a lowest-free hint for choosing record numbers. A folded-name index is built lazily
 * by the first duplicate-name lookup. Full records are read and written on disk by record number,
 * and writes refuse a record that already carries another key. Entries change only through
 * AppendEntry, SetCongregationIndexEntry and FreeCongregation, which keep keys and folded names in
 * step. Sorting rebuilds keys because positions move.
 */
#include "store/CongregationTable.h"

#include "store/DataDirectory.h"
#include "store/DataFiles.h"
#include "store/NameMatch.h"
#include "store/NameSort.h"
#include "store/Prompter.h"
#include "store/RecordBlocks.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <QCollator>

#include <cstring>

namespace {

// Files larger than this hold records no 16-bit key can name.
constexpr std::size_t MaxRecords = std::size_t(CCongregationTable::MaxKey) + 1;

} // namespace

CCongregationTable::CCongregationTable(DataDirectory &files, const QCollator &collator,
                                       EntrySetHandler onEntrySet)
    : files(files), collator(collator), onEntrySet(std::move(onEntrySet)) {}

const CongregationIndexEntry *CCongregationTable::EntryAt(int pos) const {
  return pos >= 0 && std::size_t(pos) < entries.size() ? &entries[std::size_t(pos)] : nullptr;
}

std::uint8_t CCongregationTable::DaysAfterMonday(std::uint8_t storedDay) {
  // Stored days 1..6 give 0..5, and any other value, 0 or 7 included, gives 6 for Sunday: a stored
  // 3 gives 2.
  return storedDay >= 1 && storedDay <= 6 ? std::uint8_t(storedDay - 1) : std::uint8_t(6);
}

void CCongregationTable::LoadCongregations() {
  foldedNames.Drop();
  entries.clear();
  usedRecords.clear();
  // Record 0 is never used, so the search for a free record starts at 1.
  freeHint = 1;
  recordCount = 0;
  if (!files.Exists(DataFile::Congregations)) {
    // A new file gets a blank record 0, so congregations start at record 1. If creating it fails,
    // recordCount stays 0.
    if (files.CreateWithBlankRecord(DataFile::Congregations, sizeof(CongregationRecord)))
      recordCount = 1;
    RebuildKeys();
    return;
  }
  recordCount = ForEachRecord(
      files, DataFile::Congregations, sizeof(CongregationRecord), MaxRecords,
      [this](std::uint32_t n, const char *record) {
        CongregationRecord rec;
        std::memcpy(&rec, record, sizeof rec);
        // Free records are skipped and stay unmarked, so they can be reused.
        if (rec.key == 0)
          return;
        // Marked used even when its key duplicates an earlier record's, so LowestFreeRecord never
        // hands it out.
        usedRecords[n] = true;
        // A key met before belongs to that congregation; the later record
        // stays on disk untouched but cannot be named.
        if (!keys.Contains(rec.key))
          AppendEntry(n, rec);
      },
      [this](std::uint32_t records) {
        // The sizing callback resets entries, usedRecords and keys for the file's record count.
        entries.clear();
        entries.reserve(records);
        usedRecords.assign(records, false);
        RebuildKeys();
        keys.Reserve(records);
      });
  if (entries.size() > 1)
    SortCongregations();
}

std::uint32_t CCongregationTable::ReadCongregation(int pos, CongregationRecord &rec) const {
  // Zeroed first so that every failure returns a zero record.
  std::memset(&rec, 0, sizeof rec);
  const CongregationIndexEntry *entry = EntryAt(pos);
  if (!entry)
    return 0;
  // The record must still carry the entry's key. The 0 returned on failure cannot be a real record
  // number, because record 0 is never used.
  if (!files.ReadRecord(DataFile::Congregations, sizeof rec, entry->recordNumber, &rec) ||
      rec.key != entry->key) {
    std::memset(&rec, 0, sizeof rec);
    return 0;
  }
  return entry->recordNumber;
}

std::uint16_t CCongregationTable::RecordKeyOnDisk(std::uint32_t n) const {
  CongregationRecord rec;
  // A failed read counts as a free record.
  if (!files.ReadRecord(DataFile::Congregations, sizeof rec, n, &rec))
    return 0;
  return rec.key;
}

bool CCongregationTable::WriteCongregationAt(std::uint32_t n, const CongregationRecord &rec) {
  if (n >= MaxRecords)
    return false;
  const std::uint16_t onDisk = RecordKeyOnDisk(n);
  // A record on disk may be overwritten only when it is blank or holds the same key.
  if (onDisk != 0 && onDisk != rec.key)
    return false;
  if (!files.WriteRecord(DataFile::Congregations, sizeof rec, n, &rec))
    return false;
  // A write past the end lengthens the file's record count.
  recordCount = std::max(recordCount, n + 1);
  // Writing key 0 frees the record.
  MarkRecord(n, rec.key != 0);
  return true;
}

bool CCongregationTable::UpdateCongregation(int pos, const CongregationRecord &rec) {
  const CongregationIndexEntry *entry = EntryAt(pos);
  if (!entry)
    return false;
  CongregationRecord copy = rec;
  // The entry's key is forced so an edit cannot change a congregation's key.
  copy.key = entry->key;
  const std::uint32_t n = entry->recordNumber;
  // The index is updated only after the disk write succeeds.
  return WriteCongregationAt(n, copy) && SetCongregationIndexEntry(pos, n, copy);
}

std::uint32_t CCongregationTable::LowestFreeRecord() {
  // Skips records marked used and keys already in the index: with records 1, 2 and 4 used, it
  // returns 3. Only MarkRecord and FreeCongregation move the hint back.
  while (freeHint <= MaxKey && (IsUsed(freeHint) || keys.Contains(std::uint16_t(freeHint))))
    ++freeHint;
  return freeHint;
}

std::uint16_t CCongregationTable::AddCongregation(CongregationRecord &rec) {
  const std::uint32_t n = LowestFreeRecord();
  if (n > MaxKey) {
    files.Prompts().ShowMessage(
        QStringLiteral(
            "Yeni cemaat eklenemedi: dosyadaki %1 cemaat numarasının hepsi kullanılıyor.")
            .arg(MaxKey));
    return 0;
  }
  CongregationRecord copy = rec;
  // The new key equals its record number.
  copy.key = std::uint16_t(n);
  if (!WriteCongregationAt(n, copy))
    return 0;
  // The caller's record gets its key only once the write succeeded.
  rec.key = copy.key;
  AppendEntry(n, copy);
  return copy.key;
}

bool CCongregationTable::FreeCongregation(int pos) {
  const CongregationIndexEntry *entry = EntryAt(pos);
  if (!entry)
    return false;
  const std::uint32_t n = entry->recordNumber;
  const std::uint16_t key = entry->key;
  // A record that carries another key is not ours to clear.
  if (RecordKeyOnDisk(n) == key) {
    const CongregationRecord blank{};
    if (!files.WriteRecord(DataFile::Congregations, sizeof blank, n, &blank))
      return false;
    MarkRecord(n, false);
  }
  // The folded name is removed while the entry still exists.
  if (foldedNames.IsBuilt())
    foldedNames.Remove(FoldedEntryName(*entry), key);
  entries.erase(entries.begin() + pos);
  // Later positions shift down by one, so the key map is rebuilt.
  RebuildKeys();
  // The freed key may now be the lowest free record.
  freeHint = std::min<std::uint32_t>(freeHint, key);
  return true;
}

void CCongregationTable::MarkRecord(std::uint32_t n, bool used) {
  if (n >= usedRecords.size())
    usedRecords.resize(std::size_t(n) + 1, false);
  usedRecords[n] = used;
  if (!used)
    freeHint = std::min(freeHint, std::max<std::uint32_t>(n, 1));
}

void CCongregationTable::FillEntry(CongregationIndexEntry &entry, std::uint32_t n,
                                   const CongregationRecord &rec) {
  // Cleared so that bytes past each copied text are zero.
  entry = CongregationIndexEntry{};
  RecordText::Copy(entry.name, rec.name);
  entry.key = rec.key;
  entry.circuitKey = rec.circuitKey;
  entry.eldersCoordinatorKey = rec.eldersCoordinatorKey;
  entry.talkCoordinatorKey = rec.talkCoordinatorKey;
  entry.secretaryKey = rec.secretaryKey;
  // Fits in 16 bits because callers keep n below MaxRecords.
  entry.recordNumber = std::uint16_t(n);
  RecordText::Copy(entry.meetingTimeOdd, rec.meetingTimeOdd);
  RecordText::Copy(entry.meetingTimeEven, rec.meetingTimeEven);
  entry.meetingDayOdd = rec.meetingDayOdd;
  entry.meetingDayEven = rec.meetingDayEven;
  // The hook sees every entry as it is filled.
  if (onEntrySet)
    onEntrySet(entry);
}

void CCongregationTable::AppendEntry(std::uint32_t n, const CongregationRecord &rec) {
  entries.emplace_back();
  FillEntry(entries.back(), n, rec);
  keys.Append(rec.key, entries.size() - 1);
  // Names are folded only once a duplicate check has built the index.
  if (foldedNames.IsBuilt())
    foldedNames.Add(FoldedEntryName(entries.back()), rec.key);
}

bool CCongregationTable::SetCongregationIndexEntry(int pos, std::uint32_t n,
                                                   const CongregationRecord &rec) {
  // A position one past the end appends.
  if (pos < 0 || std::size_t(pos) > entries.size() || n >= MaxRecords)
    return false;
  if (std::size_t(pos) == entries.size()) {
    AppendEntry(n, rec);
    return true;
  }
  CongregationIndexEntry &entry = entries[std::size_t(pos)];
  const std::uint16_t oldKey = entry.key;
  // The old name and key are dropped before the refill, since either may change.
  if (foldedNames.IsBuilt())
    foldedNames.Remove(FoldedEntryName(entry), oldKey);
  FillEntry(entry, n, rec);
  if (foldedNames.IsBuilt())
    foldedNames.Add(FoldedEntryName(entry), entry.key);
  // Only a key change moves the key map; the entry is not re-sorted here.
  if (oldKey != rec.key)
    RebuildKeys();
  return true;
}

QString CCongregationTable::FoldedEntryName(const CongregationIndexEntry &entry) const {
  return FoldedName(collator.locale(), RecordText::Read(entry.name));
}

void CCongregationTable::BuildFoldedNames() const {
  foldedNames.Drop();
  foldedNames.MarkBuilt();
  for (const CongregationIndexEntry &entry : entries)
    foldedNames.Add(FoldedEntryName(entry), entry.key);
}

std::vector<int> CCongregationTable::PositionsNamed(const QString &folded) const {
  // Built on first use, even from a const lookup.
  if (!foldedNames.IsBuilt())
    BuildFoldedNames();
  std::vector<int> positions;
  // Keys no longer in the index are skipped.
  if (const FoldedNameIndex::Keys *named = foldedNames.Find(folded))
    for (std::uint16_t key : *named)
      if (const int pos = FindCongregationByKey(key) - 1; pos >= 0)
        positions.push_back(pos);
  // Sorted so the first match is the earliest in name order.
  std::sort(positions.begin(), positions.end());
  return positions;
}

void CCongregationTable::RebuildKeys() {
  keys.Rebuild(entries, [](const CongregationIndexEntry &e) { return e.key; });
}

void CCongregationTable::SortCongregations() {
  SortByRecordName(entries, collator, sizeof(CongregationIndexEntry::name),
                   [](const CongregationIndexEntry &e) { return RecordText::Bytes(e.name); });
  // Sorting moves positions, so the key map is rebuilt.
  RebuildKeys();
}

void CCongregationTable::ClearRolesOfEntry(int pos, std::uint16_t speakerKey) {
  if (!EntryAt(pos))
    return;
  CongregationIndexEntry &entry = entries[std::size_t(pos)];
  // Clears every role the speaker holds, in the index entry only; the record on disk keeps them.
  for (std::uint16_t *role :
       {&entry.eldersCoordinatorKey, &entry.talkCoordinatorKey, &entry.secretaryKey})
    if (*role == speakerKey)
      *role = 0;
}

bool CCongregationTable::SetCircuitKey(int pos, std::uint16_t circuitKey) {
  if (!EntryAt(pos))
    return false;
  CongregationRecord rec;
  const std::uint32_t n = ReadCongregation(pos, rec);
  if (n == 0) {
    // Its record is gone or holds another congregation: only the entry
    // names the circuit.
    entries[std::size_t(pos)].circuitKey = circuitKey;
    return true;
  }
  rec.circuitKey = circuitKey;
  return WriteCongregationAt(n, rec) && SetCongregationIndexEntry(pos, n, rec);
}

int CCongregationTable::FindCongregationByKey(int key) const {
  // Key 0 and keys beyond MaxKey give 0. Otherwise the result is a 1-based position, 0 when
  // absent, which is why callers subtract 1.
  if (key <= 0 || key > int(MaxKey))
    return 0;
  return int(keys.Find(std::uint16_t(key)));
}

QString CCongregationTable::CongregationDisplayName(int pos, bool withPrefix) const {
  const CongregationIndexEntry *entry = EntryAt(pos);
  if (!entry)
    return QString();
  const QString name = RecordText::Read(entry->name);
  return withPrefix ? LoadText(TextId::Congregation) + QStringLiteral(" - ") + name : name;
}

QString CCongregationTable::CongregationNameByKey(int key, bool withPrefix) const {
  // An unknown key gives position -1 and so an empty name.
  return CongregationDisplayName(FindCongregationByKey(key) - 1, withPrefix);
}

int CCongregationTable::FindCongregationByName(const QString &name, bool ask, int skipPos) const {
  for (const int pos : PositionsNamed(FoldedName(collator.locale(), name))) {
    // The quiet check's number is a marker, not a position to skip: with
    // that many congregations it is also a real one.
    if (!ask && pos == skipPos && skipPos != QuietCheck)
      continue;
    const QString existing = RecordText::Read(entries[std::size_t(pos)].name);
    // The quiet check returns the first match, 1-based, without any prompt.
    if (skipPos == QuietCheck)
      return pos + 1;
    const QString message =
        existing + u' ' + LoadText(TextId::DuplicateNameExists) + QStringLiteral("\n\n");
    if (!ask) {
      files.Prompts().ShowMessage(message);
      // Without asking, a duplicate is shown and refused with -1.
      return -1;
    }
    // Yes gives the existing position, 1-based; no gives -1.
    return files.Prompts().AskYesNo(message + LoadText(TextId::AskProcessNewData)) ? pos + 1 : -1;
  }
  // 0 means no congregation has that name.
  return 0;
}

std::uint8_t CCongregationTable::MeetingDayOfPeriod(int pos, bool oddPeriod) const {
  const CongregationIndexEntry *entry = EntryAt(pos);
  if (!entry)
    return 0;
  // Returns the stored day as is, not through DaysAfterMonday.
  return oddPeriod ? entry->meetingDayOdd : entry->meetingDayEven;
}

QString CCongregationTable::MeetingTimeOfPeriod(int key, bool oddPeriod) const {
  const CongregationIndexEntry *entry = EntryAt(FindCongregationByKey(key) - 1);
  if (!entry)
    return QString();
  return RecordText::Read(oddPeriod ? entry->meetingTimeOdd : entry->meetingTimeEven);
}

QString CCongregationTable::MeetingTimeOfYear(int key, int year) const {
  // An odd year reads the odd-period time; negative odd years give -1, which still counts as odd.
  return MeetingTimeOfPeriod(key, year % 2 != 0);
}

std::uint16_t CCongregationTable::TalkCoordinatorOf(int key) const {
  const CongregationIndexEntry *entry = EntryAt(FindCongregationByKey(key) - 1);
  // An unknown key gives 0.
  return entry ? entry->talkCoordinatorKey : 0;
}

std::vector<CongregationRecord> CCongregationTable::ReadAllCongregations() const {
  std::vector<CongregationRecord> out;
  // The position of each record number's entry, -1 for none.
  std::vector<int> posOfRecord;
  ForEachRecord(
      files, DataFile::Congregations, sizeof(CongregationRecord), MaxRecords,
      [&](std::uint32_t n, const char *record) {
        // Only records that an entry points at are copied, each into that entry's position.
        if (const int pos = posOfRecord[n]; pos >= 0) {
          std::memcpy(&out[std::size_t(pos)], record, sizeof(CongregationRecord));
          // A record that now carries another key is returned zeroed, as ReadCongregation does.
          if (out[std::size_t(pos)].key != entries[std::size_t(pos)].key)
            out[std::size_t(pos)] = CongregationRecord{};
        }
      },
      [&](std::uint32_t records) {
        out.assign(entries.size(), CongregationRecord{});
        posOfRecord.assign(records, -1);
        // Entries whose record number lies past the file keep a zero record.
        for (std::size_t pos = 0; pos < entries.size(); ++pos)
          if (entries[pos].recordNumber < records)
            posOfRecord[entries[pos].recordNumber] = int(pos);
      });
  // One record per entry, in entry order, even when the sizing callback never filled the result.
  out.resize(entries.size());
  return out;
}
