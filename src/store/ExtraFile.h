#pragma once

#include <cstddef>
#include <cstdint>
#include <set>

class DataDirectory;

// Further contact data of a brother (xtend.dat, 128 bytes), linked from
// his speaker record by a record number counted from 1.
struct SpeakerExtraRecord {
  std::uint16_t speakerKey = 0; // owner; 0: free record
  char phone2[16] = {};
  char phone3[16] = {};
  char email[48] = {};
  char note[46] = {};
};

static_assert(sizeof(SpeakerExtraRecord) == 128);
static_assert(offsetof(SpeakerExtraRecord, phone2) == 2);
static_assert(offsetof(SpeakerExtraRecord, phone3) == 18);
static_assert(offsetof(SpeakerExtraRecord, email) == 34);
static_assert(offsetof(SpeakerExtraRecord, note) == 82);

// xtend.dat, read and written record by record. Record n lies at
// (n - 1) * 128; a record belongs to the brother whose key it holds.
class CExtraFile {
public:
  // Speaker records hold the number in 16 bits.
  static constexpr std::uint32_t MaxRecords = 65535;

  explicit CExtraFile(DataDirectory &files) : files(files) {}

  // After the speakers are loaded: counts the records, or creates the file
  // holding one blank record.
  void LoadBookkeeping();
  // extraRecordCount
  std::uint32_t RecordCount() const { return recordCount; }

  // Writes the record into the first free record or a new one at the end.
  // Its number, or 0 (reported) when it could not be written.
  std::uint32_t AllocateExtraRecord(const SpeakerExtraRecord &extra);
  // Overwrites record n; n, or 0 when n names no record or the write failed
  // (reported).
  std::uint32_t WriteExtraRecord(std::uint32_t n, const SpeakerExtraRecord &extra);
  // Record n when it belongs to speakerKey; out is cleared otherwise.
  bool ReadExtraRecord(std::uint32_t n, std::uint16_t speakerKey, SpeakerExtraRecord &out) const;
  // Clears record n when it belongs to speakerKey; false when a write
  // failed (reported).
  bool FreeExtraRecord(std::uint32_t n, std::uint16_t speakerKey);

private:
  std::uint32_t FirstFreeRecord() const;
  void Track(std::uint32_t n, bool written, bool free);

  DataDirectory &files;
  std::uint32_t recordCount = 0;
  // The free records of the file, read once when an allocation first needs
  // them and kept current by every write, so that adding many brothers
  // does not read the whole file for each one.
  mutable std::set<std::uint32_t> freeRecords;
  mutable bool freeRecordsKnown = false;
};
