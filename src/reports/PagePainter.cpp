/*
 * Replays a laid-out page's draw items onto a painter in list order, so later items cover earlier
 * ones. The painter's state is saved and restored around them.
 */
#include "reports/PagePainter.h"

#include "reports/ReportPage.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

// A rule is one pixel of a 96-dpi screen on every device, so it
// stays visible on a fine printer.
QPen RulePen(const QPainter &painter, const QColor &colour) {
  // With no device the pen is one pixel wide; at 600 dpi it is six.
  const int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
  return QPen(colour, std::max(1, dpi / 96), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

} // namespace

void PaintPage(QPainter &painter, const ReportPage &page) {
  painter.save();
  painter.setBackgroundMode(Qt::TransparentMode);
  for (const DrawItem &item : page.items) {
    switch (item.kind) {
    case DrawItem::Kind::Text:
      painter.setFont(item.font);
      painter.setPen(item.colour);
      painter.drawText(item.at, item.text);
      break;
    case DrawItem::Kind::Box:
      painter.setPen(RulePen(painter, Qt::black));
      painter.setBrush(item.colour);
      painter.drawRect(item.box);
      // The brush is reset so the box fill does not carry into later drawing.
      painter.setBrush(Qt::NoBrush);
      break;
    case DrawItem::Kind::Line:
      painter.setPen(RulePen(painter, item.colour));
      painter.drawLine(item.line);
      break;
    case DrawItem::Kind::Image:
      painter.drawImage(QRectF(item.box), item.image);
      break;
    }
  }
  painter.restore();
}
