/*
 * Holds the in-memory index of speakers.dat, one entry per brother, keeps it sorted by name, and
 * reads and writes single 256-byte records. Every change to an entry goes through
 * SetSpeakerIndexEntry. It updates the use counts that choose free record numbers and tells the
 * lookup what changed. It also keeps per-entry collation keys, so SortSpeakers can move one
 * changed entry or re-sort from kept keys instead of sorting from scratch. AppendSpeaker,
 * RewriteSpeaker and FreeSpeaker write to disk before touching the index, so a failed write leaves
 * the index as it was.
 */
#include "store/SpeakerTable.h"

#include "store/DataDirectory.h"
#include "store/NameSort.h"
#include "store/Prompter.h"
#include "store/RecordBlocks.h"
#include "store/StringTable.h"
#include "store/Trim.h"

#include <QCollator>

#include <algorithm>
#include <cstring>

namespace {

// Keys are 16 bits and equal record numbers, so no record past this one
// can ever hold a brother.
constexpr std::uint32_t MaxRecords = 65536;

QString AddressLine(const char *field, std::size_t width) {
  return TrimBoth(RecordText::Read(field, width));
}

// Hands use the parts of SpeakerNameOf(entry, style) as record bytes.
template <class Use> auto WithNameParts(const SpeakerIndexEntry &entry, int style, Use use) {
  const QByteArrayView first = RecordText::Bytes(entry.firstName);
  const QByteArrayView last = RecordText::Bytes(entry.lastName);
  return style == 0 ? use({first, " ", last}) : use({last, ", ", first});
}

// Room for the longest of them.
constexpr std::size_t NameWidth =
    sizeof SpeakerIndexEntry::firstName + sizeof SpeakerIndexEntry::lastName + 2;

NameKey SpeakerNameKey(const NameCollation &collation, const SpeakerIndexEntry &entry, int style) {
  return WithNameParts(entry, style, [&collation](std::initializer_list<QByteArrayView> parts) {
    return collation.KeyOfRecordText(parts);
  });
}

} // namespace

CSpeakerTable::CSpeakerTable(DataDirectory &files, const QCollator &collator)
    : files(files), collator(collator) {}

// With sortStyle reset to -1, no sort keys are made while loading, and the first SortSpeakers
// sorts in full.
void CSpeakerTable::LoadSpeakers(bool byFirstName) {
  entries.clear();
  ++revision;
  recordUse.clear();
  freeHint = 1;
  sortStyle = -1;
  sortKeys.clear();
  sortKeysKept = false;
  unsortedOne = -1;
  unsortedMany = false;
  lookup.SetLocale(collator.locale());
  recordCount = 0;
  if (!files.Exists(DataFile::Speakers)) {
    // A new file holds only record 0, the blank header, so recordCount 1 makes the first brother
    // take record 1.
    if (files.CreateWithBlankRecord(DataFile::Speakers, RecordSize::Speaker))
      recordCount = 1;
    return;
  }
  SpeakerRecord rec;
  recordCount = ForEachRecord(
      files, DataFile::Speakers, RecordSize::Speaker, MaxRecords,
      [&](std::uint32_t n, const char *record) {
        // Record 0 is the header and key 0 marks a free record; neither gets an entry.
        if (n == 0)
          return;
        std::memcpy(&rec, record, sizeof rec);
        if (rec.key != 0)
          SetSpeakerIndexEntry(Count(), std::uint16_t(n), rec);
      },
      [this](std::uint32_t records) {
        // Starts the index over with room for the given number of records.
        entries.clear();
        recordUse.clear();
        freeHint = 1;
        entries.reserve(records);
        recordUse.reserve(records);
      });
  if (Count() > 1)
    SortSpeakers(byFirstName);
}

QByteArray CSpeakerTable::ReadSpeakerFile() const {
  return files.ReadRecords(DataFile::Speakers, RecordSize::Speaker, MaxRecords);
}

bool CSpeakerTable::RecordOf(const QByteArray &file, const SpeakerIndexEntry &entry,
                             SpeakerRecord &rec) {
  rec = SpeakerRecord{};
  // Reads from a whole-file buffer: with 256-byte records, record 3 starts at byte 768. Record 0,
  // or a record reaching past the buffer's end, fails.
  const std::size_t offset = std::size_t(entry.recordNumber) * RecordSize::Speaker;
  if (entry.recordNumber == 0 || offset + RecordSize::Speaker > std::size_t(file.size()))
    return false;
  std::memcpy(&rec, file.constData() + offset, sizeof rec);
  // A record whose key differs from the entry's no longer holds that brother, so rec is blanked
  // again.
  if (rec.key == entry.key)
    return true;
  rec = SpeakerRecord{};
  return false;
}

