#pragma once

#include <QWidget>

#include <functional>

class QAbstractItemView;

// A page of the scheduling console. The sheet builds a page the first time
// it is shown, tells the pages that were built when another page changed
// what they show, and passes on row selections from the summary grid.
class CSchedulePage : public QWidget {
  Q_OBJECT
public:
  using QWidget::QWidget;

  bool IsBuilt() const { return built; }
  // First showing: the rows from the console week and the page's own
  // initial row.
  void BuildOnce();
  // Another page changed something: rebuild, keeping the selected row.
  virtual void Refresh() {}
  // Selects a row as if the user had clicked it.
  virtual void SelectRow(int row) { (void)row; }
  // Before the files are written at OK or Apply.
  virtual void Commit() {}
  // Whether OK and Apply write the files for this page once it was built;
  // a page that only shows the weeks has nothing to write.
  virtual bool WritesAtOk() const { return true; }

signals:
  // The other built pages must show the change.
  void SiblingsStale();
  // The page changed the document (Apply becomes useful).
  void Changed();
  // The summary's request: show the page under the index on the row.
  void GoToPage(int index, int row);

protected:
  virtual void Build() = 0;
  // Selects a row of the week list as a click does: the handler runs also
  // when the row is already the current one. Rows outside the list are
  // ignored.
  static void ClickRow(QAbstractItemView *list, int row, const std::function<void(int)> &selected);

private:
  bool built = false;
};
