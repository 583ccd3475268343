#pragma once

#include <QAbstractListModel>

#include <functional>

// A list over row positions whose texts are made only when a view asks for
// them. A dialog keeps its rows as positions into its own tables (week
// indices, speaker index positions) and gives the model a count and a text
// function, so that a list of 65,535 rows costs no more than its visible
// rows. The display text also serves the accessibility layer.
class CRowListModel : public QAbstractListModel {
  Q_OBJECT
public:
  using TextOf = std::function<QString(int row)>;

  explicit CRowListModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

  // Replaces every row; the text function is asked lazily from then on.
  void Reset(int count, TextOf text);

  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role) const override;

private:
  int count = 0;
  TextOf textOf;
};