std::uint16_t CSpeakerTable::ReadSpeaker(int i, SpeakerRecord &rec) const {
  rec = SpeakerRecord{};
  if (!IsValidIndex(i))
    return 0;
  const SpeakerIndexEntry &entry = Entry(i);
  // Success returns the record number, never 0 since record 0 is the header; any failure returns 0
  // with rec blank.
  if (entry.recordNumber == 0 ||
      !files.ReadRecord(DataFile::Speakers, RecordSize::Speaker, entry.recordNumber, &rec) ||
      rec.key != entry.key) {
    rec = SpeakerRecord{};
    return 0;
  }
  return entry.recordNumber;
}

// Record 0 is the file's blank header; a caller that asks to write it has
// lost track of a brother whose record could not be read.
bool CSpeakerTable::WriteSpeakerAt(std::uint32_t n, const SpeakerRecord &rec) {
  if (n == 0) {
    files.Prompts().ShowMessage(
        QStringLiteral("Oh no!\n\nYou can't do that!\n\nPlease report this problem on the "
                       "project's issue tracker and describe what you were doing."));
    return false;
  }
  // Keys are 16 bits, so nothing at record 65536 or beyond is written.
  if (n >= MaxRecords)
    return false;
  return files.WriteRecord(DataFile::Speakers, RecordSize::Speaker, n, &rec);
}

void CSpeakerTable::SetSpeakerIndexEntry(int i, std::uint16_t n, const SpeakerRecord &rec) {
  // i equal to Count() appends; anything beyond is ignored.
  if (i < 0 || i > Count())
    return;
  ++revision;
  // Keys must be made from the entries as they are before this one changes, so they stay aligned
  // with entries.
  KeepSortKeys();
  const bool append = i == Count();
  SpeakerIndexEntry entry = append ? SpeakerIndexEntry{} : Entry(i);
  const SpeakerIndexEntry old = entry;
  RecordText::Copy(entry.firstName, rec.firstName);
  RecordText::Copy(entry.lastName, rec.lastName);
  entry.talks = rec.talks;
  entry.key = rec.key;
  entry.congregationKey = rec.congregationKey;
  entry.recordNumber = n;
  entry.extraRecord = rec.extraRecord;
  // Status bits 0-1 move to bits 3-4: status 2 gives 16 (Elder) and status 1 gives 8 (Servant).
  // Bit 5 (Suspended) is copied as is, and other flag bits are kept.
  entry.flags = std::uint8_t((entry.flags & ~SpeakerFlags::FromStatus) | ((rec.status & 3) << 3) |
                             (rec.status & SpeakerFlags::Suspended));
  // Counting the new entry before releasing the old one keeps an unchanged record number above 0
  // uses, so freeHint is not moved down to a record that stays in use.
  UseRecord(entry);
  if (append) {
    entries.push_back(entry);
    lookup.Appended(i);
  } else {
    ReleaseRecord(old);
    entries[std::size_t(i)] = entry;
    lookup.Replaced(i, old);
  }
  KeepSortKey(i, append);
}

void CSpeakerTable::KeepSortKeys() {
  // Only a sorted index whose keys are not yet kept needs them made; SortAll's ranked path leaves
  // them unkept.
  if (sortStyle < 0 || sortKeysKept)
    return;
  const int style = sortStyle;
  sortKeys = NameSortKeys(entries, collator,
                          [style](const NameCollation &collation, const SpeakerIndexEntry &e) {
                            return SpeakerNameKey(collation, e, style);
                          });
  sortKeysKept = true;
}

void CSpeakerTable::KeepSortKey(int i, bool append) {
  if (sortStyle < 0)
    return;
  NameKey key = SpeakerNameKey(NameCollation::Of(collator), Entry(i), sortStyle);
  if (append) {
    sortKeys.push_back(std::move(key));
  } else {
    // A key equal to the old one leaves the order valid, so the entry is not marked.
    if (sortKeys[std::size_t(i)].compare(key) == 0)
      return;
    sortKeys[std::size_t(i)] = std::move(key);
  }
  MarkUnsorted(i);
}

