#pragma once

#include <vector>

class CPageBuilder;

// A table of ruled cells: its frame, a rule between rows and a rule at the
// right edge of each column. Column k spans from the right edge of column
// k - 1 (the left edge for the first) to its own.
struct ReportGrid {
  int left = 0;
  int top = 0;
  int rowHeight = 0;
  int rows = 0;
  std::vector<int> rights; // right edges of the columns, left to right

  int Bottom() const { return top + rows * rowHeight; }
  void Draw(CPageBuilder &page) const;
};
