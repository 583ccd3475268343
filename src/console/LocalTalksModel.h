#pragma once

#include <QAbstractTableModel>

class CLocalTalksLogic;

// The local talks page's 26 weeks in columns; texts come from the logic
// when a view paints them. The check columns are centred.
class CLocalTalksModel : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit CLocalTalksModel(const CLocalTalksLogic &logic, QObject *parent = nullptr);

  // The rows changed: every cell is asked again.
  void Reload();

  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  const CLocalTalksLogic &logic;
};
