// The editors' dialogs built and filled on the sample sets: what opening
// them costs before the first paint, and one refill each.
#include "SampleSets.h"
#include "editors/CircuitListDlg.h"
#include "editors/DutyListDlg.h"
#include "editors/TalkListDlg.h"

#include <benchmark/benchmark.h>

#include <QPushButton>

namespace {

// The talks list for editing, then "Yeni bir Konuşma Ekle" (all 256 slots).
void TalkList(benchmark::State &state, int size) {
  CQrDoc &doc = *SampleSets::Get(size).doc;
  for (auto _ : state) {
    CTalkListDlg dlg(doc, TalkListInput{}, DialogRunner{});
    dlg.toggleButton->click();
    benchmark::DoNotOptimize(dlg.Logic().Rows());
  }
}

// The circuit chooser with the last circuit chosen, then the hosts.
void CircuitList(benchmark::State &state, int size) {
  CQrDoc &doc = *SampleSets::Get(size).doc;
  const int count = doc.Circuits().Count();
  const int key = count ? doc.Circuits().At(count - 1)->key : 0;
  for (auto _ : state) {
    CCircuitListDlg circuits(doc, {false, true, key});
    CCircuitListDlg hosts(doc, {true, false, 0});
    benchmark::DoNotOptimize(circuits.Logic().SelectedRow() + hosts.Logic().Rows());
  }
}

// The reader chooser for a week (availability marks), then its edit list.
void DutyList(benchmark::State &state, int size) {
  const CQrDoc &doc = *SampleSets::Get(size).doc;
  const int week = doc.consoleWeek + 2;
  for (auto _ : state) {
    CDutyListDlg dlg(doc, {4, true, 0, week, false});
    dlg.toggleButton->click();
    benchmark::DoNotOptimize(dlg.Logic().Rows());
  }
}

const bool registered = [] {
  for (int size = 0; size < SampleSets::Count; ++size) {
    const std::string suffix = std::string("/") + SampleSets::Name(size);
    benchmark::RegisterBenchmark(("ui/talkList" + suffix).c_str(), TalkList, size)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ui/circuitList" + suffix).c_str(), CircuitList, size)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ui/dutyList" + suffix).c_str(), DutyList, size)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

} // namespace
