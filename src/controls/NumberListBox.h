#pragma once

#include <QSpinBox>

// A two-digit number box for small values such as margins: "00" up to the
// maximum, wrapping at both ends. Up (arrow key, button or wheel) goes to
// the smaller value, Down to the larger one. Typed digits build the value:
// "4" gives 4, "4" then "2" gives 42, after which the next digit starts a
// new number; a number past the maximum restarts from its last digit.
// Nothing else typed has an effect.
class CNumberListBox : public QSpinBox {
  Q_OBJECT
public:
  explicit CNumberListBox(int maximum, QWidget *parent = nullptr);

  void stepBy(int steps) override;

protected:
  QString textFromValue(int value) const override;
  int valueFromText(const QString &text) const override;
  QValidator::State validate(QString &text, int &pos) const override;
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;

private:
  void TypeDigit(QChar digit);

  QString typed; // at most two digits
};
