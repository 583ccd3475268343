/*
 * Serves the logic's 26 weeks to Qt views as a flat table without child rows. Every display text,
 * spoken row text and alignment is asked of the logic when a view needs it, so the model keeps no
 * copy of the rows and only has to be reset after each rebuild.
 */
#include "console/LocalTalksModel.h"

#include "console/LocalTalksLogic.h"

#include <array>

CLocalTalksModel::CLocalTalksModel(const CLocalTalksLogic &logic, QObject *parent)
    : QAbstractTableModel(parent), logic(logic) {}

void CLocalTalksModel::Reload() {
  // The empty reset pair makes attached views drop their cached cells and ask again; the logic
  // must already hold the new rows by then.
  beginResetModel();
  endResetModel();
}

int CLocalTalksModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : CLocalTalksLogic::Rows;
}

int CLocalTalksModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : CLocalTalksLogic::ColumnCount;
}

QVariant CLocalTalksModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid())
    return {};
  switch (role) {
  case Qt::DisplayRole:
    return logic.Cell(index.row(), index.column());
  case Qt::AccessibleTextRole:
    return logic.RowText(index.row());
  case Qt::TextAlignmentRole:
    // Columns from Requested onward hold the ticks and are centred.
    return index.column() >= CLocalTalksLogic::Requested ? int(Qt::AlignCenter)
                                                         : int(Qt::AlignLeft | Qt::AlignVCenter);
  default:
    return {};
  }
}

QVariant CLocalTalksModel::headerData(int section, Qt::Orientation orientation, int role) const {
  static const std::array<QString, CLocalTalksLogic::ColumnCount> headings{
      QStringLiteral("Hafta"),   QStringLiteral("Konuşma"), QStringLiteral("Konuşmacı"),
      QStringLiteral("Cemaat"),  QStringLiteral("İstendi"), QStringLiteral("Onaylandı"),
      QStringLiteral("Hatırlat")};
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
      section < CLocalTalksLogic::ColumnCount)
    return headings[std::size_t(section)];
  return {};
}
