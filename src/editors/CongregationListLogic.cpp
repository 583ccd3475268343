#include "editors/CongregationListLogic.h"

#include "store/QrDoc.h"

#include <algorithm>

CongregationListLogic::CongregationListLogic(const CQrDoc &doc, bool chooseMode, int selectedRow)
    : doc(doc), chooseMode(chooseMode), selectedRow(selectedRow) {
  Fill();
}

void CongregationListLogic::Fill() {
  rowCount = int(doc.Congregations().Count());
  selectedRow = std::clamp(selectedRow, 0, std::max(rowCount - 1, 0));
}

QString CongregationListLogic::RowText(int row) const {
  const CongregationIndexEntry *entry = doc.Congregations().EntryAt(row);
  return entry ? RecordText::Read(entry->name) : QString();
}

int CongregationListLogic::WrappedRow(int row, int step) const {
  if (rowCount == 0)
    return 0;
  return ((row + step) % rowCount + rowCount) % rowCount;
}

int CongregationListLogic::RowOfKey(int key) const {
  return doc.Congregations().FindCongregationByKey(key) - 1;
}

QString CongregationListLogic::OkText() const {
  return chooseMode ? QStringLiteral("OK") : QStringLiteral("Düzenle");
}

int CongregationListLogic::ChosenPosition() const {
  return selectedRow >= 0 && selectedRow < rowCount ? selectedRow : -1;
}

std::uint16_t CongregationListLogic::ChosenKey() const {
  const CongregationIndexEntry *entry = doc.Congregations().EntryAt(ChosenPosition());
  return entry ? entry->key : 0;
}
