/*
 * Paginates an entry list by running the layout for each page without drawing, keeping where each
 * page starts. It then replays the same layout into a page builder for the page asked. Paginate
 * must run before LayoutPage, which gives an empty page until the fonts exist.
 */
#include "reports/EntryListReport.h"

#include "reports/ListNotices.h"
#include "reports/PageBuilder.h"
#include "reports/ReportBands.h"
#include "store/QrDoc.h"

int CEntryListReport::Paginate(const ReportDevice &target) {
  device = target;
  fonts = std::make_unique<CDeviceFonts>(doc.fonts, device.dpiY);
  metrics = PageMetrics::For(device, doc.settings);
  // The subclass gives its line height only after the device fonts exist. The header is fitted and
  // the data prepared only once the metrics are complete.
  metrics.SetLineHeight(LineHeight());
  CReportBands::FitHeader(metrics, *fonts, device, doc.settings, Title());
  Prepare();
  starts.assign(1, Position{});
  // Each measuring pass starts at the last page start found, and the loop stops once a pass
  // reaches past the last entry. With no entries, the list keeps its single first page.
  for (Position at = Flow(starts.back(), nullptr); at.entry < EntryCount();
       at = Flow(starts.back(), nullptr))
    starts.push_back(at);
  KeepLastEntryCompany();
  return PageCount();
}

// A last page that would hold one entry alone takes the entry before it
// from the page before, when that page keeps an entry and both fit.
void CEntryListReport::KeepLastEntryCompany() {
  if (starts.size() < 2)
    return;
  const Position last = starts.back(), before = starts[starts.size() - 2];
  // Acts only when the last page begins at the head of the final entry and the page before begins
  // at least two entries earlier, so that page still keeps one entry. For example, starts at
  // entries 3 and 7 of 8 move the last start to 6 when entries 6 and 7 fit on one page.
  if (last.row != 0 || last.entry != EntryCount() - 1 || before.entry > last.entry - 2)
    return;
  const Position moved{last.entry - 1, 0};
  if (Flow(moved, nullptr).entry >= EntryCount())
    starts.back() = moved;
}

// Lays out (or, without a page, only measures) one page from the position;
// returns where the next page starts.
CEntryListReport::Position CEntryListReport::Flow(Position at, CPageBuilder *page) const {
  const int lh = metrics.lineHeight;
  const int first = 4 * lh;
  const int limit = 10 * metrics.dpiY;
  int cursorY = first;
  if (at.entry == 0 && at.row == 0) {
    cursorY += FirstPageLead();
    if (page)
      DrawFirstPageLead(*page);
  }
  for (bool any = false; at.entry < EntryCount(); ++at.entry, at.row = 0, any = true) {
    // The first entry on a page is placed however little room is left, so every page holds at
    // least one entry.
    if (limit < cursorY + 2 * lh && any)
      return at;
    const Shape shape = ShapeOf(at.entry);
    const int rowsBefore = at.row; // rows of this entry on earlier pages
    if (page)
      DrawHead(*page, at.entry, cursorY, rowsBefore > 0);
    cursorY += shape.head;
    for (; at.row < shape.rows; ++at.row) {
      // A row past the limit goes to the next page only if it is not the entry's first row and the
      // page already holds an earlier entry or a row of this one; this way every page advances.
      if (at.row > 0 && limit < cursorY && (any || at.row > rowsBefore))
        return at;
      if (page)
        DrawRow(*page, at.entry, at.row, cursorY);
      cursorY += shape.rowHeight;
    }
    cursorY += shape.tail;
  }
  return at;
}

void CEntryListReport::DrawEmpty(CPageBuilder &page) const {
  page.Text(metrics.textLeft + metrics.dpiX / 10, Base(4 * metrics.lineHeight), NothingToShowText(),
            fonts->Font(FontSlot::Text), fonts->Colour(FontSlot::Text));
}

ReportPage CEntryListReport::LayoutPage(int page) const {
  if (!fonts || page < 0 || page >= PageCount())
    return {};
  CPageBuilder builder(metrics);
  const CReportBands bands(doc.settings, metrics, *fonts);
  bands.DrawHeader(builder, device, Title());
  if (EntryCount() == 0)
    DrawEmpty(builder);
  else
    Flow(starts[std::size_t(page)], &builder);
  bands.DrawFooter(builder, device, page, PageCount());
  return builder.Take();
}