void CSpeakerTable::MarkUnsorted(int i) {
  // One changed position is remembered; a second, different one switches to a full re-sort from
  // the kept keys.
  if (unsortedOne < 0 && !unsortedMany)
    unsortedOne = i;
  else if (unsortedOne != i)
    unsortedMany = true;
}

void CSpeakerTable::UseRecord(const SpeakerIndexEntry &entry) {
  // Both the record number and the key are counted, normally the same number twice, so a damaged
  // entry whose key differs blocks both numbers.
  const std::size_t highest = std::max(entry.recordNumber, entry.key);
  if (highest >= recordUse.size())
    recordUse.resize(highest + 1, 0);
  ++recordUse[entry.recordNumber];
  ++recordUse[entry.key];
}

void CSpeakerTable::ReleaseRecord(const SpeakerIndexEntry &entry) {
  // When a count reaches 0 the hint drops to that number, but never below 1, so record 0 is never
  // given out.
  for (std::uint16_t n : {entry.recordNumber, entry.key})
    if (UseOf(n) > 0 && --recordUse[n] == 0)
      freeHint = std::min<std::uint32_t>(freeHint, std::max<std::uint32_t>(n, 1));
}

// The lowest record number below recordCount that no entry holds as its
// record number or key, else the number that appends. A damaged file may
// hold a brother whose key is not his record number; a free record whose
// number is such a key is not given out, so that no two brothers share a
// key.
std::uint16_t CSpeakerTable::NextFreeRecord() const {
  const std::uint32_t end = std::max<std::uint32_t>(recordCount, 1);
  // freeHint only moves upward here, skipping used numbers; ReleaseRecord moves it back down.
  while (freeHint < end && UseOf(freeHint) > 0)
    ++freeHint;
  if (freeHint < end)
    return std::uint16_t(freeHint);
  // Every record below the end is in use, so the number past the end appends: 12 for a file of 12
  // records.
  if (end < MaxRecords)
    return std::uint16_t(end);
  files.Prompts().ShowMessage(
      QStringLiteral("Yeni birader eklenemedi: speakers.dat en fazla 65.535 birader tutabilir. "
                     "Yer açmak için kullanılmayan biraderleri silin."));
  return 0;
}

bool CSpeakerTable::AppendSpeaker(std::uint16_t n, const SpeakerRecord &rec) {
  // The key must equal the record number, and the write comes first so a failure leaves the index
  // unchanged.
  if (n == 0 || rec.key != n || !WriteSpeakerAt(n, rec))
    return false;
  // recordCount grows only when n lies past the end, so reusing a freed record leaves it as it is.
  recordCount = std::max<std::uint32_t>(recordCount, std::uint32_t(n) + 1);
  SetSpeakerIndexEntry(Count(), n, rec);
  return true;
}

bool CSpeakerTable::RewriteSpeaker(int i, const SpeakerRecord &rec) {
  if (!IsValidIndex(i))
    return false;
  const std::uint16_t n = Entry(i).recordNumber;
  if (!WriteSpeakerAt(n, rec))
    return false;
  SetSpeakerIndexEntry(i, n, rec);
  return true;
}

bool CSpeakerTable::FreeSpeaker(int i) {
  // The blank record has key 0, so the next load skips it as free.
  if (!IsValidIndex(i) || !WriteSpeakerAt(Entry(i).recordNumber, SpeakerRecord{}))
    return false;
  const SpeakerIndexEntry old = Entry(i);
  KeepSortKeys();
  ReleaseRecord(old);
  entries.erase(entries.begin() + i);
  ++revision;
  lookup.Erased(i, old);
  // unsortedOne follows the erasure: cleared when it was i, one lower when it came after.
  if (sortStyle >= 0) {
    sortKeys.erase(sortKeys.begin() + i);
    if (unsortedOne == i)
      unsortedOne = -1;
    else if (unsortedOne > i)
      --unsortedOne;
  }
  return true;
}

void CSpeakerTable::SetCongregationKey(int i, std::uint16_t congregationKey) {
  if (!IsValidIndex(i))
    return;
  // Only the in-memory entry changes; the names stay the same, so the sort keys and order stand.
  entries[std::size_t(i)].congregationKey = congregationKey;
  ++revision;
}

