#include "reports/ReportBands.h"

#include "reports/DeviceFonts.h"
#include "reports/ReportDevice.h"
#include "store/Settings.h"
#include "store/StringTable.h"

#include <QFontMetrics>
#include <QLocale>

CReportBands::CReportBands(const Settings &settings, const PageMetrics &metrics,
                           const CDeviceFonts &fonts)
    : settings(settings), metrics(metrics), fonts(fonts) {}

QString CReportBands::TitleText(const Settings &settings) {
  return settings.programmeTitle.isEmpty() ? LoadText(1122) : settings.programmeTitle;
}

int CReportBands::StyleInUse() const {
  const int style = settings.titleBandStyle;
  if (style == Colour && settings.titleBandColour == 0)
    return None;
  return style >= Grey && style <= Colour ? style : None;
}

// The bands are measured by the vertical resolution in both directions.
int CReportBands::MarginShift() const {
  return int(unsigned(settings.leftMargin) * unsigned(metrics.dpiY) / 100u);
}

bool CReportBands::Draw(CPageBuilder &page, QRect band) const {
  const int style = StyleInUse();
  if (style == None)
    return false;
  if (style == LinesOnly) {
    band.translate(0, -1);
    page.Line(QLine(band.left(), band.top(), band.right(), band.top()), Qt::black);
    page.Line(QLine(band.left(), band.bottom(), band.right(), band.bottom()), Qt::black);
    return false;
  }
  QColor fill(Qt::black);
  if (style == Grey)
    fill = QColor(192, 192, 192);
  else if (style == Colour)
    fill = CDeviceFonts::ColourOf(std::uint32_t(settings.titleBandColour));
  page.Box(band, fill);
  const int r = fill.red(), g = fill.green(), b = fill.blue();
  return r + g + b < 375 && r < 252 && g < 252 && b < 252;
}

void CReportBands::DrawHeader(CPageBuilder &page, const ReportDevice &device) const {
  DrawHeader(page, device, TitleText(settings));
}

void CReportBands::DrawHeader(CPageBuilder &page, const ReportDevice &device,
                              const QString &title) const {
  const int d = metrics.dpiY;
  if (device.OnPaper() && settings.printDate && device.printedOn.isValid()) {
    const QString stamp =
        LoadText(1202) + QLocale().toString(device.printedOn, QStringLiteral(" dd MMM yyyy"));
    const int ascent = QFontMetrics(fonts.StampFont()).ascent();
    page.Text(8 * metrics.dpiX - metrics.dpiX / 4, ascent, stamp, fonts.StampFont(), Qt::black,
              CPageBuilder::Align::Right);
  }
  const int baseline = metrics.titleY;
  const int m = MarginShift();
  const QRect band(QPoint(metrics.centreX - d / 90 - 4 * d + m,
                          baseline - d / 90 - fonts.CharHeight(FontSlot::Title)),
                   QPoint(metrics.centreX + 4 * d + m - 3 * d / 10, baseline + d / 90));
  const bool white = Draw(page, band);
  page.Text(metrics.centreX, baseline, title, fonts.Font(FontSlot::Title),
            white ? QColor(Qt::white) : fonts.Colour(FontSlot::Title), CPageBuilder::Align::Centre);
}

bool CReportBands::DrawEntryBand(CPageBuilder &page, int yh, int charHeight) const {
  const int d = metrics.dpiY;
  const int m = MarginShift();
  const QRect band(QPoint(metrics.centreX - 4 * d + m - d / 90, yh - d / 80 - charHeight),
                   QPoint(metrics.centreX + 4 * d + m - 3 * d / 10, yh + d / 90));
  return Draw(page, band);
}
