#pragma once

#include "reports/ReportPage.h"

// Collects the items of one page. Text is placed by its baseline, left,
// right or centre aligned on x. Nothing below the bottom limit is kept: the
// page is marked clipped instead.
class CPageBuilder {
public:
  enum class Align { Left, Right, Centre };

  explicit CPageBuilder(int bottomLimit) : bottomLimit(bottomLimit) {}

  void Text(int x, int baseline, const QString &text, const QFont &font, const QColor &colour,
            Align align = Align::Left);
  // A filled box with a one-pixel black outline.
  void Box(const QRect &box, const QColor &fill);
  void Line(const QLine &line, const QColor &colour);
  // A picture stretched into the box, its aspect ratio not kept.
  void Image(const QRect &box, const QImage &image);

  bool Clipped() const { return page.clipped; }
  int BottomLimit() const { return bottomLimit; }
  ReportPage Take() { return std::move(page); }

private:
  void Add(DrawItem item);

  int bottomLimit;
  ReportPage page;
};
