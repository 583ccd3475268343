// A received congregation package: read it and plan its import into a
// small data directory that has congregations, brothers (some of them
// namesakes of the seed package's) and our own congregation. The record
// checks are held to what they promise: a package they pass is whole
// records, names everybody and holds texts that fit, and the same package
// with one byte of a zero area set, or cut by a byte, is refused.
#include "FuzzDirectory.h"
#include "exchange/PackageFormat.h"
#include "exchange/PackagePlan.h"
#include "exchange/PackageReader.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"

#include <cstdlib>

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

void Check(bool holds) {
  if (!holds)
    std::abort();
}

bool Accepted(const QByteArray &bytes) {
  Package package;
  QString error;
  const bool ok = CPackageReader::Parse(bytes, package, &error);
  Check(ok == error.isEmpty());
  return ok;
}

void CheckAccepted(const std::uint8_t *data, std::size_t size, const Package &package) {
  constexpr std::size_t Record = PackageFormat::RecordSize;
  Check(size > 0 && size % Record == 0);
  Check(package.brothers.size() == size / Record - 1);
  Check(!package.congregation.name.isEmpty());
  Check(package.congregation.name.size() <= PackageWidth::CongregationName);
  Check(package.congregation.phone1.size() <= PackageWidth::CongregationPhone);
  Check(package.congregation.phone2.size() <= PackageWidth::CongregationPhone);
  for (const PackageBrother &b : package.brothers) {
    Check(!b.firstName.isEmpty() || !b.lastName.isEmpty());
    Check(b.firstName.size() <= PackageWidth::Name && b.lastName.size() <= PackageWidth::Name);
    Check(b.email.size() <= PackageWidth::Email && b.phone3.size() <= PackageWidth::Phone);
    Check(RecordText::Fits(b.Name(), 256));
  }
  // One byte of a zero area set, in the first and in the last record; the
  // package cut by a byte.
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  QByteArray damaged = bytes;
  damaged[offsetof(PackageCongregationRecord, zero2) + 7] = 1;
  Check(!Accepted(damaged));
  if (size > Record) {
    damaged = bytes;
    damaged[qsizetype(size - Record + offsetof(PackageBrotherRecord, zero1))] = char(0x80);
    Check(!Accepted(damaged));
  }
  Check(!Accepted(bytes.chopped(1)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const CQrDoc &doc = World();
  Package package;
  QString error;
  if (!CPackageReader::Parse(QByteArrayView(data, qsizetype(size)), package, &error)) {
    Check(!error.isEmpty() && package.brothers.empty());
    return 0;
  }
  CheckAccepted(data, size, package);
  const PackagePlan plan = CPackagePlanner::Plan(doc, package);
  Check(plan.takeOut.size() == plan.takeOutWeeks.size());
  std::vector<bool> all(plan.rows.size(), true);
  (void)CPackagePlanner::CheckSelection(doc, plan, all);
  (void)CPackagePlanner::CheckSelection(doc, plan, plan.Preselection(false));
  // The same package under the name of one of its brothers, as the
  // import dialog plans again for an edited name.
  if (!package.brothers.empty())
    (void)CPackagePlanner::Plan(doc, package, package.brothers.back().Name(), 0);
  return 0;
}
