#pragma once

#include "reports/PageBuilder.h"
#include "reports/PageMetrics.h"

#include <QString>

class CDeviceFonts;
struct ReportDevice;
struct Settings;

// The page header (printed-date stamp, title on its band) and the entry
// band behind a heading line, in the line style the options give.
class CReportBands {
public:
  CReportBands(const Settings &settings, const PageMetrics &metrics, const CDeviceFonts &fonts);

  // The title text: the option, or the standard title when it is empty.
  static QString TitleText(const Settings &settings);
  void DrawHeader(CPageBuilder &page, const ReportDevice &device) const;
  // The header of a list, under its own title.
  void DrawHeader(CPageBuilder &page, const ReportDevice &device, const QString &title) const;
  // The band for a heading line with baseline yh whose fonts are
  // charHeight tall; true when the line's text must be white on it.
  bool DrawEntryBand(CPageBuilder &page, int yh, int charHeight) const;
  // A band of the same style over a rectangle the report works out;
  // true when the text on it must be white.
  bool DrawBand(CPageBuilder &page, const QRect &band) const { return Draw(page, band); }

private:
  enum Style { None = 0, Grey = 1, Black = 2, LinesOnly = 3, Colour = 4 };
  int StyleInUse() const;
  bool Draw(CPageBuilder &page, QRect band) const;
  int MarginShift() const;

  const Settings &settings;
  const PageMetrics &metrics;
  const CDeviceFonts &fonts;
};
