#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

// One thing drawn on a page, in device pixels inside the page's band.
struct DrawItem {
  enum class Kind { Text, Box, Line, Image };

  Kind kind = Kind::Text;
  QPoint at;     // text: the left end of its baseline
  QString text;  // text only
  QFont font;    // text only
  QColor colour; // text colour, a box's fill, a line's colour
  QRect box;     // box: outlined with a one-pixel black pen; image: stretched into it
  QImage image;  // image only
  QLine line;    // line only
  QRect bounds;  // what the item covers, for clipping and checks
};

// A page laid out: what is painted, in order.
struct ReportPage {
  std::vector<DrawItem> items;
  bool clipped = false; // something did not fit and was left off
};
