/*
 * Collects a page's draw items: each drawing call trims or fits its item to the safe area, and Add
 * then drops any item whose bounds reach below the bottom limit and marks the page clipped. Text
 * also records whether it had to cut a text and whether a placed text ends in "…". Cut, Shortened
 * and Clipped are therefore read after layout, before Take hands the page over.
 */
#include "reports/PageBuilder.h"

#include "reports/PageMetrics.h"

#include <QFontMetrics>
#include <QTextLayout>

#include <algorithm>

// The int constructor leaves the side and top limits a million pixels out, so a builder made that
// way applies only the bottom limit.
CPageBuilder::CPageBuilder(const PageMetrics &metrics)
    : bottomLimit(metrics.bottomLimit), left(metrics.safeLeft), right(metrics.safeRight),
      top(metrics.safeTop) {}

int CPageBuilder::Width(const QFont &font, const QString &text) {
  return QFontMetrics(font).horizontalAdvance(text);
}

QString CPageBuilder::Fitted(const QString &text, const QFont &font, int width) {
  const QFontMetrics metrics(font);
  if (metrics.horizontalAdvance(text) <= width)
    return text;
  return metrics.elidedText(text, Qt::ElideRight, std::max(0, width));
}

QString CPageBuilder::Unbroken(QString text) { return text.replace(u' ', QChar(0x00A0)); }

QStringList CPageBuilder::Wrapped(const QString &text, const QFont &font, int width) {
  QStringList lines;
  if (text.isEmpty())
    return lines;
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // At least 1, so a zero or negative width still yields lines.
    line.setLineWidth(std::max(1, width));
    QString part = text.mid(line.textStart(), line.textLength());
    // Spaces at a break are dropped, but a trailing no-break space is part of the text and stays.
    while (!part.isEmpty() && part.back().isSpace() && part.back() != QChar(0x00A0))
      part.chop(1);
    lines << part.replace(QChar(0x00A0), u' ');
  }
  layout.endLayout();
  return lines;
}

void CPageBuilder::Text(int x, int baseline, const QString &text, const QFont &font,
                        const QColor &colour, Align align) {
  if (text.isEmpty())
    return;
  const QFontMetrics metrics(font);
  QString shown = text;
  int width = metrics.horizontalAdvance(shown);
  // Example with right at 1000: a 300-wide right-aligned text at x 1200 starts at 900. That is
  // still past the side, so it moves to 700. A left-aligned text keeps its x and is cut below
  // instead.
  if (align == Align::Right)
    x -= width;
  else if (align == Align::Centre)
    x -= width / 2;
  // Kept inside the sides: moved in, and cut when it is still too wide.
  if (x + width > right)
    x = align == Align::Left ? x : std::max(left, right - width);
  if (x < left)
    x = left;
  // The text is elided to the room from x to the side; when not even "…" fits, nothing is drawn.
  if (x + width > right) {
    shown = metrics.elidedText(shown, Qt::ElideRight, std::max(0, right - x));
    width = metrics.horizontalAdvance(shown);
    cut = true;
    if (shown.isEmpty())
      return;
  }
  // This also catches texts already cut by Fitted before they came here; a lone "…" does not
  // count.
  if (shown.size() > 1 && shown.back() == QChar(0x2026))
    shortened = true;
  DrawItem item;
  item.kind = DrawItem::Kind::Text;
  item.at = QPoint(x, baseline);
  item.text = shown;
  item.font = font;
  item.colour = colour;
  // The bounds run from the ascent above the baseline for the font's height, and Add checks their
  // bottom against the limit.
  item.bounds = QRect(x, baseline - metrics.ascent(), width, metrics.height());
  Add(std::move(item));
}

namespace {

DrawItem Shape(DrawItem::Kind kind, const QRect &bounds, const QColor &colour) {
  DrawItem item;
  item.kind = kind;
  item.colour = colour;
  item.bounds = bounds;
  return item;
}

} // namespace

void CPageBuilder::Box(const QRect &box, const QColor &fill) {
  // The box is trimmed to the safe area down to the bottom limit, so Add never clips it; a box
  // wholly outside draws nothing.
  const QRect inside = box.intersected(QRect(QPoint(left, top), QPoint(right, bottomLimit)));
  if (inside.isEmpty())
    return;
  DrawItem item = Shape(DrawItem::Kind::Box, inside, fill);
  item.box = inside;
  Add(std::move(item));
}

void CPageBuilder::Line(const QLine &line, const QColor &colour) {
  QLine kept = line;
  // A rule across the page stops at the sides.
  if (kept.y1() == kept.y2()) {
    kept.setP1(QPoint(std::clamp(kept.x1(), left, right), kept.y1()));
    kept.setP2(QPoint(std::clamp(kept.x2(), left, right), kept.y2()));
  }
  DrawItem item = Shape(DrawItem::Kind::Line, QRect(kept.p1(), kept.p2()).normalized(), colour);
  item.line = kept;
  Add(std::move(item));
}

void CPageBuilder::Image(const QRect &box, const QImage &image) {
  if (image.isNull() || !box.isValid())
    return;
  QRect inside = box;
  // Only the sides are trimmed; an image reaching below the bottom limit is dropped whole by Add.
  inside.setLeft(std::max(inside.left(), left));
  inside.setRight(std::min(inside.right(), right));
  DrawItem item = Shape(DrawItem::Kind::Image, inside, QColor());
  item.box = inside;
  item.image = image;
  Add(std::move(item));
}

void CPageBuilder::Add(DrawItem item) {
  if (item.bounds.bottom() > bottomLimit) {
    page.clipped = true;
    return;
  }
  page.items.push_back(std::move(item));
}
