/*
 * Keeps the chooser's rows as positions into the document's congregation list, filtered by mode
 * and by the chosen circuit. Fill rebuilds them at construction and after each circuit change, and
 * the row queries turn a row back into its text or key. In Exchanged mode the set of exchanged
 * keys is computed once, at construction, and reused by every refill.
 */
#include "app/CongregationChooseLogic.h"

#include "store/QrDoc.h"
#include "store/StringTable.h"

CCongregationChooseLogic::CCongregationChooseLogic(const CQrDoc &doc, int mode)
    : doc(doc), mode(mode) {
  if (mode == Exchanged)
    exchanged = ExchangedKeys(doc);
  Fill();
}

std::unordered_set<std::uint16_t> CCongregationChooseLogic::ExchangedKeys(const CQrDoc &doc) {
  std::unordered_set<std::uint16_t> keys;
  const CWeek today = doc.TodayWeek();
  // Walks every week from today's to today + 155 inclusive, taking both the visiting speaker's
  // congregation and every congregation our speakers went out to.
  for (CWeek w = today; w <= today + 155; ++w) {
    const WeekRecord week = doc.GetWeek(w);
    keys.insert(week.speakerCongregationKey);
    for (std::uint16_t key : week.outCongregationKeys)
      keys.insert(key);
  }
  // Erased after collecting, so neither 0 nor our own key can appear whatever the weeks hold.
  keys.erase(0);
  keys.erase(std::uint16_t(doc.ourCongregationKey));
  return keys;
}

bool CCongregationChooseLogic::CircuitChoiceShown() const {
  return mode != Exchanged && doc.Circuits().Count() >= 2;
}

int CCongregationChooseLogic::CircuitRows() const { return doc.Circuits().Count() + 1; }

QString CCongregationChooseLogic::CircuitText(int row) const {
  return row == 0 ? LoadText(TextId::AllCircuits) : doc.Circuits().CircuitName(row - 1);
}

void CCongregationChooseLogic::SetCircuitRow(int row) {
  // An out-of-range row falls back to 0, all circuits, e.g. the -1 a combo signals when it has no
  // current item.
  circuitRow = row >= 0 && row < CircuitRows() ? row : 0;
  Fill();
}

int CCongregationChooseLogic::CircuitKey() const {
  // Circuit row n maps to record n - 1, since row 0 is the all-circuits row; row 3 gives the key
  // of the third record.
  return circuitRow > 0 ? doc.Circuits().Records()[std::size_t(circuitRow - 1)].key : 0;
}

void CCongregationChooseLogic::Fill() {
  rows.clear();
  // In All mode the first row is the -1 marker for "Tüm Cemaatler", so congregation rows start at
  // 1.
  if (mode == All)
    rows.push_back(-1);
  const int circuitKey = CircuitKey();
  const auto &entries = doc.Congregations().Entries();
  for (std::size_t pos = 0; pos < entries.size(); ++pos) {
    if (mode == Exchanged && !exchanged.count(entries[pos].key))
      continue;
    // The circuit filter applies only when a circuit is chosen; with key 0 every congregation
    // passes.
    if (circuitKey != 0 && entries[pos].circuitKey != circuitKey)
      continue;
    rows.push_back(int(pos));
  }
}

QString CCongregationChooseLogic::RowText(int row) const {
  if (row < 0 || row >= Rows())
    return {};
  const int pos = rows[std::size_t(row)];
  return pos < 0 ? LoadText(TextId::AllCongregations)
                 : doc.Congregations().CongregationDisplayName(pos, false);
}

int CCongregationChooseLogic::KeyAt(int row) const {
  if (row < 0 || row >= Rows() || rows[std::size_t(row)] < 0)
    return 0;
  return doc.Congregations().EntryAt(rows[std::size_t(row)])->key;
}

int CCongregationChooseLogic::PreselectedRow() const {
  if (mode != Package)
    return 0;
  // The lookup result minus one is compared with the stored positions; when our congregation is
  // filtered out of the rows, row 0 is preselected instead.
  const int ours = doc.Congregations().FindCongregationByKey(doc.ourCongregationKey) - 1;
  for (int row = 0; row < Rows(); ++row)
    if (rows[std::size_t(row)] == ours)
      return row;
  return 0;
}
