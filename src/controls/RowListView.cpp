#include "controls/RowListView.h"

#include <QListView>

QListView *CreateRowListView(QWidget *parent, const QString &objectName,
                             QAbstractItemModel *model) {
  auto *list = new QListView(parent);
  list->setObjectName(objectName);
  list->setModel(model);
  list->setUniformItemSizes(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return list;
}
