/*
 * Exposes the summary grid to assistive technology as a table with CSummaryLogic::Rows row
 * children. Install registers a factory that gives each CSummaryGrid a CSummaryGridAccessible. On
 * first request that object creates a RowAccessible for a row, registers it with the accessibility
 * layer and keeps its id in rowIds, so later calls reuse it. A row's text and screen rectangle
 * come back through the grid object, from the logic's Description and the current Geometry.
 */
#include "console/SummaryGridAccessible.h"

#include "console/SummaryGrid.h"

namespace {

// One week row of the grid.
class RowAccessible : public QAccessibleInterface {
public:
  // A row has no QObject; it is reached through its registered id, and the grid object deletes it
  // in its destructor.
  RowAccessible(const CSummaryGridAccessible *grid, int row) : grid(grid), row(row) {}

  bool isValid() const override { return grid->isValid(); }
  QObject *object() const override { return nullptr; }
  QWindow *window() const override { return grid->window(); }
  QAccessibleInterface *parent() const override {
    return QAccessible::queryAccessibleInterface(grid->Grid());
  }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  QAccessibleInterface *focusChild() const override { return nullptr; }
  // Name and description give the same text, the logic's full reading of the week.
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name || t == QAccessible::Description ? grid->RowText(row) : QString();
  }
  void setText(QAccessible::Text, const QString &) override {}
  QRect rect() const override { return grid->RowRect(row); }
  QAccessible::Role role() const override { return QAccessible::Row; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    return state;
  }

private:
  const CSummaryGridAccessible *grid;
  int row;
};

// Qt calls each installed factory with a widget's class name; for anything but a CSummaryGrid this
// returns nullptr, and the lookup goes on without it.
QAccessibleInterface *Factory(const QString &className, QObject *object) {
  if (className == QLatin1String("CSummaryGrid"))
    if (auto *grid = qobject_cast<CSummaryGrid *>(object))
      return new CSummaryGridAccessible(grid);
  return nullptr;
}

} // namespace

CSummaryGridAccessible::CSummaryGridAccessible(CSummaryGrid *grid)
    : QAccessibleWidget(grid, QAccessible::Table, grid->accessibleName()) {}

CSummaryGridAccessible::~CSummaryGridAccessible() {
  // Deletes only row interfaces whose ids are still registered, skipping slots that were never
  // filled.
  for (QAccessible::Id id : rowIds)
    if (id != 0 && QAccessible::accessibleInterface(id))
      QAccessible::deleteAccessibleInterface(id);
}

void CSummaryGridAccessible::Install() {
  // The static is initialised once, so the factory is installed once however many pages call this.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

CSummaryGrid *CSummaryGridAccessible::Grid() const { return static_cast<CSummaryGrid *>(widget()); }

int CSummaryGridAccessible::childCount() const { return CSummaryLogic::Rows; }

QAccessibleInterface *CSummaryGridAccessible::child(int index) const {
  if (index < 0 || index >= CSummaryLogic::Rows)
    return nullptr;
  // Rows are cached by the accessibility layer under their id, so each row
  // object is made once.
  if (rowIds.empty())
    rowIds.assign(std::size_t(CSummaryLogic::Rows), 0);
  QAccessible::Id &id = rowIds[std::size_t(index)];
  // A slot is refilled when it is empty or when the layer no longer has the interface registered
  // under it.
  if (id == 0 || !QAccessible::accessibleInterface(id))
    id = QAccessible::registerAccessibleInterface(new RowAccessible(this, index));
  return QAccessible::accessibleInterface(id);
}

int CSummaryGridAccessible::indexOfChild(const QAccessibleInterface *child) const {
  // Any interface that is not one of this grid's rows gives -1.
  const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
  const auto found = std::find(rowIds.begin(), rowIds.end(), id);
  return found == rowIds.end() ? -1 : int(found - rowIds.begin());
}

QAccessibleInterface *CSummaryGridAccessible::childAt(int x, int y) const {
  // Rows span the full width, so only the vertical position decides. Points on the heading or
  // outside the widget return no child.
  const QPoint local = Grid()->mapFromGlobal(QPoint(x, y));
  const CSummaryLogic::Geometry g = Grid()->Geometry();
  for (int row = 0; row < CSummaryLogic::Rows; ++row)
    if (g.Row(row).contains(local))
      return child(row);
  return nullptr;
}

QString CSummaryGridAccessible::RowText(int row) const { return Grid()->Logic().Description(row); }

QRect CSummaryGridAccessible::RowRect(int row) const {
  const QRect local = Grid()->Geometry().Row(row);
  // Only the corner is mapped to screen coordinates; the size stays the local one.
  return QRect(Grid()->mapToGlobal(local.topLeft()), local.size());
}
