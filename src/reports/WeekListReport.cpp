#include "reports/WeekListReport.h"

#include "reports/ListNotices.h"
#include "reports/PageBuilder.h"
#include "reports/ReportBands.h"
#include "store/BitHelpers.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <algorithm>

namespace {

// Abbreviated month name, day and year.
constexpr int ListDate = 10;

} // namespace

int CWeekListReport::Paginate(const ReportDevice &target) {
  device = target;
  fonts = std::make_unique<CDeviceFonts>(doc.fonts, device.dpiY);
  metrics = PageMetrics::For(device, doc.settings);
  metrics.lineHeight = device.dpiY / 4;
  metrics.halfLine = metrics.lineHeight / 2;
  pages = std::max(1, CountPages());
  return pages;
}

ReportPage CWeekListReport::LayoutPage(int page) const {
  if (!fonts || page < 0 || page >= pages)
    return {};
  CPageBuilder builder(device.PageHeight() - device.dpiY / 4);
  const CReportBands bands(doc.settings, metrics, *fonts);
  bands.DrawHeader(builder, device, Title());
  DrawPage(builder, page);
  return builder.Take();
}

QString CWeekListReport::WeekDate(int weekIndex) const {
  return doc.WeekDateText(WeekNumber(weekIndex + 1), ListDate);
}

QString CWeekListReport::EventText(std::uint16_t flags) {
  if (TestFlag(flags, WeekFlag::Assembly))
    return LoadText(1117);
  if (TestFlag(flags, WeekFlag::OverseerVisit))
    return LoadText(1118);
  if (TestFlag(flags, WeekFlag::OtherEvent))
    return LoadText(1014);
  return QString();
}

void CWeekListReport::DrawNothingToShow(CPageBuilder &page) const {
  page.Text(metrics.leftMargin + metrics.dpiX / 10, metrics.topOffset + 4 * metrics.lineHeight,
            NothingToShowText(), fonts->Font(FontSlot::Text), fonts->Colour(FontSlot::Text));
}
