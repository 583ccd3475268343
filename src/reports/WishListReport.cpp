/*
 * Prints the wish list as fixed pages of 38 lines. Paginate derives the margins, the columns and
 * the line height from the device and settings and counts the pages; LayoutPage repeats the
 * caption and column heads on each page and places that page's slice of lines. Every text is
 * placed by its top-left corner through TopLeft.
 */
#include "reports/WishListReport.h"

#include "reports/PageBuilder.h"
#include "store/Settings.h"
#include "store/StringTable.h"

#include <QFontMetrics>

#include <algorithm>

CWishListReport::CWishListReport(const Settings &settings, const ReportFonts &fonts,
                                 QString caption, std::vector<WishListLine> lines)
    : settings(settings), stored(fonts), caption(std::move(caption)), lines(std::move(lines)) {}

int CWishListReport::Paginate(const ReportDevice &target) {
  device = target;
  fonts = std::make_unique<CDeviceFonts>(stored, device.dpiY);
  const int dpiX = device.dpiX, dpiY = device.dpiY;
  // The margin is settings.topMargin hundredths of the device's resolution: at 300 dpi a value of
  // 50 gives 150; anything over an inch falls back to half an inch.
  at.top = int(unsigned(dpiY) * settings.topMargin / 100u);
  if (at.top > dpiY)
    at.top = dpiY / 2;
  at.left = int(unsigned(dpiX) * settings.leftMargin / 100u);
  // The priority column starts 5¼ inches right of the left margin and the date column 6½ inches
  // right of it.
  at.priority = at.left + 5 * dpiX + dpiX / 4;
  at.date = at.left + 6 * dpiX + dpiX / 2;
  const int h = std::max(dpiY / 6, fonts->CharHeight(FontSlot::Text));
  at.line = h + h / 10;
  // Pages round up: 77 lines take three pages; an empty list still prints one page with only the
  // heads.
  pageCount = std::max(1, int((lines.size() + LinesPerPage - 1) / LinesPerPage));
  return pageCount;
}

// Texts stand with their top-left corner at the given point.
namespace {
void TopLeft(CPageBuilder &page, int x, int y, const QString &text, const QFont &font) {
  // Adding the ascent turns the given top into the baseline the builder draws on.
  page.Text(x, y + QFontMetrics(font).ascent(), text, font, Qt::black);
}
} // namespace

void CWishListReport::Header(CPageBuilder &page) const {
  TopLeft(page, at.left, at.top, caption, fonts->Font(FontSlot::Title));
  const QFont &comment = fonts->Font(FontSlot::Comment);
  // The column heads sit two lines below the caption.
  const int y = at.top + 2 * at.line;
  TopLeft(page, at.left, y, LoadText(TextId::Talk), comment);
  TopLeft(page, at.priority, y, LoadText(TextId::Priority), comment);
  TopLeft(page, at.date, y, LoadText(TextId::MostRecent), comment);
}

void CWishListReport::Line(CPageBuilder &page, const WishListLine &line, int y) const {
  TopLeft(page, at.left, y, QString::number(line.talk), fonts->Font(FontSlot::Text));
  const QFont &plain = fonts->Font(FontSlot::Plain);
  // The title is set right of the number and slightly lower; the date is pulled a little left of
  // its column.
  TopLeft(page, at.left + device.dpiY / 3, y + device.dpiY / 40, line.title, plain);
  TopLeft(page, at.priority, y, line.priority, plain);
  TopLeft(page, at.date - device.dpiY / 10, y, line.date, plain);
}

ReportPage CWishListReport::LayoutPage(int page) const {
  if (!fonts || page < 0 || page >= pageCount)
    return {};
  CPageBuilder builder(device.PageHeight());
  Header(builder);
  const std::size_t first = std::size_t(page) * LinesPerPage;
  const std::size_t end = std::min(lines.size(), first + LinesPerPage);
  for (std::size_t i = first; i < end; ++i)
    Line(builder, lines[i], at.top + int(3 + i - first) * at.line);
  return builder.Take();
}
