#pragma once

#include "console/SummaryLogic.h"

#include <QFontMetrics>
#include <QWidget>

// The summary's grid: draws the 20 weeks the logic describes, reports a
// press on a cell that leads to a page, and toggles the view with Enter.
// A screen reader reads each row through CSummaryGridAccessible.
class CSummaryGrid : public QWidget {
  Q_OBJECT
public:
  CSummaryGrid(const CSummaryLogic &logic, QWidget *parent = nullptr);

  const CSummaryLogic &Logic() const { return logic; }
  CSummaryLogic::Geometry Geometry() const { return logic.Layout(size()); }
  QSize sizeHint() const override;
  // Tall enough that every row holds a line of text with room above its
  // accents ("Ö"), which the row lines would otherwise cut.
  QSize minimumSizeHint() const override;
  static int RowRoom(const QFontMetrics &metrics) { return metrics.height() + 4; }

signals:
  void Pressed(int page, int row);
  void EnterPressed();

protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  void PaintHeading(QPainter &painter, const CSummaryLogic::Geometry &g) const;
  void PaintRow(QPainter &painter, const CSummaryLogic::Geometry &g, int row) const;
  void PaintText(QPainter &painter, const QRect &band, const CSummaryLogic::Text &text) const;

  const CSummaryLogic &logic;
};
