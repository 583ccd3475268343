#pragma once

struct ReportDevice;
struct Settings;

// The page geometry every report starts from, in device pixels of the
// device being drawn on. Offsets are inside one page's band, the 8-inch
// canvas that is centred on the sheet.
//
// Text stands in a frame: from the left margin of the options to the same
// distance from the canvas's right edge, so both side margins are equal.
// Nothing is drawn closer than 5 mm to an edge of the sheet: the frame
// shrinks when the margins would reach there, and is narrowed about the
// centre when the margins leave less than four inches.
struct PageMetrics {
  int dpiX = 0;
  int dpiY = 0;
  int centreX = 0;          // 4 inches
  int leftMargin = 0;       // where text starts: the frame's left edge
  int leftMarginCapped = 0; // the same, at most an inch in (half an inch past it)
  int topMargin = 0;        // the setting (at most an inch) plus a third of an inch
  int titleY = 0;           // baseline of the title
  int topOffset = 0;        // where a page's rows are measured from
  int lineHeight = 0;
  int halfLine = 0;

  int textLeft = 0; // the frame
  int textRight = 0;
  int safeLeft = 0; // what may be drawn on: 5 mm in from the sheet's edges
  int safeRight = 0;
  int safeTop = 0;
  int bottomLimit = 0;   // nothing is drawn below
  int bandPad = 0;       // how far a band reaches past the text it holds
  bool narrowed = false; // the margins left too little room

  // A position given in pixels of the standard 7.5-inch text width, in the
  // frame: the same offset from its left edge, or in proportion when the
  // frame is narrower.
  int X(int nominal) const;
  int TextWidth() const { return textRight - textLeft; }
  // The report's line height, and half of it.
  void SetLineHeight(int height) {
    lineHeight = height;
    halfLine = height / 2;
  }

  static PageMetrics For(const ReportDevice &device, const Settings &settings);
};
