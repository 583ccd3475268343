#include "store/ExtraFile.h"

#include "store/DataDirectory.h"
#include "store/DataFiles.h"
#include "store/Prompter.h"

#include <algorithm>
#include <vector>

void CExtraFile::LoadBookkeeping() {
  recordCount = 0;
  if (files.Exists(DataFile::Extras))
    recordCount = files.FileLength(DataFile::Extras) / sizeof(SpeakerExtraRecord);
  else
    files.CreateWithBlankRecord(DataFile::Extras, sizeof(SpeakerExtraRecord));
}

// Number of the first whole record with key 0, 0 when none.
std::uint32_t CExtraFile::FirstFreeRecord() const {
  std::vector<SpeakerExtraRecord> records;
  LoadRecords(files, DataFile::Extras, records, std::min(recordCount, MaxRecords));
  const auto free = std::ranges::find(records, 0, &SpeakerExtraRecord::speakerKey);
  return free == records.end() ? 0 : std::uint32_t(free - records.begin()) + 1;
}

std::uint32_t CExtraFile::AllocateExtraRecord(const SpeakerExtraRecord &extra) {
  if (extra.speakerKey == 0)
    return 0;
  if (const std::uint32_t n = FirstFreeRecord())
    return WriteExtraRecord(n, extra);
  if (recordCount >= MaxRecords) {
    files.Prompts().ShowMessage(
        QStringLiteral("xtend.dat: en fazla %1 kayıt tutulabilir.").arg(MaxRecords));
    return 0;
  }
  ++recordCount;
  const std::uint32_t n = WriteExtraRecord(recordCount, extra);
  if (n == 0)
    --recordCount; // nothing was appended
  return n;
}

std::uint32_t CExtraFile::WriteExtraRecord(std::uint32_t n, const SpeakerExtraRecord &extra) {
  if (n == 0 || n > recordCount || extra.speakerKey == 0)
    return 0;
  return files.WriteRecord(DataFile::Extras, sizeof extra, n - 1, &extra) ? n : 0;
}

bool CExtraFile::ReadExtraRecord(std::uint32_t n, std::uint16_t key,
                                 SpeakerExtraRecord &out) const {
  out = SpeakerExtraRecord{};
  if (n == 0 || n > recordCount || key == 0)
    return false;
  if (files.ReadRecord(DataFile::Extras, sizeof out, n - 1, &out) && out.speakerKey == key)
    return true;
  out = SpeakerExtraRecord{};
  return false;
}

bool CExtraFile::FreeExtraRecord(std::uint32_t n, std::uint16_t key) {
  SpeakerExtraRecord current;
  if (!ReadExtraRecord(n, key, current))
    return true;
  const SpeakerExtraRecord blank;
  return files.WriteRecord(DataFile::Extras, sizeof blank, n - 1, &blank);
}
