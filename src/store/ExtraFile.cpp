/*
 * Works on xtend.dat one record at a time through DataDirectory. LoadBookkeeping takes the record
 * count from the file length, or creates a file of one blank record. Allocation reuses the lowest
 * record whose key is 0 before appending a new one. The free set is read from the file when first
 * needed, updated by Track after each successful write and dropped after a failed one, so the next
 * allocation reads the file again. Reads and frees check the owner key, so a link to a record
 * holding another key finds nothing.
 */
#include "store/ExtraFile.h"

#include "store/DataDirectory.h"
#include "store/DataFiles.h"
#include "store/Prompter.h"

#include <algorithm>
#include <vector>

void CExtraFile::LoadBookkeeping() {
  recordCount = 0;
  freeRecordsKnown = false;
  if (files.Exists(DataFile::Extras))
    recordCount = files.FileLength(DataFile::Extras) / sizeof(SpeakerExtraRecord);
  else
    files.CreateWithBlankRecord(DataFile::Extras, sizeof(SpeakerExtraRecord));
}

// Number of the first whole record with key 0, 0 when none.
std::uint32_t CExtraFile::FirstFreeRecord() const {
  if (!freeRecordsKnown) {
    std::vector<SpeakerExtraRecord> records;
    LoadRecords(files, DataFile::Extras, records, std::min(recordCount, MaxRecords));
    freeRecords.clear();
    for (std::size_t i = 0; i < records.size(); ++i)
      if (records[i].speakerKey == 0)
        freeRecords.insert(std::uint32_t(i) + 1);
    freeRecordsKnown = true;
  }
  // The set is ordered, so begin() is the lowest free record number.
  return freeRecords.empty() ? 0 : *freeRecords.begin();
}

// A write that failed may have left anything in the record: the file is
// read again before the next allocation.
void CExtraFile::Track(std::uint32_t n, bool written, bool free) {
  if (!written)
    freeRecordsKnown = false;
  else if (free)
    freeRecords.insert(n);
  else
    freeRecords.erase(n);
}

std::uint32_t CExtraFile::AllocateExtraRecord(const SpeakerExtraRecord &extra) {
  // Key 0 marks a free record, so such a record could not be told from an empty one.
  if (extra.speakerKey == 0)
    return 0;
  if (const std::uint32_t n = FirstFreeRecord())
    return WriteExtraRecord(n, extra);
  if (recordCount >= MaxRecords) {
    files.Prompts().ShowMessage(
        QStringLiteral("xtend.dat: en fazla %1 kayıt tutulabilir.").arg(MaxRecords));
    return 0;
  }
  // The count is raised first because WriteExtraRecord refuses any n above recordCount.
  ++recordCount;
  const std::uint32_t n = WriteExtraRecord(recordCount, extra);
  if (n == 0)
    --recordCount; // nothing was appended
  return n;
}

std::uint32_t CExtraFile::WriteExtraRecord(std::uint32_t n, const SpeakerExtraRecord &extra) {
  if (n == 0 || n > recordCount || extra.speakerKey == 0)
    return 0;
  const bool written = files.WriteRecord(DataFile::Extras, sizeof extra, n - 1, &extra);
  Track(n, written, false);
  return written ? n : 0;
}

bool CExtraFile::ReadExtraRecord(std::uint32_t n, std::uint16_t key,
                                 SpeakerExtraRecord &out) const {
  out = SpeakerExtraRecord{};
  if (n == 0 || n > recordCount || key == 0)
    return false;
  // A record that reads but holds another key counts as not found.
  if (files.ReadRecord(DataFile::Extras, sizeof out, n - 1, &out) && out.speakerKey == key)
    return true;
  out = SpeakerExtraRecord{};
  return false;
}

bool CExtraFile::FreeExtraRecord(std::uint32_t n, std::uint16_t key) {
  SpeakerExtraRecord current;
  // A record that is unreadable or owned by another key is treated as already free: true, with
  // nothing written.
  if (!ReadExtraRecord(n, key, current))
    return true;
  const SpeakerExtraRecord blank;
  const bool written = files.WriteRecord(DataFile::Extras, sizeof blank, n - 1, &blank);
  Track(n, written, true);
  return written;
}
