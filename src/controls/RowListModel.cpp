/*
 * A flat list model whose rows exist only as a count; each text is asked of `textOf` when a view
 * needs it. Reset swaps the count and function inside one model reset.
 */
#include "controls/RowListModel.h"

void CRowListModel::Reset(int rows, TextOf text) {
  beginResetModel();
  // A negative count becomes 0 rows.
  count = rows > 0 ? rows : 0;
  textOf = std::move(text);
  endResetModel();
}

int CRowListModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : count;
}

QVariant CRowListModel::data(const QModelIndex &index, int role) const {
  // Rows past the count, or a missing text function, give no data.
  if (!index.isValid() || index.row() >= count || !textOf)
    return {};
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
    return textOf(index.row());
  return {};
}
