/*
 * Lays out the programme in two steps. Paginate fixes the device, fonts, metrics and page starts,
 * and LayoutPage draws one page from them, so LayoutPage returns an empty page until Paginate has
 * run. Each page gets the header band, its weeks stacked downward and the footer.
 */
#include "reports/ProgrammeReport.h"

#include "reports/ProgrammePagination.h"
#include "reports/ProgrammeWeek.h"
#include "reports/ReportBands.h"
#include "store/QrDoc.h"

#include <QFontMetrics>

#include <algorithm>

// The range starts no earlier than week number 1 and holds at least one week.
CProgrammeReport::CProgrammeReport(const CQrDoc &doc, CWeek firstWeek, int weekCount)
    : doc(doc), firstWeek(std::max(CWeek::OfNumber(1), firstWeek)),
      weekCount(std::max(1, weekCount)) {}

QString CProgrammeReport::JobName() const { return CReportBands::TitleText(doc.settings); }

// The lines each week takes beyond its four: its outgoing rows and the
// further lines of a talk title that wraps.
std::vector<int> CProgrammeReport::OutgoingRowsOfWeeks() const {
  std::vector<int> rows(std::size_t(weekCount), 0);
  const CReportBands bands(doc.settings, metrics, *fonts);
  const CProgrammeWeek week(doc, metrics, *fonts, bands);
  for (int i = 0; i < weekCount; ++i)
    rows[std::size_t(i)] = CProgrammeWeek::OutgoingRows(doc.GetWeek(firstWeek + i), doc.settings) +
                           week.ExtraHeadingLines(firstWeek + i);
  return rows;
}

int CProgrammeReport::Paginate(const ReportDevice &target) {
  device = target;
  fonts = std::make_unique<CDeviceFonts>(doc.fonts, device.dpiY);
  metrics = PageMetrics::For(device, doc.settings);
  // The line height is at least a sixth of an inch, and tall enough for both the speaker and text
  // fonts.
  metrics.SetLineHeight(std::max(
      {device.dpiY / 6, fonts->CharHeight(FontSlot::Speaker), fonts->CharHeight(FontSlot::Text)}));
  CReportBands::FitHeader(metrics, *fonts, device, doc.settings,
                          CReportBands::TitleText(doc.settings));
  ProgrammePagination pagination;
  pagination.lineHeight = metrics.lineHeight;
  pagination.topMargin = metrics.topMargin;
  // Paper keeps a further quarter inch free at the bottom.
  pagination.available =
      10 * device.dpiY - device.dpiY / 4 - (device.OnPaper() ? device.dpiY / 4 : 0);
  // At 100 dpi the available height is 975 pixels, or 950 on paper. The weeks' extra lines are
  // measured with the fonts just set.
  starts = pagination.PageStarts(OutgoingRowsOfWeeks());
  return PageCount();
}

ReportPage CProgrammeReport::LayoutPage(int page) const {
  if (!fonts || page < 0 || page >= PageCount())
    return {};
  CPageBuilder builder(metrics);
  const CReportBands bands(doc.settings, metrics, *fonts);
  bands.DrawHeader(builder, device);
  const CProgrammeWeek week(doc, metrics, *fonts, bands);
  const int end = page + 1 < PageCount() ? starts[std::size_t(page + 1)] : weekCount;
  // Weeks start four lines down; each week's Layout returns the height it used, which moves the
  // next week down.
  int cursorY = 4 * metrics.lineHeight;
  for (int i = starts[std::size_t(page)]; i < end; ++i)
    cursorY += week.Layout(builder, firstWeek + i, cursorY);
  bands.DrawFooter(builder, device, page, PageCount());
  return builder.Take();
}
