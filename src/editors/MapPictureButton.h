#pragma once

#include <QAbstractButton>

class CPicture;

// The map dialog's picture area: the picture drawn stretched over the
// whole button, or the bare background while there is none.
class CMapPictureButton : public QAbstractButton {
  Q_OBJECT
public:
  explicit CMapPictureButton(QWidget *parent = nullptr);

  void SetPicture(const CPicture *picture);
  QSize sizeHint() const override { return {250, 350}; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  const CPicture *picture = nullptr;
};
