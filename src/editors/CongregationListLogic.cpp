/*
 * Turns the document's congregation index into list rows, a selected row and button texts, without
 * any widgets. Fill takes the row count again and clamps the kept selection to it. ChosenPosition
 * and ChosenKey read the choose-mode result from that selection and the index.
 */
#include "editors/CongregationListLogic.h"

#include "store/QrDoc.h"

#include <algorithm>

CCongregationListLogic::CCongregationListLogic(const CQrDoc &doc, bool chooseMode, int selectedRow)
    : doc(doc), chooseMode(chooseMode), selectedRow(selectedRow) {
  Fill();
}

void CCongregationListLogic::Fill() {
  rowCount = int(doc.Congregations().Count());
  // The upper bound never drops below 0. With 5 rows a kept row of 9 becomes 4. With no rows the
  // selection becomes 0, which ChosenPosition then reports as -1 because 0 is not below a row
  // count of 0.
  selectedRow = std::clamp(selectedRow, 0, std::max(rowCount - 1, 0));
}

QString CCongregationListLogic::RowText(int row) const {
  const CongregationIndexEntry *entry = doc.Congregations().EntryAt(row);
  return entry ? RecordText::Read(entry->name) : QString();
}

int CCongregationListLogic::WrappedRow(int row, int step) const {
  if (rowCount == 0)
    return 0;
  // The second modulo keeps steps below zero in range: row 0, step -1, 5 rows gives (-1 % 5) = -1,
  // then (-1 + 5) % 5 = 4, the last row.
  return ((row + step) % rowCount + rowCount) % rowCount;
}

int CCongregationListLogic::RowOfKey(int key) const {
  // The lookup's result is shifted down by one, so a result of 0 becomes -1.
  return doc.Congregations().FindCongregationByKey(key) - 1;
}

QString CCongregationListLogic::OkText() const {
  return chooseMode ? QStringLiteral("OK") : QStringLiteral("Düzenle");
}

int CCongregationListLogic::ChosenPosition() const {
  return selectedRow >= 0 && selectedRow < rowCount ? selectedRow : -1;
}

std::uint16_t CCongregationListLogic::ChosenKey() const {
  // An out-of-range selection passes -1 here; a null entry yields key 0.
  const CongregationIndexEntry *entry = doc.Congregations().EntryAt(ChosenPosition());
  return entry ? entry->key : 0;
}
