// Spreadsheet files: the bytes up to the first NUL are planned as a
// congregations file, the rest as a brothers file, into a small data
// directory with congregations, a circuit and brothers whose names the
// seed's rows share.
#include "FuzzDirectory.h"
#include "exchange/CsvPlan.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"

namespace {

CQrDoc &World() {
  static FuzzDirectory dir;
  static SilentPrompter prompter;
  static CQrDoc doc(dir.Setup(prompter));
  static bool built = false;
  if (!built) {
    CircuitRecord circuit{};
    RecordText::Write(circuit.name, QStringLiteral("Doğu"));
    doc.Circuits().AddCircuit(circuit);
    for (const char *name : {"Merkez", "Çınarlı", "Işıklar"}) {
      CongregationRecord rec{};
      RecordText::Write(rec.name, QString::fromUtf8(name));
      rec.circuitKey = 30001;
      doc.Congregations().AddCongregation(rec);
    }
    doc.Congregations().SortCongregations();
    const char *names[][2] = {{"Ahmet", "Yılmaz"}, {"Mehmet", "Kaya"}, {"İsmail", "Işık"}};
    for (std::uint16_t c = 1; c <= 3; ++c) {
      SpeakerRecord rec{};
      RecordText::Write(rec.firstName, QString::fromUtf8(names[c - 1][0]));
      RecordText::Write(rec.lastName, QString::fromUtf8(names[c - 1][1]));
      rec.congregationKey = c;
      rec.talks.Set(7, true);
      doc.AddSpeaker(rec, SpeakerExtraRecord{});
    }
    doc.SortSpeakers();
    built = true;
  }
  return doc;
}

// What the import dialog and the companion read of a plan.
void Touch(const CsvPlan &plan) {
  for (const CsvBadRow &bad : plan.bad)
    (void)bad.Message();
  (void)plan.HasChanges();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const CQrDoc &doc = World();
  const QByteArrayView bytes(data, qsizetype(size));
  const qsizetype nul = bytes.indexOf('\0');
  const QByteArrayView congregations = nul < 0 ? bytes : bytes.first(nul);
  const QByteArrayView brothers = nul < 0 ? QByteArrayView() : bytes.sliced(nul + 1);
  Touch(CCsvPlanner::Plan(doc, CsvKind::Congregations, congregations));
  Touch(CCsvPlanner::Plan(doc, CsvKind::Brothers, brothers));
  return 0;
}
