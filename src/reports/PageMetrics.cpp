#include "reports/PageMetrics.h"

#include "reports/ReportDevice.h"
#include "store/Settings.h"

namespace {

// Hundredths of an inch in pixels; past an inch it falls back to half an
// inch.
int Capped(int dpi, unsigned setting) {
  const int value = int(unsigned(dpi) * setting / 100u);
  return value > dpi ? dpi / 2 : value;
}

} // namespace

PageMetrics PageMetrics::For(const ReportDevice &device, const Settings &settings) {
  PageMetrics m;
  m.dpiX = device.dpiX;
  m.dpiY = device.dpiY;
  m.centreX = device.dpiX * (80 / 20);
  m.leftMargin = int(unsigned(device.dpiX) * settings.leftMargin / 100u);
  m.leftMarginCapped = Capped(device.dpiX, settings.leftMargin);
  m.topMargin = Capped(device.dpiY, settings.topMargin) + device.dpiY / 3;
  m.titleY = m.topMargin;
  m.topOffset = m.topMargin;
  m.lineHeight = device.dpiY / 6;
  m.halfLine = m.lineHeight / 2;
  return m;
}
