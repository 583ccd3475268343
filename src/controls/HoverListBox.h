#pragma once

#include <QListView>
#include <QPersistentModelIndex>

// A list that tells its dialog which row the pointer is over and frames
// that row. The first movement after the pointer enters only starts the
// tracking; each later one reports the position; leaving reports that too.
class CHoverListBox : public QListView {
  Q_OBJECT
public:
  explicit CHoverListBox(QWidget *parent = nullptr);

  // The frame around the row under the pointer; on after construction.
  void SetFrame(bool on);
  bool Tracking() const { return tracking; }
  // The row framed last, -1 when none.
  int FramedRow() const { return framed.isValid() ? framed.row() : -1; }

signals:
  void HoverMoved(const QPoint &position);
  void HoverLeft();

protected:
  void mouseMoveEvent(QMouseEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

private:
  bool frame = true;
  bool tracking = false;
  QPersistentModelIndex framed;
};
