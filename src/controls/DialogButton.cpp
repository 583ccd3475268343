/*
 * Creates a named child push button that does not become the default when focused.
 */
#include "controls/DialogButton.h"

#include <QPushButton>

QPushButton *MakeDialogButton(QWidget *parent, const QString &objectName, const QString &text) {
  auto *button = new QPushButton(text, parent);
  button->setObjectName(objectName);
  button->setAutoDefault(false);
  return button;
}
