/*
 * Lays out the yearly talks report. Paginate sizes fonts, page metrics and header for the device
 * and counts pages of TalksPerPage talks. LayoutPage then draws the header, the year row, the
 * ruled grid and, for each talk on the page, its number, its title and six date cells, and ends
 * with the footer. LayoutPage needs a prior Paginate and gives an empty page until fonts exist.
 * The grid is built once in the constructor.
 */
#include "reports/YearlyTalksReport.h"

#include "reports/ListedTalks.h"
#include "reports/PageBuilder.h"
#include "reports/ReportBands.h"
#include "reports/ReportGrid.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// The most characters SplitTitle leaves on a title's first line.
constexpr int TitleWidth = 55;

} // namespace

CYearlyTalksReport::CYearlyTalksReport(const CQrDoc &doc)
    : doc(doc), grid(doc, ListedTalkCount(doc.Talks())) {}

QString CYearlyTalksReport::JobName() const { return LoadText(TextId::PublicTalkTitles); }

int CYearlyTalksReport::Paginate(const ReportDevice &target) {
  device = target;
  fonts = std::make_unique<CDeviceFonts>(doc.fonts, device.dpiY);
  metrics = PageMetrics::For(device, doc.settings);
  // Rows are a quarter inch high.
  metrics.SetLineHeight(device.dpiY / 4);
  CReportBands::FitHeader(metrics, *fonts, device, doc.settings, JobName());
  // Ceiling division with at least one page: for 37 talks, (37 + 35) / 36 = 2. With no talks there
  // is still one page.
  pages = std::max(1, (grid.TalkCount() + TalksPerPage - 1) / TalksPerPage);
  return pages;
}

std::pair<QString, QString> CYearlyTalksReport::SplitTitle(const QString &title) {
  if (title.size() <= TitleWidth)
    return {title, QString()};
  // The space must be past index 0 so the first part is never empty. The second part keeps the
  // leading space, which the caller trims.
  const int space = title.left(TitleWidth).lastIndexOf(u' ');
  const int cut = space > 0 ? space : TitleWidth;
  return {title.left(cut), title.mid(cut)};
}

// Six columns of six tenths of an inch, the last ending where the
// standard text width ends.
int CYearlyTalksReport::ColumnLeft(int column) const {
  const int dx = metrics.dpiX;
  // Each column is dx/2 + dx/10 wide. At 300 dpi, column 0 starts 1170 past the text origin and
  // each column adds 180, so ColumnLeft(6), the last right edge, is 2250.
  return metrics.X(3 * dx + 9 * dx / 10 + column * (dx / 2 + dx / 10));
}

void CYearlyTalksReport::DrawYears(CPageBuilder &page, int top) const {
  for (int column = 0; column < CYearlyTalksGrid::Years; ++column)
    page.Text(ColumnLeft(column) + metrics.dpiX / 10, top,
              QString::number(grid.LastYear() - (CYearlyTalksGrid::Years - 1) + column),
              fonts->Font(FontSlot::Speaker), Qt::black);
}

void CYearlyTalksReport::DrawGrid(CPageBuilder &page, int top, int rows) const {
  ReportGrid ruled{ColumnLeft(0), top, metrics.lineHeight, rows, {}};
  // Right edges of columns 1..6 close the six columns that start at column 0.
  for (int column = 1; column <= CYearlyTalksGrid::Years; ++column)
    ruled.rights.push_back(ColumnLeft(column));
  ruled.Draw(page);
}

void CYearlyTalksReport::DrawCell(CPageBuilder &page, int talk, int column, int baseline) const {
  const CYearlyTalksGrid::Cell cell = grid.At(talk, column);
  if (cell.week.IsNone())
    return;
  QString text = doc.WeekDateText(cell.week, DateFormat::ShortMonthDay);
  // The plus sign marks a talk given more than once that year.
  if (cell.again)
    text += u'+';
  const int dx = metrics.dpiX;
  QFont font = fonts->Font(FontSlot::Plain);
  QColor colour = fonts->Colour(FontSlot::Plain);
  // Dates from the current week on are planned, not yet given, and are drawn italic red.
  if (cell.week >= doc.TodayWeek()) {
    font.setItalic(true);
    colour = QColor(255, 0, 0);
  }
  // The text starts nearer the rule when a plus sign needs the room.
  page.Text(ColumnLeft(column) + (cell.again ? dx / 20 : dx / 12), baseline, text, font, colour);
}

