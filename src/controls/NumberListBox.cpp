#include "controls/NumberListBox.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

CNumberListBox::CNumberListBox(int maximum, QWidget *parent) : QSpinBox(parent) {
  setRange(0, maximum);
  setWrapping(true);
  setAlignment(Qt::AlignRight);
  setContextMenuPolicy(Qt::NoContextMenu);
  // Typing is handled here, digit by digit; the editor only shows.
  lineEdit()->setReadOnly(true);
}

// The values run downwards like the rows of a list: "up" is the row above.
void CNumberListBox::stepBy(int steps) {
  const int count = maximum() + 1;
  setValue(((value() - steps) % count + count) % count);
  selectAll();
}

QSpinBox::StepEnabled CNumberListBox::stepEnabled() const {
  return maximum() > 0 ? (StepUpEnabled | StepDownEnabled) : StepNone;
}

QString CNumberListBox::textFromValue(int value) const {
  return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

int CNumberListBox::valueFromText(const QString &text) const { return text.toInt(); }

QValidator::State CNumberListBox::validate(QString &text, int &) const {
  bool ok = false;
  const int number = text.toInt(&ok);
  return ok && number >= 0 && number <= maximum() ? QValidator::Acceptable : QValidator::Invalid;
}

void CNumberListBox::keyPressEvent(QKeyEvent *event) {
  switch (event->key()) {
  case Qt::Key_Up:
    stepBy(1);
    return;
  case Qt::Key_Down:
    stepBy(-1);
    return;
  default:
    break;
  }
  const QString text = event->text();
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9' && modifiers == Qt::NoModifier) {
    TypeDigit(text[0]);
    return;
  }
  // Tab, Return and Escape belong to the dialog; nothing else does anything.
  event->ignore();
}

void CNumberListBox::TypeDigit(QChar digit) {
  typed += digit;
  if (typed.toInt() > maximum())
    typed = digit;
  setValue(std::min(typed.toInt(), maximum()));
  selectAll();
  if (typed.size() >= 2)
    typed.clear();
}

void CNumberListBox::focusInEvent(QFocusEvent *event) {
  typed.clear();
  QSpinBox::focusInEvent(event);
}
