/*
 * A list view that tracks the pointer and frames the row under it. Mouse tracking makes moves
 * arrive without a pressed button; the first move after entering only arms `tracking`. Later moves
 * emit HoverMoved and repaint only when the framed row changes. Leaving clears the frame, disarms
 * tracking and emits HoverLeft. paintEvent draws the frame over the normal painting.
 */
#include "controls/HoverListBox.h"

#include <QMouseEvent>
#include <QPainter>

CHoverListBox::CHoverListBox(QWidget *parent) : QListView(parent) {
  setMouseTracking(true);
  setUniformItemSizes(true);
}

void CHoverListBox::SetFrame(bool on) {
  frame = on;
  viewport()->update();
}

void CHoverListBox::mouseMoveEvent(QMouseEvent *event) {
  QListView::mouseMoveEvent(event);
  if (!tracking) {
    tracking = true;
    return;
  }
  emit HoverMoved(event->position().toPoint());
  const QModelIndex under = indexAt(event->position().toPoint());
  // Pointer positions outside any row keep the last framed row.
  if (frame && under.isValid() && under != framed) {
    framed = under;
    viewport()->update();
  }
}

void CHoverListBox::leaveEvent(QEvent *event) {
  QListView::leaveEvent(event);
  if (framed.isValid()) {
    framed = QPersistentModelIndex();
    viewport()->update();
  }
  tracking = false;
  emit HoverLeft();
}

void CHoverListBox::paintEvent(QPaintEvent *event) {
  QListView::paintEvent(event);
  if (!frame || !framed.isValid())
    return;
  QPainter painter(viewport());
  painter.setPen(Qt::black);
  painter.setBrush(Qt::NoBrush);
  // The -1 shrink keeps the frame's right and bottom edges inside the row.
  painter.drawRect(visualRect(framed).adjusted(0, 0, -1, -1));
}