void CSpeakerTable::SortSpeakers(bool byFirstName) {
  const int style = byFirstName ? 0 : 1;
  // A new style needs every key anew; otherwise only the marked entries are put back in place.
  if (style != sortStyle) {
    SortAll(style);
  } else if (unsortedMany) {
    SortByNameKeys(entries, sortKeys);
    lookup.Moved();
  } else if (unsortedOne >= 0) {
    MoveIntoPlace(entries, sortKeys, std::size_t(unsortedOne));
    lookup.Moved();
  }
  unsortedOne = -1;
  unsortedMany = false;
}

// A long index sorts from one block of ranks and keeps its keys only once
// a brother changes; else the keys are made and kept now.
void CSpeakerTable::SortAll(int style) {
  sortStyle = style;
  sortKeys.clear();
  sortKeysKept = false;
  // When RankedOrder yields no order, the keys are made now and the index is sorted by them.
  if (std::optional<std::vector<std::size_t>> order = RankedOrder(
          entries, collator, NameWidth,
          [style](NameRanks &ranks, std::size_t i, const SpeakerIndexEntry &e) {
            return WithNameParts(e, style, [&](std::initializer_list<QByteArrayView> parts) {
              return ranks.Set(i, parts);
            });
          })) {
    ApplyOrder(entries, std::move(*order));
  } else {
    KeepSortKeys();
    SortByNameKeys(entries, sortKeys);
  }
  lookup.Moved();
}

int CSpeakerTable::SpeakerIndexOfKey(int key) const {
  // Key 0 marks a free record, so it never finds a brother.
  const int pos = key == 0 ? -1 : lookup.FirstOfKey(key);
  return pos < 0 ? NotFound : pos;
}

std::uint16_t CSpeakerTable::SpeakerKeyAt(int i) const {
  return IsValidIndex(i) ? Entry(i).key : 0;
}

QString CSpeakerTable::SpeakerName(int i, int style) const {
  return IsValidIndex(i) ? SpeakerNameOf(Entry(i), style) : QString();
}

QString CSpeakerTable::SpeakerNameByKey(int key, int style) const {
  return SpeakerName(SpeakerIndexOfKey(key), style);
}

int CSpeakerTable::FindSpeakerByDisplayName(const QString &text) const {
  return lookup.FirstByDisplayName(text);
}

// The quiet check skips nobody: its number is a marker, and in a large
// index it is also a real position.
int CSpeakerTable::FindSpeakerByName(const QString &name, bool ask, int skipIndex) const {
  if (entries.empty())
    return 0;
  const bool quiet = skipIndex == QuietCheck;
  // The skip position applies only when neither asking nor quiet. Results are one-based, so 0 can
  // mean none found.
  const int pos = lookup.FirstByFoldedName(lookup.Fold(name), ask || quiet ? -1 : skipIndex);
  if (pos < 0)
    return 0;
  if (quiet)
    return pos + 1;
  QString text =
      SpeakerName(pos, 0) + u' ' + LoadText(TextId::DuplicateNameExists) + QStringLiteral("\n\n");
  // Yes returns the existing position plus one and no returns -1; without asking, the message is
  // shown and -1 returned.
  if (ask)
    return files.Prompts().AskYesNo(text + LoadText(TextId::AskProcessNewData)) ? pos + 1 : -1;
  files.Prompts().ShowMessage(text);
  return -1;
}

QString CSpeakerTable::SpeakerPhone(int key) const {
  SpeakerRecord rec;
  return ReadSpeaker(SpeakerIndexOfKey(key), rec) ? RecordText::Read(rec.phone1) : QString();
}

QStringList CSpeakerTable::SpeakerAddress(int i) const {
  SpeakerRecord rec;
  QStringList lines;
  if (!ReadSpeaker(i, rec))
    return lines;
  // Lines shorter than 4 characters after trimming are left out.
  for (const QString &line : {AddressLine(rec.address1, sizeof rec.address1),
                              AddressLine(rec.address2, sizeof rec.address2)})
    if (line.size() >= 4)
      lines << line;
  return lines;
}

QStringList CSpeakerTable::SpeakerAddressOfKey(int key) const {
  return SpeakerAddress(SpeakerIndexOfKey(key));
}

bool CSpeakerTable::SpeakerHasTalk(int i, int talk) const {
  if (!IsValidIndex(i))
    return false;
  // Talk 0 asks whether he has any talk at all.
  return talk == 0 ? Entry(i).talks.Any() : Entry(i).talks.Has(talk);
}

bool CSpeakerTable::IsSuspended(int key) const {
  const int i = SpeakerIndexOfKey(key);
  return IsValidIndex(i) && (Entry(i).flags & SpeakerFlags::Suspended);
}
