#pragma once

#include <QPushButton>

// A legend button painted whole in a status colour with a black outline
// and its caption centred near the top.
class CSwatchButton : public QPushButton {
  Q_OBJECT
public:
  CSwatchButton(int status, const QString &text, QWidget *parent = nullptr);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  int status;
};
