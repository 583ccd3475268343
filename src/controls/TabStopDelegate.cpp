/*
 * Paints tab-separated item text in columns. paint lets the style draw the item's background,
 * selection and focus with the text removed, then draws each tab-separated part in its own cell.
 * sizeHint widens the row to where the last part ends. Both take their column positions from
 * ColumnOffsets at the font in use.
 */
#include "controls/TabStopDelegate.h"

#include <QApplication>
#include <QPainter>

CTabStopDelegate::CTabStopDelegate(std::vector<int> stops, QObject *parent)
    : QStyledItemDelegate(parent), tabStops(std::move(stops)) {}

std::vector<int> CTabStopDelegate::ColumnOffsets(const std::vector<int> &stops,
                                                 const QFontMetrics &metrics) {
  // Column 0 starts at 0, so there is one more offset than stops. For example, stops {40, 80} with
  // an average character width of 8 give {0, 80, 160}; the multiplication comes before the integer
  // division.
  std::vector<int> offsets{0};
  for (int stop : stops)
    offsets.push_back(stop * metrics.averageCharWidth() / 4);
  return offsets;
}

void CTabStopDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QString text = item.text;
  // The text is kept aside and cleared so that the style paints everything but the text, which is
  // drawn column by column below.
  item.text.clear();
  const QWidget *widget = option.widget;
  QStyle *style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

  const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
  const std::vector<int> offsets = ColumnOffsets(tabStops, item.fontMetrics);
  const QStringList parts = text.split(u'\t');
  painter->save();
  painter->setFont(item.font);
  painter->setPen(item.palette.color(item.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                         : QPalette::Text));
  for (qsizetype i = 0; i < parts.size(); ++i) {
    // Parts past the last stop follow at the last one, as a list box does.
    const int left =
        area.left() + offsets[std::min<std::size_t>(std::size_t(i), offsets.size() - 1)];
    // A part with a following stop ends at that stop. The last part, and any past the last stop,
    // run to the right edge of the text area. With offsets {0, 80, 160} and four parts, parts 2
    // and 3 both start at 160 and end at area.right().
    const int right = std::size_t(i) + 1 < offsets.size()
                          ? area.left() + offsets[std::size_t(i) + 1]
                          : area.right();
    // The width is clamped at 0 when a stop lies past the right edge, so elidedText never gets a
    // negative width.
    const QRect cell(left, area.top(), std::max(right - left, 0), area.height());
    painter->drawText(cell, int(Qt::AlignLeft | Qt::AlignVCenter),
                      item.fontMetrics.elidedText(parts[i], Qt::ElideRight, cell.width()));
  }
  painter->restore();
}

// As wide as the text reaches: the last part starts at its stop.
QSize CTabStopDelegate::sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  const QStringList parts = index.data().toString().split(u'\t');
  const std::vector<int> offsets = ColumnOffsets(tabStops, option.fontMetrics);
  // split always returns at least one part, even for an empty string, so size()-1 cannot wrap. The
  // index is clamped to the last offset, matching where paint puts that part.
  const std::size_t last = std::min<std::size_t>(std::size_t(parts.size()) - 1, offsets.size() - 1);
  // The base class's height is kept; only the width is replaced, with a margin of two average
  // character widths.
  size.setWidth(offsets[last] + option.fontMetrics.horizontalAdvance(parts.back()) +
                2 * option.fontMetrics.averageCharWidth());
  return size;
}
