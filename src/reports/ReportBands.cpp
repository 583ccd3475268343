/*
 * Draws the shared page furniture of the reports: the printed-date stamp and the title on its band
 * at the top, bands behind entry headings, and the page number and notices at the foot. FitHeader
 * is static and must adjust the page metrics before layout, so that the header DrawHeader paints
 * fits in the room it reserved. Every band goes through Draw, which applies the style from the
 * options and tells the caller whether the text on it must be white.
 */
#include "reports/ReportBands.h"

#include "reports/DeviceFonts.h"
#include "reports/ReportDevice.h"
#include "store/Settings.h"
#include "store/StringTable.h"

#include <QFontMetrics>
#include <QLocale>

#include <algorithm>

namespace {

// A function-local static, so the Turkish locale is built once and dates come out in Turkish
// whatever the system locale is.
const QLocale &Turkish() {
  static const QLocale locale(QLocale::Turkish, QLocale::Turkey);
  return locale;
}

// A 48th of an inch of vertical padding, at least 2 pixels: 2 at 96 dpi, 12 at 600 dpi.
int Pad(const PageMetrics &m) { return std::max(2, m.dpiY / 48); }

} // namespace

CReportBands::CReportBands(const Settings &settings, const PageMetrics &metrics,
                           const CDeviceFonts &fonts)
    : settings(settings), metrics(metrics), fonts(fonts) {}

QString CReportBands::TitleText(const Settings &settings) {
  return settings.programmeTitle.isEmpty() ? LoadText(TextId::DefaultProgrammeTitle)
                                           : settings.programmeTitle;
}

QString CReportBands::StampText(const QDate &date) {
  return LoadText(TextId::Printed) + Turkish().toString(date, QStringLiteral(" dd MMM yyyy"));
}

int CReportBands::StyleInUse() const {
  const int style = settings.titleBandStyle;
  // A colour band with colour 0 draws nothing, and so does any style value outside Grey to Colour.
  if (style == Colour && settings.titleBandColour == 0)
    return None;
  return style >= Grey && style <= Colour ? style : None;
}

bool CReportBands::Stamped(const ReportDevice &device) const {
  return device.OnPaper() && settings.printDate && device.printedOn.isValid();
}

// The returned flag is for text drawn on the band: false for no band and for lines only, since
// neither fills the rectangle.
bool CReportBands::Draw(CPageBuilder &page, QRect band) const {
  const int style = StyleInUse();
  if (style == None)
    return false;
  if (style == LinesOnly) {
    // Lines-only bands sit one pixel higher than a filled band over the same rectangle, with a
    // rule along its top and bottom edges.
    band.translate(0, -1);
    page.Line(QLine(band.left(), band.top(), band.right(), band.top()), Qt::black);
    page.Line(QLine(band.left(), band.bottom(), band.right(), band.bottom()), Qt::black);
    return false;
  }
  // Black is the fill left when the style is neither Grey nor Colour.
  QColor fill(Qt::black);
  if (style == Grey)
    fill = QColor(192, 192, 192);
  else if (style == Colour)
    fill = CDeviceFonts::ColourOf(std::uint32_t(settings.titleBandColour));
  page.Box(band, fill);
  const int r = fill.red(), g = fill.green(), b = fill.blue();
  // Dark fills take white text: black passes, while grey (sum 576) does not, and a colour of 200,
  // 100, 50 (sum 350) does.
  return r + g + b < 375 && r < 252 && g < 252 && b < 252;
}

void CReportBands::FitHeader(PageMetrics &m, const CDeviceFonts &fonts, const ReportDevice &device,
                             const Settings &settings, const QString &title) {
  const QFontMetrics titleMetrics(fonts.Font(FontSlot::Title));
  int clear = m.safeTop;
  // The same test as Stamped, repeated here because this function is static and has no object to
  // call it on.
  if (device.OnPaper() && settings.printDate && device.printedOn.isValid())
    clear += QFontMetrics(fonts.StampFont()).height() + Pad(m);
  const int bandTop = m.titleY - titleMetrics.ascent() - Pad(m);
  // Example: safeTop 20, stamp height 15 and pad 2 give clear 37; titleY 40 and ascent 12 give
  // bandTop 26, so everything moves down 11.
  const int shift = std::max(0, clear - bandTop);
  // At least one line, so an empty title still counts as the one line the band is drawn around.
  const int lines = std::max(
      1, int(CPageBuilder::Wrapped(title, fonts.Font(FontSlot::Title), m.TextWidth()).size()));
  const int extra = (lines - 1) * titleMetrics.lineSpacing();
  // The title's first baseline moves only by the shift, since extra lines wrap below it; the
  // margin and the offset also take the extra lines.
  m.titleY += shift;
  m.topMargin += shift + extra;
  m.topOffset += shift + extra;
}

