// Backup and restore of each sample set: a whole backup with every copy
// read back and compared, a whole restore through the work folder, and
// the backup dialog opening (which sums the files it would copy).
#include "SampleSets.h"

#include "app/BackupDlg.h"
#include "exchange/BackupFolders.h"
#include "exchange/BackupWriter.h"
#include "exchange/FileActions.h"
#include "exchange/RestoreRunner.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// Same settings file name inside a data folder as SampleSets::Setup uses.
QString SettingsOf(const QString &dir) { return QDir(dir).filePath(QStringLiteral("quoril.INI")); }

// The stamp is fixed at noon on Today, so every backup is made for the same moment.
BackupWriter::Request RequestFor(const SampleSets::Set &set, const QString &target) {
  return {set.dir.path(), SettingsOf(set.dir.path()), target, true,
          QDateTime(SampleSets::Today, QTime(12, 0))};
}

void Backup(benchmark::State &state, int size) {
  const SampleSets::Set &set = SampleSets::Get(size);
  for (auto _ : state) {
    // Only making the target folder is untimed. The folder goes out of scope at the end of each
    // iteration, after ResumeTiming, so removing the copied backup is counted in the time.
    state.PauseTiming();
    QTemporaryDir target;
    state.ResumeTiming();
    BackupWriter writer(FileActions::Plain(), BackupFolders::NameLocale());
    if (!writer.Run(RequestFor(set, target.path())).Done())
      state.SkipWithError("backup failed");
  }
  // Reports throughput as the sample set's total file bytes per iteration.
  state.SetBytesProcessed(state.iterations() * set.bytes);
}

void Restore(benchmark::State &state, int size) {
  const SampleSets::Set &set = SampleSets::Get(size);
  // One untimed backup serves as the source for every timed restore, and if it fails the benchmark
  // is skipped with nothing measured.
  QTemporaryDir usb;
  BackupWriter writer(FileActions::Plain(), BackupFolders::NameLocale());
  if (!writer.Run(RequestFor(set, usb.path())).Done()) {
    state.SkipWithError("backup failed");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    // Each restore goes into a fresh, empty data folder.
    QTemporaryDir data;
    state.ResumeTiming();
    const ExchangeResult result =
        RestoreRunner(FileActions::Plain())
            .Run({writer.Folder(), data.path(), SettingsOf(data.path()), SampleSets::Today});
    if (!result.Done())
      state.SkipWithError("restore failed");
  }
  state.SetBytesProcessed(state.iterations() * set.bytes);
}

void OpenDialog(benchmark::State &state, int size) {
  CQrDoc &doc = *SampleSets::Get(size).doc;
  for (auto _ : state) {
    CBackupDlg dlg(doc, CBackupLogic::Mode::Backup, DialogRunner{});
    // grab() paints the dialog into a pixmap, so each iteration times both building and painting
    // it.
    benchmark::DoNotOptimize(dlg.grab());
  }
}

// Registration runs during static initialisation, and names such as "exchange/backup/demo" are
// split by BenchSummary into benchmark "exchange/backup" and size "demo".
const bool registered = [] {
  for (int size = 0; size < SampleSets::Count; ++size) {
    const std::string suffix = std::string("/") + SampleSets::Name(size);
    benchmark::RegisterBenchmark(("exchange/backup" + suffix).c_str(), Backup, size)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("exchange/restore" + suffix).c_str(), Restore, size)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ui/backup" + suffix).c_str(), OpenDialog, size)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

} // namespace
