/*
 * Creates a named, non-editable list view over the model with uniform row heights.
 */
#include "controls/RowList.h"

#include <QListView>

QListView *MakeRowList(QWidget *parent, const QString &name, QAbstractItemModel *model) {
  auto *list = new QListView(parent);
  list->setObjectName(name);
  list->setModel(model);
  list->setUniformItemSizes(true);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return list;
}
