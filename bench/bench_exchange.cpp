// Receiving a congregation package: reading the file, planning the merge
// and applying it, on a private copy of each sample set (the import
// changes the data). The package holds 500 brothers of one congregation,
// all known here, as a coordinator's update does; the limit set has no
// free key, so nobody new could be added there anyway.
#include "SampleSets.h"

#include "exchange/PackageExport.h"
#include "exchange/PackageImport.h"
#include "exchange/PackageReader.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

constexpr int PackageBrothers = 500;

struct ImportFixture {
  QTemporaryDir dir;
  std::unique_ptr<CQrDoc> doc;
  QString package;
};

// The congregation's brothers become 500 brothers who can give talks.
std::uint16_t GatherBrothers(CQrDoc &doc) {
  const std::uint16_t key = doc.Congregations().Entries().front().key == doc.ourCongregationKey
                                ? doc.Congregations().Entries()[1].key
                                : doc.Congregations().Entries().front().key;
  CSpeakerTable &speakers = doc.Speakers();
  int gathered = 0;
  for (int i = 0; i < speakers.Count() && gathered < PackageBrothers; ++i) {
    SpeakerRecord rec;
    const SpeakerIndexEntry &entry = speakers.Entry(i);
    if (entry.congregationKey == doc.ourCongregationKey || !entry.talks.Any() ||
        !speakers.ReadSpeaker(i, rec))
      continue;
    rec.congregationKey = key;
    speakers.RewriteSpeaker(i, rec);
    ++gathered;
  }
  return key;
}

ImportFixture &Fixture(int size) {
  static std::unique_ptr<ImportFixture> fixtures[SampleSets::Count];
  if (fixtures[size])
    return *fixtures[size];
  fixtures[size] = std::make_unique<ImportFixture>();
  ImportFixture &f = *fixtures[size];
  const SampleSets::Set &set = SampleSets::Get(size);
  for (const QString &name : QDir(set.dir.path()).entryList(QDir::Files))
    QFile::copy(QDir(set.dir.path()).filePath(name), QDir(f.dir.path()).filePath(name));
  DocumentSetup setup = SampleSets::Setup(set);
  setup.dataDirectory = f.dir.path();
  setup.settingsPath = QDir(f.dir.path()).filePath(QStringLiteral("quoril.INI"));
  f.doc = std::make_unique<CQrDoc>(setup);
  const std::uint16_t key = GatherBrothers(*f.doc);
  f.package = QDir(f.dir.path()).filePath(QStringLiteral("gelen.c1d"));
  QFile file(f.package);
  if (!file.open(QIODevice::WriteOnly) || !file.write(CPackageExport::Build(*f.doc, key))) {
    std::fprintf(stderr, "exchange: the package could not be written\n");
    std::exit(1);
  }
  return f;
}

// Read, plan and apply as the companion does. The first import, untimed,
// takes out the congregation's other brothers; every timed one matches
// all 500 and rewrites them.
PackageImportResult ImportOnce(ImportFixture &f) {
  Package package;
  QString error;
  if (!CPackageReader::ReadFile(f.package, package, &error))
    return {};
  const PackagePlan plan = CPackagePlanner::Plan(*f.doc, package);
  return CPackageImport(*f.doc, package, plan).Apply(plan.Preselection());
}

void PackageImport(benchmark::State &state, int size) {
  ImportFixture &f = Fixture(size);
  if (!ImportOnce(f).applied) {
    state.SkipWithError("the package was not imported");
    return;
  }
  int updated = 0;
  for (auto _ : state)
    updated = ImportOnce(f).updated;
  state.counters["brothers"] = updated;
}

const bool registered = [] {
  for (int size = 0; size < SampleSets::Count; ++size)
    benchmark::RegisterBenchmark(
        (std::string("exchange/packageImport/") + SampleSets::Name(size)).c_str(), PackageImport,
        size)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

} // namespace
