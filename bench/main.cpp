// One entry point for every benchmark file of this folder; after the runs
// a summary table per sample size.
#include "BenchSummary.h"

#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char **argv) {
  // The dialog benchmarks need a GUI application; no screen is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  BenchSummary summary;
  benchmark::RunSpecifiedBenchmarks(&summary);
  summary.PrintTables();
  benchmark::Shutdown();
  return 0;
}
