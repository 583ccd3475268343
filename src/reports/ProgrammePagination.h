#pragma once

#include <vector>

// Page breaks of the programme. A week takes four lines plus one per
// outgoing row; a page holds weeks while (outgoing rows + 4 × weeks) lines
// below the top margin stay within the space available. A week too tall
// for a page still gets a page of its own, never an empty page before it.
struct ProgrammePagination {
  int lineHeight = 16;
  int topMargin = 0;
  int available = 0; // usable height of a page, in pixels

  // First week (0-based position in the range) of each page; never empty.
  std::vector<int> PageStarts(const std::vector<int> &outgoingRows) const;
};
