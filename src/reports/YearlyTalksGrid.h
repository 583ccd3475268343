#pragma once

#include "store/Week.h"

#include <array>
#include <vector>

class CQrDoc;

// When each talk was last given in each of six meeting years: the week
// number of the latest time in a year, and a mark when it was given more
// than once that year.
class CYearlyTalksGrid {
public:
  static constexpr int Years = 6;

  struct Cell {
    CWeek week; // none: not given that year
    bool again = false;
  };

  // The last year is that of the latest planned talk among the 70 weeks
  // from the current week (of the current week when none is planned).
  CYearlyTalksGrid(const CQrDoc &doc, int talkCount);

  int LastYear() const { return lastYear; }
  int TalkCount() const { return int(cells.size()); }
  // talk 1..TalkCount, column 0 (five years back) .. 5 (the last year)
  Cell At(int talk, int column) const;

private:
  CWeek LatestPlannedWeek(const CQrDoc &doc) const;

  int lastYear = 0;
  std::vector<std::array<Cell, Years>> cells;
};
