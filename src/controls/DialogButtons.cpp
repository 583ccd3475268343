/*
 * Helpers that build named push buttons and lay buttons out in rows or columns. A row places
 * `left` first, then a stretch, then `right`. A column places `top`, a 12-pixel gap, `below`, then
 * a stretch that pushes everything upward.
 */
#include "controls/DialogButtons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

QPushButton *MakeButton(QWidget *parent, const QString &text, const QString &name) {
  auto *button = new QPushButton(text, parent);
  button->setObjectName(name);
  return button;
}

QHBoxLayout *ButtonRow(std::initializer_list<QWidget *> left,
                       std::initializer_list<QWidget *> right) {
  auto *row = new QHBoxLayout;
  for (QWidget *widget : left)
    row->addWidget(widget);
  row->addStretch();
  for (QWidget *widget : right)
    row->addWidget(widget);
  return row;
}

QVBoxLayout *ButtonColumn(std::initializer_list<QWidget *> top,
                          std::initializer_list<QWidget *> below) {
  auto *column = new QVBoxLayout;
  for (QWidget *widget : top)
    column->addWidget(widget);
  // A fixed 12-pixel gap separates the two groups even when one is empty.
  column->addSpacing(12);
  for (QWidget *widget : below)
    column->addWidget(widget);
  column->addStretch();
  return column;
}
