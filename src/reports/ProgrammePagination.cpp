/*
 * Splits the weeks into pages greedily from their outgoing row counts.
 */
#include "reports/ProgrammePagination.h"

std::vector<int> ProgrammePagination::PageStarts(const std::vector<int> &outgoingRows) const {
  std::vector<int> starts{0};
  long long weeks = 0;
  long long out = 0;
  for (std::size_t i = 0; i < outgoingRows.size(); ++i) {
    ++weeks;
    out += outgoingRows[i];
    const long long height = (out + 4 * weeks) * lineHeight + topMargin;
    // Example: line height 16, no margin, 200 available and all rows zero. The fourth week gives
    // 256, so pages start at 0 and 3.
    if (height > available && weeks > 1) {
      starts.push_back(int(i));
      weeks = 1;
      out = outgoingRows[i];
    }
  }
  return starts;
}
