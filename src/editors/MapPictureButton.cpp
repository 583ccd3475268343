/*
 * Draws the picture it is pointed at over its whole area, first clearing to the window background
 * so that a null pointer shows the bare background.
 */
#include "editors/MapPictureButton.h"

#include "reports/Picture.h"

#include <QPainter>

CMapPictureButton::CMapPictureButton(QWidget *parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(QStringLiteral("Harita"));
}

void CMapPictureButton::SetPicture(const CPicture *shown) {
  picture = shown;
  update();
}

void CMapPictureButton::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  if (picture)
    picture->Draw(painter, rect());
}
