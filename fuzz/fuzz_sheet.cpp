// A speaker sheet's "_meta" JSON: read, then planned into a small data set
// under its own name and under the name of a congregation there. What the
// reading and the plan promise is held: a sheet read is written back and
// read again to the same speakers, and every planned text fits the field
// it is stored into, in the code page of the records; a crash (abort) says
// otherwise.
#include "FuzzDirectory.h"
#include "exchange/Package.h"
#include "exchange/SheetPlan.h"
#include "exchange/SpeakerSheet.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"

#include <cstdlib>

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
    for (const char *name : {"Merkez", "Kuzey", "Işıklar"}) {
      CongregationRecord rec{};
      RecordText::Write(rec.name, QString::fromUtf8(name));
      doc.Congregations().AddCongregation(rec);
    }
    doc.Congregations().SortCongregations();
    const char *names[][2] = {{"Ali", "Kaya"}, {"Barış", "Doğan"}, {"İsmail", "Işık"}};
    for (std::uint16_t c = 1; c <= 3; ++c) {
      SpeakerRecord rec{};
      RecordText::Write(rec.firstName, QString::fromUtf8(names[c - 1][0]));
      RecordText::Write(rec.lastName, QString::fromUtf8(names[c - 1][1]));
      rec.congregationKey = c;
      rec.talks.Set(12, true);
      doc.AddSpeaker(rec, SpeakerExtraRecord{});
    }
    doc.SortSpeakers();
    doc.WriteOurCongregation(1);
    built = true;
  }
  return doc;
}

void Check(bool promise) {
  if (!promise)
    std::abort();
}

void CheckPlan(const SheetPlan &plan) {
  if (!plan.refusal.isEmpty())
    return;
  Check(RecordText::Fits(plan.match.name, sizeof CongregationRecord::name));
  Check(RecordText::Fits(plan.hallAddress1, sizeof CongregationRecord::hallAddress1));
  Check(RecordText::Fits(plan.hallAddress2, sizeof CongregationRecord::hallAddress2));
  Check(RecordText::Fits(plan.meetingTime, sizeof CongregationRecord::meetingTimeOdd));
  for (const PackageRow &row : plan.match.rows) {
    Check(row.brother >= 0 && std::size_t(row.brother) < plan.brothers.size());
    const SheetBrother &b = plan.brothers[std::size_t(row.brother)];
    Check(RecordText::Fits(b.firstName, sizeof SpeakerRecord::firstName));
    Check(RecordText::Fits(b.lastName, sizeof SpeakerRecord::lastName));
    Check(RecordText::Fits(b.phone, sizeof SpeakerRecord::phone1));
    Check(RecordText::Fits(b.email, sizeof SpeakerExtraRecord::email));
  }
  (void)plan.Preselection();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const CQrDoc &doc = World();
  SpeakerSheet sheet;
  QString error;
  if (!SheetJson::Parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), sheet,
                        &error))
    return 0;
  SpeakerSheet again;
  Check(SheetJson::Parse(SheetJson::Write(sheet), again, &error));
  Check(again.speakers.size() == sheet.speakers.size());
  for (std::size_t s = 0; s < sheet.speakers.size(); ++s)
    Check(again.speakers[s].name == sheet.speakers[s].name &&
          again.speakers[s].talks.size() == sheet.speakers[s].talks.size());
  CheckPlan(CSheetPlanner::Plan(doc, sheet));
  CheckPlan(CSheetPlanner::Plan(doc, sheet, QStringLiteral("Kuzey")));
  return 0;
}
