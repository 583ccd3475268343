/*
 * Draws the toolbar glyphs and the program icon in code and renders each at several pixel sizes
 * into one QIcon. GlyphOf maps a command id to a painting function. Calendar and Card make
 * variants that differ only in the letter drawn on them. Render scales the glyph's grid to each
 * size. Commands without a glyph get an empty function and so a null icon.
 */
#include "app/ToolIcons.h"

#include "app/CommandIds.h"
#include "app/ProgramIconArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <functional>

namespace {

// Every glyph is drawn on a 24 by 24 grid.
using Glyph = std::function<void(QPainter &)>;

// The outline and letter colour shared by most glyphs.
const QColor ink(0x30, 0x30, 0x38);

// Each size gets its own pixmap, scaled from the grid. At 16 px on a 24 grid, the scale is 16/24,
// so a coordinate of 12 lands on pixel 8. The program icon uses a 32 grid.
QIcon Render(const Glyph &glyph, int grid = 24) {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / double(grid), size / double(grid));
    glyph(painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

void Letter(QPainter &p, const QRectF &box, const QString &letter, const QColor &colour) {
  QFont font = p.font();
  font.setBold(true);
  // The letter is 80% of the box height, truncated: a box 12 high gives a 9-pixel font.
  font.setPixelSize(int(box.height() * 0.8));
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, letter);
}

// A wall calendar: the console's pages.
Glyph Calendar(const QString &letter) {
  // The letter is captured by value, so the glyph outlives the argument.
  return [letter](QPainter &p) {
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3, 4, 18, 17), 2, 2);
    p.setBrush(QColor(0xC0, 0x39, 0x2B));
    p.drawRect(QRectF(3, 4, 18, 5));
    p.setBrush(ink);
    p.drawRect(QRectF(7, 2, 2, 4));
    p.drawRect(QRectF(15, 2, 2, 4));
    Letter(p, QRectF(3, 9, 18, 12), letter, ink);
  };
}

// An index card with a tab: the record editors.
Glyph Card(const QString &letter) {
  return [letter](QPainter &p) {
    p.setPen(QPen(ink, 1.2));
    p.setBrush(QColor(0xF4, 0xD0, 0x6F));
    p.drawPolygon(QPolygonF({{3, 7}, {9, 7}, {11, 4}, {21, 4}, {21, 20}, {3, 20}}));
    Letter(p, QRectF(3, 7, 18, 13), letter, ink);
  };
}

void SummaryGrid(QPainter &p) {
  const QColor colours[] = {QColor(0x4C, 0xAF, 0x50), QColor(0xFF, 0xC1, 0x07),
                            QColor(0xE5, 0x39, 0x35)};
  p.setPen(QPen(ink, 0.8));
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      // (row + column) % 3 gives cells on the same diagonal the same colour, so each row and
      // column holds all three colours.
      p.setBrush(colours[(row + column) % 3]);
      // Three cells of 6 from x = 3 fill 3 to 21 of the 24 grid.
      p.drawRect(QRectF(3 + column * 6, 3 + row * 6, 6, 6));
    }
}

void BackArrow(QPainter &p) {
  p.setPen(QPen(QColor(0x1B, 0x5E, 0x20), 1.2));
  p.setBrush(QColor(0x43, 0xA0, 0x47));
  p.drawPolygon(QPolygonF({{2, 12}, {11, 4}, {11, 9}, {21, 9}, {21, 15}, {11, 15}, {11, 20}}));
}

void BackupDrive(QPainter &p) {
  p.setPen(QPen(ink, 1.2));
  p.setBrush(QColor(0xB0, 0xBE, 0xC5));
  p.drawRoundedRect(QRectF(3, 14, 18, 7), 1.5, 1.5);
  p.setBrush(QColor(0x4C, 0xAF, 0x50));
  p.drawEllipse(QPointF(17, 17.5), 1.2, 1.2);
  p.setPen(QPen(QColor(0x0D, 0x47, 0xA1), 1));
  p.setBrush(QColor(0x1E, 0x88, 0xE5));
  p.drawPolygon(QPolygonF({{10, 2}, {14, 2}, {14, 7}, {17, 7}, {12, 12.5}, {7, 7}, {10, 7}}));
}

void Printer(QPainter &p) {
  p.setPen(QPen(ink, 1.2));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(7, 3, 10, 7));
  p.setBrush(QColor(0x90, 0xA4, 0xAE));
  p.drawRoundedRect(QRectF(3, 9, 18, 8), 1.5, 1.5);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(7, 14, 10, 7));
  p.drawLine(QPointF(9, 17), QPointF(15, 17));
  p.drawLine(QPointF(9, 19), QPointF(15, 19));
}

void Preview(QPainter &p) {
  p.setPen(QPen(ink, 1.2));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(3, 2, 13, 17));
  // Draws text lines at y = 5, 8 and 11.
  for (int y = 5; y <= 11; y += 3)
    p.drawLine(QPointF(5, y), QPointF(14, y));
  p.setPen(QPen(ink, 2.2));
  p.drawLine(QPointF(17.5, 17.5), QPointF(22, 22));
  p.setPen(QPen(ink, 1.4));
  p.setBrush(QColor(0xBB, 0xDE, 0xFB));
  p.drawEllipse(QPointF(14, 14), 4.5, 4.5);
}

void About(QPainter &p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1E, 0x63, 0xB4));
  p.drawEllipse(QRectF(2, 2, 20, 20));
  Letter(p, QRectF(2, 3, 20, 18), QStringLiteral("i"), Qt::white);
}

void WhatsThis(QPainter &p) {
  p.setPen(QPen(ink, 1));
  p.setBrush(Qt::white);
  p.drawPolygon(
      QPolygonF({{3, 2}, {3, 17}, {6.5, 13.5}, {9, 19}, {11, 18}, {8.5, 12.5}, {13, 12.5}}));
  Letter(p, QRectF(11, 3, 12, 16), QStringLiteral("?"), QColor(0x1E, 0x63, 0xB4));
}

Glyph GlyphOf(int command) {
  switch (command) {
  case Cmd::BackToPanel:
    return BackArrow;
  case Cmd::Backup:
    return BackupDrive;
  case Cmd::Print:
    return Printer;
  case Cmd::PrintPreview:
    return Preview;
  case Cmd::Summary:
    return SummaryGrid;
  case Cmd::LocalTalks:
    return Calendar(QStringLiteral("Y"));
  case Cmd::Chairmen:
    return Calendar(QStringLiteral("B"));
  case Cmd::Hospitality:
    return Calendar(QStringLiteral("K"));
  case Cmd::Readers:
    return Calendar(QStringLiteral("O"));
  case Cmd::Outgoing:
    return Calendar(QStringLiteral("D"));
  case Cmd::Congregations:
    return Card(QStringLiteral("C"));
  case Cmd::Brothers:
    return Card(QStringLiteral("B"));
  case Cmd::Talks:
    return Card(QStringLiteral("K"));
  case Cmd::OurCongregation:
    return Card(QStringLiteral("M"));
  case Cmd::WishList:
    return Card(QStringLiteral("İ"));
  case Cmd::About:
    return About;
  case Cmd::WhatsThis:
    return WhatsThis;
  default:
    // An empty std::function, which ToolIcon tests to return a null QIcon.
    return {};
  }
}

} // namespace

QIcon ToolIcon(int command) {
  const Glyph glyph = GlyphOf(command);
  return glyph ? Render(glyph) : QIcon();
}

QIcon ProgramIcon() { return Render(PaintProgramIcon, 32); }
