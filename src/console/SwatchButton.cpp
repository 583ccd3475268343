/*
 * Paints the whole button itself as a status legend: a swatch-coloured rectangle with a black
 * outline and the caption centred horizontally near the top.
 */
#include "console/SwatchButton.h"

#include "console/SummaryPalette.h"

#include <QPainter>

CSwatchButton::CSwatchButton(int status, const QString &text, QWidget *parent)
    : QPushButton(text, parent), status(status) {
  setAutoDefault(false);
  setFocusPolicy(Qt::NoFocus); // a legend: nothing to press
}

void CSwatchButton::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.setBrush(SummaryPalette::Swatch(status));
  // The -1 shrink keeps the right and bottom outline edges inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const QRect caption = rect().adjusted(2, height() / 10, -2, 0);
  painter.drawText(caption, Qt::AlignHCenter | Qt::AlignTop, text());
}
