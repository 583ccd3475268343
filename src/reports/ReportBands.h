#pragma once

#include "reports/PageBuilder.h"
#include "reports/PageMetrics.h"

#include <QString>

class CDeviceFonts;
struct ReportDevice;
struct Settings;

// The page header (printed-date stamp, title on its band), the entry band
// behind a heading line, in the line style the options give, and the
// footer of a report of several pages.
class CReportBands {
public:
  CReportBands(const Settings &settings, const PageMetrics &metrics, const CDeviceFonts &fonts);

  // The title text: the option, or the standard title when it is empty.
  static QString TitleText(const Settings &settings);
  // Makes room for the header: moves the title (and what is measured from
  // the top margin with it) down as far as the stamp and the sheet's edge
  // need, and the rest further down by the lines of a title that wraps.
  static void FitHeader(PageMetrics &metrics, const CDeviceFonts &fonts, const ReportDevice &device,
                        const Settings &settings, const QString &title);
  void DrawHeader(CPageBuilder &page, const ReportDevice &device) const;
  // The header of a list, under its own title.
  void DrawHeader(CPageBuilder &page, const ReportDevice &device, const QString &title) const;
  // The band for a heading line with baseline yh in either of two fonts,
  // and lines below it that many pixels further down; true when the
  // line's text must be white on it.
  bool DrawEntryBand(CPageBuilder &page, int yh, const QFont &a, const QFont &b,
                     int below = 0) const;
  // A band of the same style over a rectangle the report works out;
  // true when the text on it must be white.
  bool DrawBand(CPageBuilder &page, const QRect &band) const { return Draw(page, band); }
  // Page n of count: on a report of more than one page, "Sayfa n / count"
  // and the date it was printed at the foot of the page; on any page that
  // was clipped or cut, a line that says so.
  void DrawFooter(CPageBuilder &page, const ReportDevice &device, int index, int count) const;

  // "Yazdırıldı 13 Ara 2026": Turkish whatever the environment's locale.
  static QString StampText(const QDate &date);

private:
  enum Style { None = 0, Grey = 1, Black = 2, LinesOnly = 3, Colour = 4 };
  int StyleInUse() const;
  bool Draw(CPageBuilder &page, QRect band) const;
  bool Stamped(const ReportDevice &device) const;

  const Settings &settings;
  const PageMetrics &metrics;
  const CDeviceFonts &fonts;
};
