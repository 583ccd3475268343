#pragma once

struct ReportDevice;
struct Settings;

// The page geometry every report starts from, in device pixels of the
// device being drawn on. Offsets are inside one page's band.
struct PageMetrics {
  int dpiX = 0;
  int dpiY = 0;
  int centreX = 0;          // 4 inches
  int leftMargin = 0;       // from the setting, not limited
  int leftMarginCapped = 0; // half an inch when the setting passes an inch
  int topMargin = 0;        // the setting (at most an inch) plus a third of an inch
  int titleY = 0;           // baseline of the title
  int topOffset = 0;        // where a page's rows are measured from
  int lineHeight = 0;
  int halfLine = 0;

  static PageMetrics For(const ReportDevice &device, const Settings &settings);
};
