/*
 * Keeps one list of filled shapes on a 32 by 32 grid and renders it two ways: painted with a
 * QPainter and written out as SVG text. Both walk the list in order, so later shapes lie over
 * earlier ones. A shape with points becomes a polygon; one without becomes a rounded rectangle.
 */
#include "app/ProgramIconArt.h"

#include <QColor>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <vector>

namespace {

// A filled shape without outline: a rounded rectangle or a polygon.
struct Shape {
  QColor colour;
  QRectF rect;
  qreal radius = 0;
  QPolygonF points; // a polygon when not empty
};

// A function-local static built once on first use; both renderers read it, so a change here
// changes the painted icon and the SVG alike.
const std::vector<Shape> &Shapes() {
  static const std::vector<Shape> shapes = {
      // The tile.
      {QColor(0x1E, 0x3A, 0x6E), QRectF(0, 0, 32, 32), 6, {}},
      // The lectern: its body and its sloping top.
      {QColor(0xD9, 0xA4, 0x41), {}, 0, QPolygonF({{8, 17}, {24, 17}, {21.5, 29}, {10.5, 29}})},
      {QColor(0xB8, 0x84, 0x2C), QRectF(14.5, 19, 3, 10), 0, {}},
      {QColor(0xF2, 0xC9, 0x6B), QRectF(6, 14.5, 20, 3), 1, {}},
      // The speech bubble, its tail and two lines of text.
      {QColor(Qt::white), QRectF(8, 2.5, 18, 10), 3, {}},
      {QColor(Qt::white), {}, 0, QPolygonF({{12, 12}, {11, 15}, {16, 12}})},
      {QColor(0x1E, 0x3A, 0x6E), QRectF(11, 5.5, 12, 1.5), 0.75, {}},
      {QColor(0x1E, 0x3A, 0x6E), QRectF(11, 8.5, 8, 1.5), 0.75, {}},
  };
  return shapes;
}

// Six significant digits keep the coordinates short, e.g. 21.5 is written as 21.5 and 32 as 32.
QString Number(qreal value) { return QString::number(value, 'g', 6); }

QString SvgOf(const Shape &shape) {
  // QColor::name() gives the #rrggbb form, which SVG accepts as a fill.
  const QString fill = shape.colour.name();
  if (shape.points.isEmpty())
    return QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" "
                          "fill=\"%6\"/>\n")
        .arg(Number(shape.rect.x()), Number(shape.rect.y()), Number(shape.rect.width()),
             Number(shape.rect.height()), Number(shape.radius), fill);
  QStringList points;
  for (const QPointF &p : shape.points)
    points << Number(p.x()) + u',' + Number(p.y());
  return QStringLiteral("  <polygon points=\"%1\" fill=\"%2\"/>\n").arg(points.join(u' '), fill);
}

} // namespace

void PaintProgramIcon(QPainter &painter) {
  // No pen, so the painted shapes have no outline, just as the SVG writes no stroke.
  painter.setPen(Qt::NoPen);
  for (const Shape &shape : Shapes()) {
    painter.setBrush(shape.colour);
    if (shape.points.isEmpty())
      painter.drawRoundedRect(shape.rect, shape.radius, shape.radius);
    else
      painter.drawPolygon(shape.points);
  }
}

QByteArray ProgramIconSvg() {
  QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" "
                               "height=\"32\" viewBox=\"0 0 32 32\">\n");
  for (const Shape &shape : Shapes())
    svg += SvgOf(shape);
  svg += QStringLiteral("</svg>\n");
  return svg.toUtf8();
}
