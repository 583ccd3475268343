/*
 * Builds read-only, single-selection list views with uniform rows over a model, selects a row by
 * number and reports changes of the current row to a callback. SelectListRow and
 * OnCurrentRowChanged both work through the view's model and selection model, so the model must be
 * set before either is called.
 */
#include "controls/RowListView.h"

#include <QListView>

QListView *CreateRowListView(QWidget *parent, const QString &objectName,
                             QAbstractItemModel *model) {
  auto *list = new QListView(parent);
  SetUpRowListView(list, objectName, model);
  return list;
}

void SetUpRowListView(QListView *list, const QString &objectName, QAbstractItemModel *model) {
  list->setObjectName(objectName);
  list->setModel(model);
  list->setUniformItemSizes(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void SelectListRow(QListView *list, int row) {
  // A row outside 0..rowCount-1 leaves the current index as it is; on an empty model that is every
  // row.
  if (row < 0 || row >= list->model()->rowCount())
    return;
  const QModelIndex index = list->model()->index(row, 0);
  list->setCurrentIndex(index);
  list->scrollTo(index);
}

void OnCurrentRowChanged(QListView *list, QObject *context,
                         const std::function<void(int row)> &changed) {
  // The lambda holds its own copy of changed, so the caller's function need not outlive this call.
  // It is bound to the selection model present now, so a later setModel, which replaces that
  // selection model, ends the reports.
  QObject::connect(list->selectionModel(), &QItemSelectionModel::currentChanged, context,
                   [changed](const QModelIndex &current) { changed(current.row()); });
}
