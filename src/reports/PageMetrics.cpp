/*
 * Derives a report's page geometry from the device and the margin settings. The safe area and
 * bottom limit come from the device. The text frame comes from the left margin and is narrowed
 * about the centre when too small. The top margin and line height come from the vertical
 * resolution.
 */
#include "reports/PageMetrics.h"

#include "reports/ReportDevice.h"
#include "store/Settings.h"

#include <algorithm>

namespace {

// Hundredths of an inch in pixels; past an inch it falls back to half an
// inch.
int Capped(int dpi, unsigned setting) {
  // Example at 600 dpi: a setting of 80 gives 480; a setting of 150 gives 900, which is past an
  // inch, so 300 is used.
  const int value = int(unsigned(dpi) * setting / 100u);
  return value > dpi ? dpi / 2 : value;
}

} // namespace

int PageMetrics::X(int nominal) const {
  const int standard = 15 * dpiX / 2;
  const int width = TextWidth();
  // Example at dpiX 100: the standard width is 750, so in a 600-wide frame a nominal 400 becomes
  // 320.
  return textLeft + (width >= standard ? nominal : int((long long)nominal * width / standard));
}

PageMetrics PageMetrics::For(const ReportDevice &device, const Settings &settings) {
  PageMetrics m;
  m.dpiX = device.dpiX;
  m.dpiY = device.dpiY;
  m.centreX = device.dpiX * (80 / 20);
  m.bandPad = std::max(1, device.dpiX / 24);
  const int offset = device.CanvasOffset();
  m.safeLeft = device.EdgeX() - offset;
  m.safeRight = device.PageWidth() + offset - device.EdgeX();
  m.safeTop = device.EdgeY();
  m.bottomLimit = device.PageHeight() - device.dpiY / 4;
  // A band reaches bandPad past the text, and stays inside the safe area.
  const int innerLeft = m.safeLeft + m.bandPad, innerRight = m.safeRight - m.bandPad;
  const int margin = int(unsigned(device.dpiX) * settings.leftMargin / 100u);
  m.textLeft = std::max(margin, innerLeft);
  m.textRight = std::min(device.PageWidth() - margin, innerRight);
  const int least = 4 * device.dpiX;
  // Example at dpiX 100 with a 300 margin on an 800-wide page: the frame would be 300 to 500, too
  // narrow, so it becomes 200 to 600, kept within the padded safe area.
  if (m.textRight - m.textLeft < least) {
    m.narrowed = true;
    m.textLeft = std::max(innerLeft, m.centreX - least / 2);
    m.textRight = std::min(innerRight, m.centreX + least / 2);
  }
  m.leftMargin = m.textLeft;
  m.leftMarginCapped =
      std::max(innerLeft, std::min(Capped(device.dpiX, settings.leftMargin), m.textLeft));
  m.topMargin = Capped(device.dpiY, settings.topMargin) + device.dpiY / 3;
  m.titleY = m.topMargin;
  m.topOffset = m.topMargin;
  m.lineHeight = device.dpiY / 6;
  m.halfLine = m.lineHeight / 2;
  return m;
}
