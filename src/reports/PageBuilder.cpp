#include "reports/PageBuilder.h"

#include <QFontMetrics>

void CPageBuilder::Text(int x, int baseline, const QString &text, const QFont &font,
                        const QColor &colour, Align align) {
  if (text.isEmpty())
    return;
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(text);
  if (align == Align::Right)
    x -= width;
  else if (align == Align::Centre)
    x -= width / 2;
  DrawItem item;
  item.kind = DrawItem::Kind::Text;
  item.at = QPoint(x, baseline);
  item.text = text;
  item.font = font;
  item.colour = colour;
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
  DrawItem item = Shape(DrawItem::Kind::Box, box, fill);
  item.box = box;
  Add(std::move(item));
}

void CPageBuilder::Line(const QLine &line, const QColor &colour) {
  DrawItem item = Shape(DrawItem::Kind::Line, QRect(line.p1(), line.p2()).normalized(), colour);
  item.line = line;
  Add(std::move(item));
}

void CPageBuilder::Image(const QRect &box, const QImage &image) {
  if (image.isNull() || !box.isValid())
    return;
  DrawItem item = Shape(DrawItem::Kind::Image, box, QColor());
  item.box = box;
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
