/*
 * Draws a ReportGrid in black lines: the frame, a horizontal rule between rows and a vertical rule
 * at each column's right edge.
 */
#include "reports/ReportGrid.h"

#include "reports/PageBuilder.h"

void ReportGrid::Draw(CPageBuilder &page) const {
  // Without columns or rows nothing is drawn.
  if (rights.empty() || rows <= 0)
    return;
  const int right = rights.back(), bottom = Bottom();
  for (int r = 0; r <= rows; ++r)
    page.Line(QLine(left, top + r * rowHeight, right, top + r * rowHeight), Qt::black);
  page.Line(QLine(left, top, left, bottom), Qt::black);
  for (const int x : rights)
    page.Line(QLine(x, top, x, bottom), Qt::black);
}
