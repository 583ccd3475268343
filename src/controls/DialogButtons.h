#pragma once

#include <QString>

#include <initializer_list>

class QHBoxLayout;
class QVBoxLayout;
class QPushButton;
class QWidget;

// A push button with its text and objectName.
QPushButton *MakeButton(QWidget *parent, const QString &text, const QString &name);
// A dialog's row of buttons: `left` at the start, a stretch, `right` at
// the end (OK before Cancel).
QHBoxLayout *ButtonRow(std::initializer_list<QWidget *> left,
                       std::initializer_list<QWidget *> right);
// A column of buttons beside a list: `top` from the top (OK before
// Cancel), a gap, `below`, and a stretch.
QVBoxLayout *ButtonColumn(std::initializer_list<QWidget *> top,
                          std::initializer_list<QWidget *> below);
