#pragma once

#include "reports/ReportPage.h"

#include <QStringList>

struct PageMetrics;

// Collects the items of one page. Text is placed by its baseline, left,
// right or centre aligned on x. Nothing below the bottom limit is kept: the
// page is marked clipped instead. A text that would reach past the sides
// of the area that may be drawn on is moved inside it, or cut with "…"
// when it is wider than the room left, and the page is marked cut.
class CPageBuilder {
public:
  enum class Align { Left, Right, Centre };

  explicit CPageBuilder(int bottomLimit) : bottomLimit(bottomLimit) {}
  // The page of a report laid out with these metrics: their bottom limit
  // and the sides of their safe area.
  explicit CPageBuilder(const PageMetrics &metrics);

  void Text(int x, int baseline, const QString &text, const QFont &font, const QColor &colour,
            Align align = Align::Left);
  // A filled box with a one-pixel black outline.
  void Box(const QRect &box, const QColor &fill);
  void Line(const QLine &line, const QColor &colour);
  // A picture stretched into the box, its aspect ratio not kept.
  void Image(const QRect &box, const QImage &image);

  bool Clipped() const { return page.clipped; }
  bool Cut() const { return cut; }
  // Some text on the page was placed shortened with "…".
  bool Shortened() const { return shortened; }
  int BottomLimit() const { return bottomLimit; }
  ReportPage Take() { return std::move(page); }

  // The text as it fits the width in the font: whole, or cut with "…".
  static QString Fitted(const QString &text, const QFont &font, int width);
  // The text broken into lines of at most width at word boundaries (inside
  // a word only when the word alone is wider). A no-break space keeps its
  // neighbours together and prints as a space.
  static QStringList Wrapped(const QString &text, const QFont &font, int width);
  // The text with every space made a no-break space.
  static QString Unbroken(QString text);
  static int Width(const QFont &font, const QString &text);

private:
  void Add(DrawItem item);

  int bottomLimit;
  int left = -1'000'000;
  int right = 1'000'000;
  int top = -1'000'000;
  bool cut = false;
  bool shortened = false;
  ReportPage page;
};
