/*
 * Keeps controls' room in their layout: a hidden widget still reserves its size, and a label's
 * height is fixed at one line.
 */
#include "controls/SteadyLayout.h"

#include <QLabel>
#include <QSizePolicy>

namespace SteadyLayout {

void KeepRoom(QWidget *widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

void OneLine(QLabel *label) {
  label->setWordWrap(false);
  const QString text = label->text();
  // A sample text is measured so that an empty label gets the same height as a filled one; the
  // real text is put back before the height is fixed.
  label->setText(QStringLiteral("Ag"));
  const int height = label->sizeHint().height();
  label->setText(text);
  label->setFixedHeight(height);
}

} // namespace SteadyLayout
