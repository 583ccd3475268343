// Benchmarks of the scheduling console: one edit may refresh every page,
// so a page's rebuild must be a small part of a frame.

#include "SampleSets.h"

#include "app/ConsoleCommands.h"
#include "console/ConsoleDlg.h"
#include "console/DutyLogic.h"
#include "console/DutyPage.h"
#include "console/EventsPage.h"
#include "console/LocalTalksLogic.h"
#include "console/LocalTalksPage.h"
#include "console/OutgoingPage.h"
#include "console/PlanningWeek.h"
#include "console/SummaryGrid.h"
#include "console/SummaryPage.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QImage>
#include <QListView>
#include <QTableView>

namespace {

// Every text a view asks for when it paints all rows.
void ReadAll(const QAbstractItemModel &model) {
  // Reads each cell's display text, and DoNotOptimize keeps the reads from being dropped.
  for (int row = 0; row < model.rowCount(); ++row)
    for (int column = 0; column < model.columnCount(); ++column)
      benchmark::DoNotOptimize(model.data(model.index(row, column), Qt::DisplayRole));
}

// The console's 26 weeks carry every mark: talks, speakers away or with
// another duty, ticks, events, substitute speakers. Undone after the run.
struct MarkedWeeks {
  CQrDoc &doc;
  // Copy of every week slot before marking, written back by position from FirstWeek in the
  // destructor.
  std::vector<WeekRecord> saved;
  CSubstitutionTable savedSubstitutions;
  // Only the unavailable marks actually added here, so the destructor removes none that were there
  // before.
  std::vector<std::pair<std::uint16_t, CWeek>> away;

  explicit MarkedWeeks(CQrDoc &doc)
      : doc(doc), saved(doc.Weeks().Slots()), savedSubstitutions(doc.Substitutions()) {
    const int count = doc.Speakers().Count();
    // The count check skips all marking when there are no speakers, so the modulo below never
    // divides by zero.
    for (int row = 0; row < CLocalTalksLogic::Rows && count; ++row) {
      const CWeek week = doc.TodayWeek() + row;
      WeekRecord w = doc.GetWeek(week);
      // The speaker is picked as (row × 7919) mod count, for example row 1 with 100 speakers gives
      // index 19.
      const SpeakerIndexEntry &entry = doc.Speakers().Entry((row * 7919) % count);
      w.speakerKey = entry.key;
      w.speakerCongregationKey = entry.congregationKey;
      // Talk numbers run from 1 to 180, for example row 1 gives 8 and row 26 gives 3.
      w.talkNumber = std::uint16_t(1 + row * 7 % 180);
      w.requestedWeek = w.confirmedWeek = w.reminderWeek = std::uint16_t(doc.todayWeek);
      // Rows rotate in threes: row 0 mod 3 gets the speaker as an outgoing speaker, 1 mod 3 as
      // chairman, and 2 mod 3 a substitute.
      if (row % 3 == 0)
        w.outSpeakerKeys[0] = entry.key;
      if (row % 3 == 1)
        w.chairmanKey = entry.key;
      doc.StoreWeek(w, week);
      if (row % 3 == 2)
        doc.Substitute(week, (row * 7919 + 1) % count, 0, doc.TodayWeek().Stored());
      // A mark is recorded only when AddUnavailable returns true.
      if (row % 4 == 0 && doc.AddUnavailable(entry.key, week))
        away.emplace_back(entry.key, week);
      // Rows 8 and 17 (row % 9 == 8) also carry an assembly event.
      if (row % 9 == 8)
        doc.Weeks().MarkEvent(week, 1u << WeekFlag::Assembly);
    }
  }
  // Undo runs in order: first the added unavailable marks are removed, then every saved week is
  // stored back, then the substitutions are replaced whole.
  ~MarkedWeeks() {
    for (const auto &[key, week] : away)
      doc.RemoveUnavailable(key, week);
    for (std::size_t s = 0; s < saved.size(); ++s)
      doc.StoreWeek(saved[s], doc.Weeks().FirstWeek() + int(s));
    doc.Substitutions() = savedSubstitutions;
  }
};

void LocalTalksPage(benchmark::State &state, int size) {
  CQrDoc &doc = *SampleSets::Get(size).doc;
  // The marks live until the function returns, so every iteration sees them and they are undone
  // only after the run.
  const MarkedWeeks marked(doc);
  CPlanningWeek planning(doc.TodayWeek());
  CLocalTalksPage page(doc, planning, DialogRunner{});
  // The page is built once before the loop, so only the refresh and the row reads are timed.
  page.BuildOnce();
  for (auto _ : state) {
    page.Refresh();
    ReadAll(*page.weekList->model());
  }
}

void EventsPage(benchmark::State &state, int size) {
  CQrDoc &doc = *SampleSets::Get(size).doc;
  const MarkedWeeks marked(doc);
  CEventsPage page(doc, DialogRunner{});
  page.BuildOnce();
  for (auto _ : state) {
    // A rebuild after an edit: the list refilled and every row's text made.
    page.Reload();
    ReadAll(*page.eventList->model());
  }
}

void OutgoingPage(benchmark::State &state, int size) {
  CQrDoc &doc = *SampleSets::Get(size).doc;
  const MarkedWeeks marked(doc);
  CPlanningWeek planning(doc.TodayWeek());
  COutgoingPage page(doc, planning, DialogRunner{});
  page.BuildOnce();
  for (auto _ : state) {
    page.Refresh();
    ReadAll(*page.weekList->model());
    // The outgoing page refreshes two lists, and both are read.
    ReadAll(*page.brotherList->model());
  }
}

void DutyPage(benchmark::State &state, int size) {
  CQrDoc &doc = *SampleSets::Get(size).doc;
  const MarkedWeeks marked(doc);
  CPlanningWeek planning(doc.TodayWeek());
  CDutyPage page(doc, planning, WeekDuty::Chairman, DialogRunner{});
  page.BuildOnce();
  for (auto _ : state) {
    page.Refresh();
    ReadAll(*page.weekList->model());
  }
}

// Every brother of our congregation may chair; undone after the run.
struct AllChair {
  CQrDoc &doc;
  // Each local speaker's earlier chairman role, by index, for the destructor to put back.
  std::vector<bool> had;