void CReportBands::DrawHeader(CPageBuilder &page, const ReportDevice &device) const {
  DrawHeader(page, device, TitleText(settings));
}

void CReportBands::DrawHeader(CPageBuilder &page, const ReportDevice &device,
                              const QString &title) const {
  if (Stamped(device)) {
    const int ascent = QFontMetrics(fonts.StampFont()).ascent();
    // The stamp is right-aligned at 7.75 inches or at the safe right edge, whichever is further
    // left, with its top at safeTop, the height FitHeader reserves for it.
    page.Text(std::min(8 * metrics.dpiX - metrics.dpiX / 4, metrics.safeRight),
              metrics.safeTop + ascent, StampText(device.printedOn), fonts.StampFont(), Qt::black,
              CPageBuilder::Align::Right);
  }
  const QFont &font = fonts.Font(FontSlot::Title);
  const QFontMetrics measure(font);
  const QStringList lines = CPageBuilder::Wrapped(title, font, metrics.TextWidth());
  const int baseline = metrics.titleY, spacing = measure.lineSpacing();
  const int last = baseline + std::max(0, int(lines.size()) - 1) * spacing;
  // The band runs from the first line's ascent to the last line's descent, padded above and below
  // and widened by bandPad on each side.
  const QRect band(
      QPoint(metrics.textLeft - metrics.bandPad, baseline - measure.ascent() - Pad(metrics)),
      QPoint(metrics.textRight + metrics.bandPad, last + measure.descent() + Pad(metrics)));
  const bool white = Draw(page, band);
  const int centre = (metrics.textLeft + metrics.textRight) / 2;
  for (int i = 0; i < lines.size(); ++i)
    page.Text(centre, baseline + i * spacing, lines[i], font,
              white ? QColor(Qt::white) : fonts.Colour(FontSlot::Title),
              CPageBuilder::Align::Centre);
}

bool CReportBands::DrawEntryBand(CPageBuilder &page, int yh, const QFont &a, const QFont &b,
                                 int below) const {
  const QFontMetrics ma(a), mb(b);
  // Taking the larger ascent and descent of the two fonts makes the band cover the heading
  // whichever font its text uses.
  const int ascent = std::max(ma.ascent(), mb.ascent());
  const int descent = std::max(ma.descent(), mb.descent());
  const QRect band(
      QPoint(metrics.textLeft - metrics.bandPad, yh - ascent - Pad(metrics)),
      QPoint(metrics.textRight + metrics.bandPad, yh + below + descent + Pad(metrics)));
  return Draw(page, band);
}

void CReportBands::DrawFooter(CPageBuilder &page, const ReportDevice &device, int index,
                              int count) const {
  const QFont &font = fonts.Font(FontSlot::SmallText);
  const QFontMetrics measure(font);
  // The footer's descent ends one pixel above the bottom limit, and any notice goes one line above
  // it.
  const int baseline = page.BottomLimit() - measure.descent() - 1;
  const int above = baseline - measure.lineSpacing();
  const QColor colour = fonts.Colour(FontSlot::SmallText);
  // Margins that leave less than the standard width make texts shorter
  // than they would be: the page says so when it shortened any.
  const bool narrow = metrics.TextWidth() < 15 * metrics.dpiX / 2;
  // Only one notice is printed, and clipping takes precedence over shortened texts.
  if (page.Clipped())
    page.Text(metrics.textLeft, above, QStringLiteral("… (devamı sayfaya sığmadı)"), font, colour);
  else if (page.Cut() || (narrow && page.Shortened()))
    page.Text(metrics.textLeft, above,
              QStringLiteral("… (kenar boşlukları dar: bazı metinler kısaltıldı)"), font, colour);
  // Single-page reports still get the notice above but no page number.
  if (count <= 1)
    return;
  // The index is 0-based, so the first page reads "Sayfa 1 / n".
  QString footer = QStringLiteral("Sayfa %1 / %2").arg(index + 1).arg(count);
  // The date is added whenever it is valid, whether or not the stamp option is set.
  if (device.printedOn.isValid())
    footer = Turkish().toString(device.printedOn, QStringLiteral("d MMMM yyyy")) +
             QStringLiteral("   ") + footer;
  page.Text(metrics.textRight, baseline, footer, font, colour, CPageBuilder::Align::Right);
}
