// A received congregation package: read it and plan its import into a
// small data directory that has congregations, brothers (some of them
// namesakes of the seed package's) and our own congregation.
#include "FuzzDirectory.h"
#include "exchange/PackagePlan.h"
#include "exchange/PackageReader.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"

namespace {

void AddCongregation(CQrDoc &doc, const char *name) {
  CongregationRecord rec{};
  RecordText::Write(rec.name, QString::fromUtf8(name));
  doc.Congregations().AddCongregation(rec);
  doc.Congregations().SortCongregations();
}

void AddBrother(CQrDoc &doc, const char *first, const char *last, std::uint16_t congregation) {
  SpeakerRecord rec{};
  RecordText::Write(rec.firstName, QString::fromUtf8(first));
  RecordText::Write(rec.lastName, QString::fromUtf8(last));
  rec.congregationKey = congregation;
  rec.talks.Set(7, true);
  doc.AddSpeaker(rec, SpeakerExtraRecord{});
}

CQrDoc &World() {
  static FuzzDirectory dir;
  static SilentPrompter prompter;
  static CQrDoc doc(dir.Setup(prompter));
  static bool built = false;
  if (!built) {
    for (const char *name : {"Merkez", "Çınarlı", "Işıklar"})
      AddCongregation(doc, name);
    AddBrother(doc, "Ahmet", "Yılmaz", 1);
    AddBrother(doc, "Mehmet", "Kaya", 2);
    AddBrother(doc, "Ömer", "Şahin", 3);
    AddBrother(doc, "İsmail", "Işık", 2);
    doc.SortSpeakers();
    doc.WriteOurCongregation(1);
    built = true;
  }
  return doc;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const CQrDoc &doc = World();
  Package package;
  QString error;
  if (!CPackageReader::Parse(QByteArrayView(data, qsizetype(size)), package, &error))
    return 0;
  const PackagePlan plan = CPackagePlanner::Plan(doc, package);
  std::vector<bool> all(plan.rows.size(), true);
  (void)CPackagePlanner::CheckSelection(doc, plan, all);
  // The same package under the name of one of its brothers, as the
  // import dialog plans again for an edited name.
  if (!package.brothers.empty())
    (void)CPackagePlanner::Plan(doc, package, package.brothers.back().Name(), 0);
  return 0;
}