  explicit AllChair(CQrDoc &doc) : doc(doc) {
    CLocalSpeakerList &locals = doc.LocalSpeakers();
    for (int e = 0; e < locals.Count(); ++e) {
      had.push_back(locals.HasRole(e, LocalRole::Chairman));
      locals.SetRole(e, LocalRole::Chairman, true);
    }
  }
  // Roles are put back by the same indexes they were saved under.
  ~AllChair() {
    for (int e = 0; e < int(had.size()); ++e)
      doc.LocalSpeakers().SetRole(e, LocalRole::Chairman, had[std::size_t(e)]);
  }
};

// The chairmen of all 26 weeks chosen in one fill, over weeks without
// events; the weeks are put back after the run.
void AutoFill(benchmark::State &state, int size) {
  CQrDoc &doc = *SampleSets::Get(size).doc;
  const MarkedWeeks marked(doc);
  const AllChair roles(doc);
  CPlanningWeek planning(doc.TodayWeek());
  CDutyLogic chair(doc, planning, WeekDuty::Chairman);
  int filled = 0;
  for (auto _ : state) {
    // Untimed: each of the Rows weeks has its chairman and event bits cleared, and the logic is
    // rebuilt, so every fill starts from the same empty weeks.
    state.PauseTiming();
    for (int row = 0; row < CDutyLogic::Rows; ++row) {
      const int index = doc.todayWeek - 1 + row;
      WeekRecord week = doc.GetWeek(CQrDoc::OfIndex(index));
      week.chairmanKey = 0;
      week.flags &= std::uint16_t(~WeekFlag::EventBits);
      doc.StoreWeek(week, CQrDoc::OfIndex(index));
    }
    chair.Rebuild();
    state.ResumeTiming();
    // The timed part is selecting the last row, running the fill, and counting the result.
    chair.SelectRow(CDutyLogic::Rows - 1);
    chair.AutoOrClear();
    filled = 0;
    // Counts the weeks from today's week that have a chairman after the fill; the counter keeps
    // the last iteration's count.
    for (int row = 0; row < CDutyLogic::Rows; ++row)
      filled += doc.GetWeek(doc.TodayWeek() + row).chairmanKey != 0;
  }
  state.counters["weeks"] = filled;
  // Every local speaker can chair because of AllChair, so this is the number of candidates.
  state.counters["chairmen"] = double(doc.LocalSpeakers().Count());
}

// The summary shown again: legend, labels and the whole grid painted.
void SummaryPage(benchmark::State &state, int size) {
  CQrDoc &doc = *SampleSets::Get(size).doc;
  const MarkedWeeks marked(doc);
  CPlanningWeek planning(doc.TodayWeek());
  CSummaryPage page(doc, planning);
  // A fixed page size keeps the grid the same size, so the image allocated once outside the loop
  // fits every render.
  page.resize(1000, 600);
  page.BuildOnce();
  QImage image(page.grid->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    page.Redraw();
    page.grid->render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
}

void OpenConsole(benchmark::State &state, int size) {
  CQrDoc &doc = *SampleSets::Get(size).doc;
  const MarkedWeeks marked(doc);
  for (auto _ : state) {
    CPlanningWeek planning(doc.TodayWeek());
    CConsoleDlg sheet(doc);
    AddConsolePages(sheet, doc, planning, DialogRunner{});
    // The page at index 1 is made active before grab(), so building and painting that page are
    // timed too.
    sheet.SetActivePage(1);
    benchmark::DoNotOptimize(sheet.grab());
  }
}

// Each page benchmark is registered once for each sample size, with names like
// "ui/dutyPage/limit".
const bool registered = [] {
  for (int size = 0; size < SampleSets::Count; ++size) {
    const std::string suffix = std::string("/") + SampleSets::Name(size);
    benchmark::RegisterBenchmark(("ui/localTalksPage" + suffix).c_str(), LocalTalksPage, size)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ui/eventsPage" + suffix).c_str(), EventsPage, size)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ui/console" + suffix).c_str(), OpenConsole, size)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ui/outgoingPage" + suffix).c_str(), OutgoingPage, size)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ui/dutyPage" + suffix).c_str(), DutyPage, size)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ui/autoFill" + suffix).c_str(), AutoFill, size)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ui/summaryPage" + suffix).c_str(), SummaryPage, size)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

} // namespace
