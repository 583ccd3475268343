#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// The usual console output, and at the end one table per sample size:
// the load beside the raw read with their ratio, and the per-row queries.
class BenchSummary : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run> &runs) override;
  void PrintTables() const;

private:
  std::vector<std::string> queries; // in the order first met
  // size → benchmark → seconds per iteration
  std::map<std::string, std::map<std::string, double>> seconds;
  std::vector<std::string> sizes;
  // startup/window: size → wall-clock seconds from launch to the window
  std::vector<std::pair<std::string, double>> startup;
};
