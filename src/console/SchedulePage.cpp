/*
 * Lets schedule pages run Build only once however often BuildOnce is called, and ClickRow reports
 * a row even when it is already current.
 */
#include "console/SchedulePage.h"

#include <QAbstractItemView>

void CSchedulePage::BuildOnce() {
  if (built)
    return;
  built = true;
  Build();
}

void CSchedulePage::ClickRow(QAbstractItemView *list, int row,
                             const std::function<void(int)> &selected) {
  if (row < 0 || row >= list->model()->rowCount())
    return;
  if (list->currentIndex().row() == row)
    selected(row);
  else
    list->setCurrentIndex(list->model()->index(row, 0));
}
