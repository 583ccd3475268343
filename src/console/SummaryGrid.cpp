/*
 * Paints the summary grid from a CSummaryLogic it does not own, and turns input into signals. Each
 * paint and each press asks the logic for a Geometry at the widget's current size, so drawing and
 * hit testing agree on where rows and columns lie. Painting draws the heading first, then the row
 * fills and texts, then the frame and lines on top. A left press becomes Pressed(page index, row)
 * and Enter becomes EnterPressed.
 */
#include "console/SummaryGrid.h"

#include "console/SummaryPalette.h"
#include "store/WeekStatus.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

CSummaryGrid::CSummaryGrid(const CSummaryLogic &logic, QWidget *parent)
    : QWidget(parent), logic(logic) {
  setObjectName(QStringLiteral("grid"));
  setAccessibleName(QStringLiteral("Özet"));
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

// Grows the height one pixel at a time until the logic's row height reaches the room a line needs.
// With a 16 px font, room is 20 and 400 px gives rows of (400 - 33) / 20 = 18, so the loop stops
// at 436, where (436 - 36) / 20 = 20.
QSize CSummaryGrid::minimumSizeHint() const {
  const int room = RowRoom(fontMetrics());
  int height = CSummaryLogic::Rows * room;
  while (logic.Layout(QSize(1, height)).rowHeight < room)
    ++height;
  return {fontMetrics().averageCharWidth() * 90, height};
}

QSize CSummaryGrid::sizeHint() const {
  return {fontMetrics().averageCharWidth() * 130,
          std::max((fontMetrics().height() + 6) * 22, minimumSizeHint().height())};
}

// Right-aligned text ends two pixels left of its x, as the talk number does; left-aligned text
// runs from x to the row's right edge.
void CSummaryGrid::PaintText(QPainter &painter, const QRect &band,
                             const CSummaryLogic::Text &text) const {
  painter.setPen(SummaryPalette::Name(text.colour, palette()));
  const int margin = 2;
  if (text.alignRight) {
    const QRect box(band.left(), band.top(), text.x - band.left() - margin, band.height());
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text.text);
  } else {
    const QRect box(text.x, band.top(), band.right() - text.x, band.height());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text.text);
  }
}

void CSummaryGrid::PaintHeading(QPainter &painter, const CSummaryLogic::Geometry &g) const {
  const QRect heading(0, 0, g.size.width(), g.headingBottom);
  const std::vector<QString> years = logic.YearTexts();
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(heading.adjusted(4, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, years.front());
  // A second year line appears only when the window reaches into another year.
  if (years.size() > 1)
    painter.drawText(heading.adjusted(4, 1, 0, 0), Qt::AlignLeft | Qt::AlignBottom, years.back());
  for (const CSummaryLogic::Text &text : logic.Headings(g))
    PaintText(painter, heading, text);
}

void CSummaryGrid::PaintRow(QPainter &painter, const CSummaryLogic::Geometry &g, int row) const {
  const QRect band = g.Row(row);
  const int status = logic.Status(row);
  // The swatch covers the date column; an OutgoingGap week in the normal view also colours the
  // outgoing column.
  if (status != WeekStatus::None) {
    const QColor colour = SummaryPalette::Swatch(status);
    painter.fillRect(QRect(1, band.top() + 1, g.dateRight - 1, band.height() - 1), colour);
    if (status == WeekStatus::OutgoingGap && !logic.DutiesView())
      painter.fillRect(QRect(g.outgoingLeft + 1, band.top() + 1,
                             g.size.width() - g.outgoingLeft - 2, band.height() - 1),
                       colour);
  }
  PaintText(painter, band, {logic.DateText(row), 5});
  for (const CSummaryLogic::Text &text : logic.Cells(row, g))
    PaintText(painter, band, text);
}

void CSummaryGrid::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  const CSummaryLogic::Geometry g = Geometry();
  PaintHeading(painter, g);
  for (int row = 0; row < CSummaryLogic::Rows; ++row)
    PaintRow(painter, g, row);
  // Frame and lines are drawn after the fills so the swatches do not cover them.
  painter.setPen(palette().color(QPalette::Mid));
  const int bottom = g.size.height() - 1;
  painter.drawRect(0, 0, g.size.width() - 1, bottom);
  for (int x : g.columnLines)
    painter.drawLine(x, g.headingBottom, x, bottom);
  for (int row = 0; row < CSummaryLogic::Rows; ++row)
    painter.drawLine(0, g.Row(row).top(), g.size.width() - 1, g.Row(row).top());
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.drawRect(1, 1, g.size.width() - 3, bottom - 2);
  }
}

void CSummaryGrid::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton)
    return;
  // A press outside the rows, or on a column that leads to no page, gives no target and no signal.
  if (const auto target = logic.HitTest(event->position().toPoint(), Geometry()))
    emit Pressed(target->page, target->row);
}

void CSummaryGrid::keyPressEvent(QKeyEvent *event) {
  // Enter is accepted here so it does not travel on to the parent.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit EnterPressed();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}
