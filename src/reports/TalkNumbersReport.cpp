/*
 * Lays out each entry's talk numbers in rows of twenty under the heading a subclass draws.
 * TalkRowsShape turns a talk count into a row count, and DrawRow asks TalksOf for the entry's
 * numbers on every row and places only the slice that row holds.
 */
#include "reports/TalkNumbersReport.h"

#include "reports/PageBuilder.h"
#include "store/QrDoc.h"

#include <algorithm>

namespace {

constexpr int TalkNumbersPerRow = 20;

} // namespace

int CTalkNumbersReport::LineHeight() const {
  // The line is at least a sixth of an inch, and taller when either the text or the speaker font
  // needs it.
  return std::max({metrics.dpiY / 6, Fonts().CharHeight(FontSlot::Text),
                   Fonts().CharHeight(FontSlot::Speaker)});
}

CEntryListReport::Shape CTalkNumbersReport::TalkRowsShape(int head, int talkCount) const {
  const int lh = metrics.lineHeight;
  // Rows round up: 41 talks take three rows, and no talks take none.
  return {head, (talkCount + TalkNumbersPerRow - 1) / TalkNumbersPerRow, lh, lh / 3};
}

void CTalkNumbersReport::DrawRow(CPageBuilder &page, int entry, int row, int cursorY) const {
  const int lm = metrics.textLeft, dx = metrics.dpiX;
  const int y = Base(cursorY) - metrics.lineHeight - metrics.lineHeight / 2;
  if (row == 0)
    page.Text(dx / 10 + lm, y, RowsLabel(), Fonts().Font(FontSlot::Comment),
              Fonts().Colour(FontSlot::Comment));
  const std::vector<int> talks = TalksOf(entry);
  const int end = std::min(int(talks.size()), (row + 1) * TalkNumbersPerRow);
  // Row 1 holds positions 20 to 39; each number sits one inch in plus a third of an inch per
  // column, so the twentieth lands at 7⅓ inches.
  for (int j = row * TalkNumbersPerRow; j < end; ++j)
    page.Text(metrics.X(dx + (j % TalkNumbersPerRow) * (dx / 3)), y,
              doc.TalkNumberText(talks[std::size_t(j)]), Fonts().Font(FontSlot::SmallText),
              Fonts().Colour(FontSlot::SmallText));
}
