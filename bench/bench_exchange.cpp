// Receiving a congregation package: reading the file, planning the merge
// and applying it, on a private copy of each sample set (the import
// changes the data). The package holds 500 brothers of one congregation,
// all known here, as a coordinator's update does; the limit set has no
// free key, so nobody new could be added there anyway.
//   exchange/packageImport: the same package again, so every brother is
//     matched and found unchanged;
//   exchange/packageImportChanged: two packages in turn that differ in a
//     talk of every brother, so all 500 records are rewritten each time.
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
  QString changed; // the same brothers, each with talk 256 turned over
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
  f.changed = QDir(f.dir.path()).filePath(QStringLiteral("degisen.c1d"));
  const QByteArray bytes = CPackageExport::Build(*f.doc, key);
  QByteArray changed = bytes;
  for (qsizetype r = 384; r < changed.size(); r += 384)
    changed[r + 248 + 31] = char(changed[r + 248 + 31] ^ 0x80);
  for (const auto &[path, content] : {std::pair{f.package, bytes}, std::pair{f.changed, changed}}) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
      std::fprintf(stderr, "exchange: the package could not be written\n");
      std::exit(1);
    }
  }
  return f;
}

// Read, plan and apply as the companion does. The first import, untimed,
// takes out the congregation's other brothers; every timed one matches
// all 500 and rewrites them.
PackageImportResult ImportOnce(ImportFixture &f, const QString &path) {
  Package package;
  QString error;
  if (!CPackageReader::ReadFile(path, package, &error))
    return {};
  const PackagePlan plan = CPackagePlanner::Plan(*f.doc, package);
  return CPackageImport(*f.doc, package, plan).Apply(plan.Preselection());
}

void PackageImport(benchmark::State &state, int size, bool changing) {
  ImportFixture &f = Fixture(size);
  if (!ImportOnce(f, f.package).applied) {
    state.SkipWithError("the package was not imported");
    return;
  }
  int updated = 0;
  bool turn = false;
  for (auto _ : state) {
    turn = changing && !turn;
    updated = ImportOnce(f, turn ? f.changed : f.package).updated;
  }
  state.counters["brothers"] = updated;
}

const bool registered = [] {
  for (int size = 0; size < SampleSets::Count; ++size)
    for (const bool changing : {false, true})
      benchmark::RegisterBenchmark(
          (std::string(changing ? "exchange/packageImportChanged/" : "exchange/packageImport/") +
           SampleSets::Name(size))
              .c_str(),
          PackageImport, size, changing)
          ->Unit(benchmark::kMillisecond);
  return true;
}();

} // namespace
