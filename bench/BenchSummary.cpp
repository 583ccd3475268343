/*
 * Collects the per-iteration results Google Benchmark hands to the console reporter and prints
 * them again as Markdown tables at the end. ReportRuns passes every run on to the usual console
 * output. It then splits each run's name at its last slash into a benchmark and a sample size,
 * keeping start-up wall-clock times apart and storing everything else as CPU seconds in
 * seconds[size][benchmark], with queries and sizes kept in the order first met. PrintTables is
 * meant to run after all runs are reported, and it reads file counts and bytes through
 * SampleSets::Get, which writes a set on first use.
 */
#include "BenchSummary.h"

#include "SampleSets.h"

#include <algorithm>
#include <cstdio>

// Only plain iteration rows are used, so failed runs and aggregate rows such as means and medians
// never reach the tables.
void BenchSummary::ReportRuns(const std::vector<Run> &runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run &run : runs) {
    if (run.error_occurred || run.run_type != Run::RT_Iteration)
      continue;
    // "/manual_time" is cut off before the split, so "startup/window/large/manual_time" gives
    // benchmark "startup/window" and size "large".
    std::string name = run.benchmark_name();
    // Timed by hand (startup/window/<size>/manual_time): the size before.
    if (const std::string manual = "/manual_time"; name.ends_with(manual))
      name.resize(name.size() - manual.size());
    // The sample size is the last part of the name ("ui/talkHistory/limit").
    const std::size_t slash = name.rfind('/');
    // A name with no slash has no size part and is left out of every table.
    if (slash == std::string::npos)
      continue;
    const std::string what = name.substr(0, slash);
    const std::string size = name.substr(slash + 1);
    // A launched program's time is the wall clock's, not this process's.
    if (what == "startup/window") {
      // Dividing by the unit multiplier turns the reported figure into seconds, for example 250 in
      // milliseconds gives 0.25.
      startup.emplace_back(size, run.GetAdjustedRealTime() /
                                     benchmark::GetTimeUnitMultiplier(run.time_unit));
      continue;
    }
    // "load" and "rawRead" fill the per-size file table, not columns of the query table.
    if (what != "load" && what != "rawRead" && std::ranges::find(queries, what) == queries.end())
      queries.push_back(what);
    if (std::ranges::find(sizes, size) == sizes.end())
      sizes.push_back(size);
    // A second run with the same benchmark and size overwrites the first value.
    seconds[size][what] =
        run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
  }
}

void BenchSummary::PrintTables() const {
  if (!startup.empty()) {
    std::printf("\nStart-up, launch to the window painted (wall clock):\n\n"
                "| size | ms | to empty |\n|---|---|---|\n");
    // The "to empty" column divides each time by the "empty" entry's time, and prints 0 when no
    // entry has that size.
    const auto empty =
        std::ranges::find(startup, std::string("empty"), &std::pair<std::string, double>::first);
    for (const auto &[size, time] : startup)
      std::printf("| %s | %.0f | %.2f |\n", size.c_str(), time * 1e3,
                  empty != startup.end() ? time / empty->second : 0.0);
  }
  std::printf("\n| size | files | MB | written in s | load ms | raw read ms | load / raw |\n"
              "|---|---|---|---|---|---|---|\n");
  // Rows follow the SampleSets order, not first-met order, and only sizes SampleSets names can
  // appear here.
  for (int s = 0; s < SampleSets::Count; ++s) {
    const auto it = seconds.find(SampleSets::Name(s));
    if (it == seconds.end())
      continue;
    const SampleSets::Set &set = SampleSets::Get(s);
    // A missing load or raw read prints as 0, and the ratio is 0 whenever the raw read is 0.
    const double load = it->second.count("load") ? it->second.at("load") : 0;
    const double raw = it->second.count("rawRead") ? it->second.at("rawRead") : 0;
    std::printf("| %s | %d | %.1f | %.1f | %.2f | %.2f | %.1f |\n", SampleSets::Name(s), set.files,
                double(set.bytes) / 1e6, set.secondsToWrite, load * 1e3, raw * 1e3,
                raw > 0 ? load / raw : 0.0);
  }
  std::printf("\nPer-row queries, ns a call:\n\n| size |");
  for (const std::string &q : queries)
    std::printf(" %s |", q.c_str());
  std::printf("\n|---|");
  for (std::size_t q = 0; q < queries.size(); ++q)
    std::printf("---|");
  std::printf("\n");
  for (const std::string &size : sizes) {
    std::printf("| %s |", size.c_str());
    for (const std::string &q : queries) {
      // at() cannot throw here, because a size is only pushed onto sizes when seconds[size] is
      // also filled.
      const auto &row = seconds.at(size);
      // Queries not run at this size leave a blank cell, and seconds become nanoseconds, for
      // example 2.5e-6 prints " 2500 |".
      std::printf(row.count(q) ? " %.0f |" : " |", row.count(q) ? row.at(q) * 1e9 : 0.0);
    }
    std::printf("\n");
  }
}
