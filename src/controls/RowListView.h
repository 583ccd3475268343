#pragma once

#include <QString>

#include <functional>

class QAbstractItemModel;
class QListView;
class QObject;
class QWidget;

// A read-only list view with uniform rows over a (lazy) row model, as the
// dialogs' lists are: a long list costs only its visible rows.
QListView *CreateRowListView(QWidget *parent, const QString &objectName, QAbstractItemModel *model);
// The same set-up for a list view of another kind (a type-ahead list).
void SetUpRowListView(QListView *list, const QString &objectName, QAbstractItemModel *model);
// Selects a row and scrolls it into view; nothing when the list is empty.
void SelectListRow(QListView *list, int row);
// Calls changed with the list's current row (-1 for none) whenever it
// changes, for as long as context lives.
void OnCurrentRowChanged(QListView *list, QObject *context,
                         const std::function<void(int row)> &changed);
