/*
 * Keeps at most one substitution per slot of the week window and stores them as one whole file: a
 * fixed header, then the records. Load checks the file through ParseFile and files each record
 * into its week's slot. Live tests a slot against the current week table, and Save, FileBytes,
 * OfWeek and Records all go through it. onDisk and beforeSave hold the file's bytes around each
 * save, so that RestoreFile can undo the last Save.
 */
#include "store/SubstitutionTable.h"

#include "store/CongregationTable.h"
#include "store/DataDirectory.h"
#include "store/DataFiles.h"
#include "store/Prompter.h"
#include "store/SpeakerTable.h"
#include "store/WeekTable.h"

#include <QDir>
#include <QFile>

#include <cstring>

namespace {

constexpr std::size_t HeaderSize = sizeof(SubstitutionFileHeader);
// With 1000 records the cap is 16 + 1000 * 16 = 16016 bytes.
constexpr std::size_t MaxBytes =
    HeaderSize + CSubstitutionTable::MaxRecords * sizeof(SubstitutionRecord);

// The records of a file with our header, or nullopt when it is not one.
std::optional<std::vector<SubstitutionRecord>> ParseFile(const QByteArray &bytes) {
  // The size is checked before the header is copied, so a buffer shorter than the header is never
  // read past its end.
  if (std::size_t(bytes.size()) < HeaderSize || std::size_t(bytes.size()) > MaxBytes)
    return std::nullopt;
  SubstitutionFileHeader header;
  const SubstitutionFileHeader expected;
  std::memcpy(&header, bytes.constData(), HeaderSize);
  // The file must match the header in every field, and its length must be exactly header plus
  // count records. A file cut short or carrying trailing bytes is refused. For example, count 3
  // needs 16 + 48 = 64 bytes.
  if (std::memcmp(header.magic, expected.magic, sizeof header.magic) != 0 ||
      header.version != CSubstitutionTable::LayoutVersion ||
      header.recordSize != sizeof(SubstitutionRecord) ||
      header.count > CSubstitutionTable::MaxRecords ||
      std::size_t(bytes.size()) != HeaderSize + header.count * sizeof(SubstitutionRecord))
    return std::nullopt;
  std::vector<SubstitutionRecord> records(header.count);
  // The copy is skipped for zero records, since data() of an empty vector need not point anywhere.
  if (header.count)
    std::memcpy(static_cast<void *>(records.data()), bytes.constData() + HeaderSize,
                header.count * sizeof(SubstitutionRecord));
  return records;
}

} // namespace

int CSubstitutionTable::SlotOf(const CWeekTable &weeks, CWeek week) const {
  return weeks.InWindow(week) ? weeks.SlotOf(week) : -1;
}

bool CSubstitutionTable::Live(const CWeekTable &weeks, std::size_t slot) const {
  const SubstitutionRecord &record = bySlot[slot];
  // A slot counts only while its week is set and the week table's slot at that position still
  // names the record's substitute. Callers must pass a slot inside bySlot, because it is read
  // before any check.
  return record.week != 0 && slot < weeks.Slots().size() &&
         weeks.Slots()[slot].speakerKey == record.substituteKey;
}

void CSubstitutionTable::Load(DataDirectory &files, const CWeekTable &weeks,
                              const CSpeakerTable &speakers,
                              const CCongregationTable &congregations) {
  // Everything is reset first, so that a failed load leaves an empty table and no stale onDisk.
  bySlot.assign(std::size_t(CWeekTable::WindowWeeks), SubstitutionRecord{});
  damaged = false;
  onDisk.reset();
  beforeSave.reset();
  const int id = DataFile::Substitutions;
  if (files.IsUnreadable(id)) {
    // A damaged table never writes, so the unreadable file is left as it is.
    damaged = true;
    return;
  }
  if (!files.Exists(id))
    return;
  // Asking for one byte more than MaxBytes lets ParseFile see a file that is too large, rather
  // than a copy cut to an acceptable size.
  const QByteArray bytes = files.ReadRecords(id, 1, MaxBytes + 1);
  const auto records = ParseFile(bytes);
  // IsUnreadable is asked again because the read itself may have failed.
  if (files.IsUnreadable(id) || !records) {
    damaged = true;
    if (!files.IsUnreadable(id)) // an unreadable file was reported already
      files.Prompts().ShowMessage(DamagedMessage(files));
    return;
  }
  // onDisk keeps the raw bytes even when records are dropped below. The next Save then sees a
  // difference and rewrites the file without them.
  onDisk = bytes;
  for (SubstitutionRecord record : *records) {
    const int slot = SlotOf(weeks, record.Week());
    // Skipped: weeks outside the window, a later record for a slot already filled (the first one
    // wins), no substitute, a substitute who is the invited brother himself, and an invited
    // brother who is no longer in the speaker table.
    if (slot < 0 || bySlot[std::size_t(slot)].week != 0 || record.substituteKey == 0 ||
        record.invitedSpeakerKey == record.substituteKey ||
        speakers.SpeakerIndexOfKey(record.invitedSpeakerKey) == CSpeakerTable::NotFound)
      continue;
    // An unknown congregation is cleared, and the record is kept.
    if (congregations.FindCongregationByKey(record.invitedCongregationKey) <= 0)
      record.invitedCongregationKey = 0;
    bySlot[std::size_t(slot)] = record;
    // The record is stored before the test because Live reads the slot itself. A week that no
    // longer names the substitute empties the slot again.
    if (!Live(weeks, std::size_t(slot)))
      bySlot[std::size_t(slot)] = SubstitutionRecord{};
  }
}

