// The single-record read paths: one data file comes from the input, the
// document loads it, and every record is read back the way an editor reads
// it, texts included. Built three times, once per record kind.
#include "FuzzDirectory.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <QDir>

namespace {

#if defined(FUZZ_RECORD_KIND_congregation)
constexpr int FileId = DataFile::Congregations;
// Reads every position the table counts; a zero result skips the texts, which are decoded to drive
// the text reader over whatever bytes the input put in those fields.
void ReadEvery(const CQrDoc &doc) {
  for (int pos = 0; pos < int(doc.Congregations().Count()); ++pos) {
    CongregationRecord rec{};
    if (doc.Congregations().ReadCongregation(pos, rec) == 0)
      continue;
    (void)RecordText::Read(rec.name);
    (void)RecordText::Read(rec.hallAddress1);
    (void)RecordText::Read(rec.hallAddress2);
    (void)RecordText::Read(rec.meetingTimeOdd);
    (void)RecordText::Read(rec.meetingTimeEven);
    (void)RecordText::Read(rec.mapFile);
  }
  CongregationRecord none{};
  // One position before the start and one past the end drive the bounds handling of the read; the
  // results are ignored.
  doc.Congregations().ReadCongregation(-1, none);
  doc.Congregations().ReadCongregation(int(doc.Congregations().Count()), none);
}
#elif defined(FUZZ_RECORD_KIND_speaker)
constexpr int FileId = DataFile::Speakers;
void ReadEvery(const CQrDoc &doc) {
  // Runs from -1 to Count inclusive, so one out-of-range position at each end is read in the same
  // loop as the valid ones.
  for (int i = -1; i <= doc.Speakers().Count(); ++i) {
    SpeakerRecord rec{};
    if (doc.Speakers().ReadSpeaker(i, rec) == 0)
      continue;
    (void)RecordText::Read(rec.firstName);
    (void)RecordText::Read(rec.lastName);
    (void)RecordText::Read(rec.address1);
    (void)RecordText::Read(rec.address2);
    (void)RecordText::Read(rec.phone1);
  }
}
#elif defined(FUZZ_RECORD_KIND_extra)
constexpr int FileId = DataFile::Extras;
void ReadEvery(const CQrDoc &doc) {
  const std::uint32_t count = doc.Extras().RecordCount();
  // Record numbers go two past the count, and each is read under keys 0, 1 and its own number, so
  // every record is tried with several keys; a false result skips the texts.
  for (std::uint32_t n = 0; n <= count + 1; ++n) {
    for (std::uint16_t key : {std::uint16_t(0), std::uint16_t(1), std::uint16_t(n)}) {
      SpeakerExtraRecord rec{};
      if (!doc.ReadExtraRecord(n, key, rec))
        continue;
      (void)RecordText::Read(rec.phone2);
      (void)RecordText::Read(rec.phone3);
      (void)RecordText::Read(rec.email);
      (void)RecordText::Read(rec.note);
    }
  }
}
#else
#error "FUZZ_RECORD_KIND_* not set"
#endif

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static FuzzDirectory dir;
  static SilentPrompter prompter;
  // Removes the last input's files so the load sees only this one data file, with the other ten
  // absent.
  dir.Clear();
  dir.WriteFile(LoadText(FileId),
                QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
  const DocumentSetup setup = dir.Setup(prompter);
  // A fresh document per input; building it from the set-up is what loads the file.
  const CQrDoc doc(setup);
  ReadEvery(doc);
  return 0;
}