// A title too long for one line goes on two inside the row, set small
// enough that neither line touches the other or the rules, and narrow
// enough to end before the grid.
void CYearlyTalksReport::DrawTalk(CPageBuilder &page, int talk, int row, int gridTop) const {
  const int dx = metrics.dpiX, lm = metrics.textLeft, lh = metrics.lineHeight;
  // With dpiY 300 and lh 75, this is gridTop - 150 + (4 + row) * 75 - 85, which is rowTop + 65,
  // ten pixels above the row's bottom rule.
  const int baseline =
      gridTop - metrics.dpiY / 2 + (4 + row) * lh - (metrics.dpiY / 3 - metrics.dpiY / 20);
  const int rowTop = gridTop + row * lh;
  page.Text(lm, baseline, doc.TalkNumberText(talk), fonts->Font(FontSlot::Text),
            fonts->Colour(FontSlot::Text));
  const TalkRecord *record = doc.Talks().TalkAt(talk - 1);
  const QString title = record ? RecordText::Read(record->title) : QString();
  // The title starts a third inch past the margin and ends a twentieth inch before the grid.
  const int left = dx / 3 + lm, width = ColumnLeft(0) - dx / 20 - left;
  const QFont &font = fonts->Font(FontSlot::Plain);
  const QColor colour = fonts->Colour(FontSlot::Text);
  if (QFontMetrics(font).horizontalAdvance(title) <= width) {
    page.Text(left, baseline, title, font, colour);
  } else {
    const auto [first, rest] = SplitTitle(title);
    QFont small = font;
    // Only a pixel-sized font is shrunk; a font sized in points keeps its size.
    if (small.pixelSize() > 0) {
      const int longest = std::max(QFontMetrics(font).horizontalAdvance(first),
                                   QFontMetrics(font).horizontalAdvance(rest.trimmed()));
      // Scales by the widest line. For pixel size 40, width 1000, an indent of 16 and a longest
      // line of 1200, the size is 40 * 984 / 1200 = 32. The next line caps it at the original
      // size.
      int size = small.pixelSize() * std::max(1, width - dx / 18) / std::max(1, longest);
      size = std::min(size, small.pixelSize());
      small.setPixelSize(std::max(1, size));
      // Then shrinks one pixel at a time until two lines fit the row with two pixels to spare.
      while (small.pixelSize() > 1 && 2 * QFontMetrics(small).height() > lh - 2)
        small.setPixelSize(small.pixelSize() - 1);
    }
    const QFontMetrics measure(small);
    const int spare = lh - 2 * measure.height();
    // Centers the two lines vertically in the row, at least one pixel below its top rule.
    const int firstBase = rowTop + std::max(1, spare / 2) + measure.ascent();
    page.Text(left, firstBase, CPageBuilder::Fitted(first, small, width), small, colour);
    // The second line is indented by dx/18, and its width is reduced by the same amount.
    page.Text(left + dx / 18, firstBase + measure.height(),
              CPageBuilder::Fitted(rest.trimmed(), small, width - dx / 18), small, colour);
  }
  // Every date cell of the row shares the single-line title's baseline.
  for (int column = 0; column < CYearlyTalksGrid::Years; ++column)
    DrawCell(page, talk, column, baseline);
}

ReportPage CYearlyTalksReport::LayoutPage(int page) const {
  if (!fonts || page < 0 || page >= pages)
    return {};
  CPageBuilder builder(metrics);
  const CReportBands bands(doc.settings, metrics, *fonts);
  bands.DrawHeader(builder, device, JobName());
  // Talk numbers start at 1. Page 1 starts at talk 37.
  const int first = page * TalksPerPage + 1;
  // The last page holds the remainder: with 40 talks, page 1 gets min(36, 40 - 37 + 1) = 4 rows.
  const int rows = std::max(0, std::min(TalksPerPage, grid.TalkCount() - first + 1));
  const int top = device.dpiY / 2 + metrics.topOffset;
  DrawYears(builder, top);
  DrawGrid(builder, top, rows);
  for (int r = 0; r < rows; ++r)
    DrawTalk(builder, first + r, r, top);
  bands.DrawFooter(builder, device, page, pages);
  return builder.Take();
}
