#pragma once

#include <QAccessibleWidget>

#include <vector>

class CSummaryGrid;

// What a screen reader gets from the summary grid: a table whose rows are
// the weeks, each row's text its date, status and names, and its place the
// rectangle the grid draws it in.
class CSummaryGridAccessible : public QAccessibleWidget {
public:
  explicit CSummaryGridAccessible(CSummaryGrid *grid);
  ~CSummaryGridAccessible() override;

  // Makes the grid speak through this class; safe to call more than once.
  static void Install();

  int childCount() const override;
  QAccessibleInterface *child(int index) const override;
  int indexOfChild(const QAccessibleInterface *child) const override;
  QAccessibleInterface *childAt(int x, int y) const override;

  CSummaryGrid *Grid() const;
  // A week row's text and screen rectangle.
  QString RowText(int row) const;
  QRect RowRect(int row) const;

private:
  mutable std::vector<QAccessible::Id> rowIds;
};
