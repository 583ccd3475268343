/*
 * Moves the current row to the first row whose text starts with the letters typed in quick
 * succession. keyPressEvent passes printable keys without Control or Alt to TypeLetter. TypeLetter
 * extends the prefix while the letters come less than PauseMs apart, then asks FindPrefix for the
 * row; FindPrefix uses the injected finder when one is set, otherwise a linear scan. Gaining focus
 * clears the prefix.
 */
#include "controls/TypeAheadListBox.h"

#include "store/NameMatch.h"

#include <QElapsedTimer>
#include <QKeyEvent>

#include <memory>

CTypeAheadListBox::CTypeAheadListBox(QWidget *parent) : QListView(parent) {
  setUniformItemSizes(true);
  // The timer is shared with the lambda, so it lives as long as the clock function does.
  auto timer = std::make_shared<QElapsedTimer>();
  timer->start();
  clock = [timer] { return timer->elapsed(); };
}

void CTypeAheadListBox::keyPressEvent(QKeyEvent *event) {
  const QString text = event->text();
  const bool printable = text.size() == 1 && text[0].isPrint() &&
                         !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (!printable) {
    QListView::keyPressEvent(event);
    return;
  }
  // Printable keys that are not letters, such as digits or a space, are accepted without moving
  // the selection.
  if (text[0].isLetter())
    TypeLetter(text[0]);
  event->accept();
}

void CTypeAheadListBox::TypeLetter(QChar letter) {
  const qint64 now = clock();
  if (now - lastLetter >= PauseMs)
    prefix.clear();
  lastLetter = now;
  prefix += letter;
  int row = FindPrefix(FoldTurkishCase(prefix));
  // If the longer prefix matches no row, the search starts again from the newest letter alone. For
  // example, typing "ab" where no row begins with "ab" selects the first row beginning with "b".
  if (row < 0) {
    prefix = letter;
    row = FindPrefix(FoldTurkishCase(prefix));
  }
  if (row < 0) {
    prefix.clear();
    return;
  }
  const QModelIndex index = model()->index(row, 0);
  setCurrentIndex(index);
  scrollTo(index, PositionAtTop);
  // The prefix is dropped only after the row has been selected, so the next letter starts a new
  // search.
  if (prefix.size() > MaxPrefix)
    prefix.clear();
}

int CTypeAheadListBox::FindPrefix(const QString &folded) const {
  return prefixFinder ? prefixFinder(folded) : ScanForPrefix(folded);
}

int CTypeAheadListBox::ScanForPrefix(const QString &folded) const {
  if (!model())
    return -1;
  const int rows = model()->rowCount();
  for (int row = 0; row < rows; ++row)
    if (FoldTurkishCase(model()->index(row, 0).data().toString()).startsWith(folded))
      return row;
  return -1;
}

void CTypeAheadListBox::focusInEvent(QFocusEvent *event) {
  prefix.clear();
  QListView::focusInEvent(event);
}
