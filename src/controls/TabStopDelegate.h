#pragma once

#include <QStyledItemDelegate>

#include <vector>

// Draws a row text whose parts are separated by tabs in columns that start
// at tab stops given in dialog units (a quarter of the font's average
// character width), as the lists of the planning aids lay out their rows.
class CTabStopDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  CTabStopDelegate(std::vector<int> tabStops, QObject *parent = nullptr);

  // The x offset of each column for a font's metrics; column 0 starts at 0.
  static std::vector<int> ColumnOffsets(const std::vector<int> &tabStops,
                                        const QFontMetrics &metrics);

  void paint(QPainter *painter, const QStyleOptionViewItem &option,
             const QModelIndex &index) const override;
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
  std::vector<int> tabStops;
};
