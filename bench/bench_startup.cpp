// The program launched as a user starts it, off-screen, from the process's
// start to its main window painted the first time: on an empty folder, on
// the demo set and on the set at the formats' limit.
#include "SampleSets.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {

// Index into SampleSets, or -1 for an empty folder (a fresh one each run,
// since the program creates its first files there).
void StartupWindow(benchmark::State &state, int size) {
  const QTemporaryDir home; // the window placement the program keeps
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("QUORIL_QUIT_WHEN_SHOWN", "1");
  environment.insert("XDG_CONFIG_HOME", home.path());
  if (size >= 0)
    SampleSets::Get(size);
  for (auto _ : state) {
    std::unique_ptr<QTemporaryDir> empty;
    QString dir;
    if (size < 0) {
      empty = std::make_unique<QTemporaryDir>();
      dir = empty->path();
    } else {
      dir = SampleSets::Get(size).dir.path();
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(QUORIL_PROGRAM_PATH), {QStringLiteral("--dir"), dir});
    QByteArray out;
    while (!out.contains("shown") && process.waitForReadyRead(60000))
      out += process.readAllStandardOutput();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    process.waitForFinished(60000);
    if (!out.contains("shown") || process.exitCode() != 0) {
      state.SkipWithError(process.readAllStandardError().constData());
      return;
    }
    state.SetIterationTime(seconds);
  }
}

const bool registered = [] {
  benchmark::RegisterBenchmark("startup/window/empty", StartupWindow, -1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  for (int size : {0, 2}) // demo, limit
    benchmark::RegisterBenchmark((std::string("startup/window/") + SampleSets::Name(size)).c_str(),
                                 StartupWindow, size)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  return true;
}();

} // namespace
