/*
 * Holds a working copy of the document's wish list: a wanted set plus high and low sets, each a
 * 32-byte table read through CWishListTable. The rows are the wanted talks in number order. Every
 * edit changes the working copy, then Refill rebuilds the rows and Select(selectedRow) drops a
 * selection that has fallen past the end. A talk in neither priority set counts as medium. ApplyTo
 * is the only method that writes to a document.
 */
#include "pickers/WishListLogic.h"

#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <cstring>

CWishListLogic::CWishListLogic(const CQrDoc &doc, CWeek plannedWeek)
    : doc(doc), plannedWeek(plannedWeek), working(doc.Wishes().wishList) {
  Refill();
  // The first row, or -1 when nothing is wanted.
  Select(0);
}

void CWishListLogic::Refill() {
  rows.clear();
  // Only talks 1..GridTalks can become rows, whatever else the wanted table holds.
  for (int talk = 1; talk <= CTalkPickerLogic::GridTalks; ++talk)
    if (Has(working.wanted, talk))
      rows.push_back(talk);
}

int CWishListLogic::TalkAt(int row) const {
  // Out-of-range rows, including -1, give 0. No row holds talk 0, so callers test for 0.
  return row >= 0 && row < Rows() ? rows[std::size_t(row)] : 0;
}

QString CWishListLogic::RowText(int row) const {
  const int talk = TalkAt(row);
  if (talk == 0)
    return QString();
  // Low is tested before high here, but SelectedPriority tests high first; a talk in both sets
  // shows L in its row and High on the buttons.
  const int letter = Has(working.low, talk)    ? TextId::PriorityLetterLow
                     : Has(working.high, talk) ? TextId::PriorityLetterHigh
                                               : TextId::PriorityLetterMedium;
  // The number is padded to width 3, so talk 7 reads "  7".
  return QStringLiteral("%1\t%2\t%3").arg(talk, 3).arg(LoadText(letter), LastWeekText(talk));
}

QString CWishListLogic::LastWeekText(int talk) const {
  // The latest week that holds the talk, looked for up to 26 weeks past the planned week.
  const CWeek last = doc.LastWeekOfTalk(talk, plannedWeek + 26);
  return !last.IsNone() ? doc.WeekDateText(last, DateFormat::ShortMonthDayYear)
                        : QStringLiteral("    -");
}

std::vector<WishListLine> CWishListLogic::PrintLines() const {
  std::vector<WishListLine> lines;
  lines.reserve(rows.size());
  for (const int talk : rows) {
    const int word = Has(working.low, talk)    ? TextId::Low
                     : Has(working.high, talk) ? TextId::High
                                               : TextId::Medium;
    lines.push_back({talk, doc.TalkDisplayName(talk, 0), LoadText(word), LastWeekText(talk)});
  }
  return lines;
}

void CWishListLogic::Select(int row) { selectedRow = row >= 0 && row < Rows() ? row : -1; }

QString CWishListLogic::TitleText() const {
  const int talk = TalkAt(selectedRow);
  return talk != 0 ? doc.TalkDisplayName(talk, 0) : QString();
}

int CWishListLogic::SelectedPriority() const {
  const int talk = TalkAt(selectedRow);
  if (Has(working.high, talk))
    return CWishListTable::High;
  return Has(working.low, talk) ? CWishListTable::Low : CWishListTable::Medium;
}

void CWishListLogic::SetPriority(int priority) {
  const int talk = TalkAt(selectedRow);
  if (talk == 0)
    return;
  // Each call sets one set and clears the other, so Medium clears both and a talk never stays in
  // both.
  CWishListTable::Set(working.high, talk, priority == CWishListTable::High);
  CWishListTable::Set(working.low, talk, priority == CWishListTable::Low);
}

void CWishListLogic::DeleteSelected() {
  const int talk = TalkAt(selectedRow);
  if (talk == 0)
    return;
  CWishListTable::Set(working.wanted, talk, false);
  CWishListTable::Set(working.high, talk, false);
  CWishListTable::Set(working.low, talk, false);
  Refill();
  // The same index now points at the next talk. Deleting the last row leaves -1.
  Select(selectedRow);
}

TalkPickerInput CWishListLogic::PickerInput() const {
  TalkPickerInput input;
  input.singleChoice = false;
  input.hideWishBox = true;
  input.plannedWeek = plannedWeek;
  // Copies as many bytes as the wanted table holds into the picker's talk set.
  std::memcpy(input.talkSet.bytes, working.wanted, sizeof working.wanted);
  return input;
}

void CWishListLogic::SetWanted(const TalkSet &wanted) {
  // The returned set replaces the wanted table whole; high and low keep their entries even for
  // talks no longer wanted, and Refill only lists wanted ones.
  std::memcpy(working.wanted, wanted.bytes, sizeof working.wanted);
  Refill();
  Select(selectedRow);
}

bool CWishListLogic::ApplyTo(CQrDoc &doc, const WishList &list) {
  const WishList before = doc.Wishes().wishList;
  doc.Wishes().wishList = list;
  if (doc.SaveWishList())
    return true;
  // Puts the former list back so the document never keeps a list that failed to save.
  doc.Wishes().wishList = before;
  return false;
}