QString CSubstitutionTable::DamagedMessage(const DataDirectory &files) const {
  return QStringLiteral("%1 bozuk ya da bu programın tanımadığı bir biçimde. Yerine konuşmacı "
                        "kayıtları gösterilmiyor ve program yeniden başlatılana kadar bu dosyaya "
                        "hiçbir şey yazılmayacak; içindekiler korunuyor.")
      .arg(QDir::toNativeSeparators(files.DataFilePath(DataFile::Substitutions)));
}

QByteArray CSubstitutionTable::FileBytes(const CWeekTable &weeks) const {
  SubstitutionFileHeader header;
  QByteArray records;
  for (std::size_t s = 0; s < bySlot.size(); ++s)
    if (Live(weeks, s)) {
      // Records go out in slot order, and header.count counts exactly those written.
      records.append(reinterpret_cast<const char *>(&bySlot[s]), sizeof(SubstitutionRecord));
      ++header.count;
    }
  // An empty table gives the 16-byte header alone.
  return QByteArray(reinterpret_cast<const char *>(&header), HeaderSize) + records;
}

bool CSubstitutionTable::Save(DataDirectory &files, const CWeekTable &weeks) {
  // beforeSave is taken before any early return, so a RestoreFile after this call always goes back
  // to what the file held when this call began.
  beforeSave = onDisk;
  // Nothing can have been added to a table whose file was not read.
  if (damaged || files.IsUnreadable(DataFile::Substitutions))
    return true;
  // Dead slots are cleared for good, so they stay gone even if the week later names the same
  // substitute again.
  for (std::size_t s = 0; s < bySlot.size(); ++s)
    if (!Live(weeks, s))
      bySlot[s] = SubstitutionRecord{};
  const QByteArray bytes = FileBytes(weeks);
  // The write is skipped when the bytes equal the file. It is also skipped when there is no file
  // and only the header would be written, so no empty file is created.
  if (onDisk ? *onDisk == bytes : bytes.size() == qsizetype(HeaderSize))
    return true;
  // On failure onDisk is left as it was, so it still describes the file.
  if (!files.SaveWhole(DataFile::Substitutions, bytes))
    return false;
  onDisk = bytes;
  return true;
}

bool CSubstitutionTable::RestoreFile(DataDirectory &files) {
  // Equal means this save wrote nothing, so there is nothing to undo.
  if (beforeSave == onDisk)
    return true;
  // When there was no file before the save, restoring means removing the one the save created.
  const bool restored = beforeSave ? files.SaveWhole(DataFile::Substitutions, *beforeSave)
                                   : QFile::remove(files.DataFilePath(DataFile::Substitutions));
  if (restored)
    onDisk = beforeSave;
  return restored;
}

const SubstitutionRecord *CSubstitutionTable::OfWeek(const CWeekTable &weeks, CWeek week) const {
  const int slot = SlotOf(weeks, week);
  // bySlot is still empty before Load or Put, hence the size check ahead of Live.
  if (slot < 0 || std::size_t(slot) >= bySlot.size() || !Live(weeks, std::size_t(slot)))
    return nullptr;
  return &bySlot[std::size_t(slot)];
}

std::vector<SubstitutionRecord> CSubstitutionTable::Records(const CWeekTable &weeks) const {
  std::vector<SubstitutionRecord> out;
  for (std::size_t s = 0; s < bySlot.size(); ++s)
    if (Live(weeks, s))
      out.push_back(bySlot[s]);
  return out;
}

bool CSubstitutionTable::Put(const CWeekTable &weeks, const SubstitutionRecord &record) {
  const int slot = SlotOf(weeks, record.Week());
  if (slot < 0)
    return false;
  // Put makes the slots itself when Load has not run. It overwrites whatever the slot held, and
  // the record counts only while the week names its substitute.
  if (bySlot.empty())
    bySlot.assign(std::size_t(CWeekTable::WindowWeeks), SubstitutionRecord{});
  bySlot[std::size_t(slot)] = record;
  return true;
}

bool CSubstitutionTable::Remove(const CWeekTable &weeks, CWeek week) {
  const int slot = SlotOf(weeks, week);
  // A slot whose week is 0 holds nothing, so there is nothing to forget.
  if (slot < 0 || std::size_t(slot) >= bySlot.size() || bySlot[std::size_t(slot)].week == 0)
    return false;
  bySlot[std::size_t(slot)] = SubstitutionRecord{};
  return true;
}

int CSubstitutionTable::ClearSpeakerKey(std::uint16_t key) {
  int changed = 0;
  for (SubstitutionRecord &record : bySlot)
    if (key != 0 && record.week != 0 && record.invitedSpeakerKey == key) {
      record = SubstitutionRecord{};
      ++changed;
    }
  return changed;
}

int CSubstitutionTable::ClearCongregationKey(std::uint16_t key) {
  int changed = 0;
  for (SubstitutionRecord &record : bySlot)
    if (key != 0 && record.week != 0 && record.invitedCongregationKey == key) {
      // Only the congregation is cleared; the invitation stays.
      record.invitedCongregationKey = 0;
      ++changed;
    }
  return changed;
}
