#pragma once

#include <QString>

class QAbstractItemModel;
class QListView;
class QWidget;

// A read-only list view with uniform rows over a (lazy) row model, as the
// dialogs' lists are: a long list costs only its visible rows.
QListView *CreateRowListView(QWidget *parent, const QString &objectName, QAbstractItemModel *model);
