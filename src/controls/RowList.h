#pragma once

#include <QString>

class QAbstractItemModel;
class QListView;
class QWidget;

// A read-only list view over a row model with uniform row heights, the
// way the dialogs show their CRowListModel lists; name is its objectName
// and its accessible name is set by the caller.
QListView *MakeRowList(QWidget *parent, const QString &name, QAbstractItemModel *model);
