/*
 * Turns the talk table and the brother's talk set into list rows of talk slots and, in the brother
 * uses, a grid of every listed slot. The constructor and every state change (Toggle, Cancel, Ok)
 * call Fill again, which rebuilds rows, grid, selection and toggle state from the table.
 * chosenSlot and selectedRow are shared by filling and by the dialog's selection calls. The
 * brother's set is edited in place through SetGridSelection, while entryTalks keeps the set as it
 * came in, for the added and removed counts and for undoing grid edits.
 */
#include "editors/TalkListLogic.h"

#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/Trim.h"

namespace {

const QString FreeSlotText = QStringLiteral("Bu Alan yeni bir Konuşma için uygundur");

QString BrotherName(const SpeakerRecord &rec) {
  return RecordText::Read(rec.firstName) + u' ' + RecordText::Read(rec.lastName);
}

} // namespace

// A talk number n from 1 to SavedSlots becomes slot n-1 (talk 5 is slot 4); anything else means no
// choice. The grid starts shown only in the BrotherTalks use.
CTalkListLogic::CTalkListLogic(const CQrDoc &doc, const TalkListInput &input)
    : doc(doc), in(input), entryTalks(input.brother.talks),
      gridShown(input.use == TalkListUse::BrotherTalks),
      chosenSlot(input.talk >= 1 && input.talk <= CTalkTable::SavedSlots ? input.talk - 1 : -1) {
  Fill();
  // A plain chooser opened with no talk preselects the first row, so OK works at once.
  if (in.use == TalkListUse::PlainChooser && in.talk == 0 && !rows.empty())
    SelectRow(0);
}

QString CTalkListLogic::SlotTitle(int slot) const {
  return RecordText::Read(doc.Talks().TalkAt(slot)->title);
}

bool CTalkListLogic::ListedSlot(int slot) const { return !TrimBoth(SlotTitle(slot)).isEmpty(); }

void CTalkListLogic::Fill() {
  FillList();
  FillGrid();
}

void CTalkListLogic::FillList() {
  rows.clear();
  freeRows.clear();
  int freeSlot = -1;
  // Unlisted (blank) slots are shown only for one fill after a new-talk request in the editing
  // use.
  const bool everySlot = newTalkRequest && in.use == TalkListUse::Editing;
  for (int slot = 0; slot < CTalkTable::SavedSlots; ++slot) {
    // Talk numbers are slots plus one, so slot 4 is shown only when talk 5 is in the brother's
    // set.
    if (Brother() && !in.brother.talks.Has(slot + 1))
      continue;
    const bool listed = ListedSlot(slot);
    if (!listed && !everySlot)
      continue;
    // Slot 0 is never taken as the free slot, even when its title is blank.
    if (!listed && freeSlot < 0 && slot > 0)
      freeSlot = slot;
    rows.push_back(slot);
    freeRows.push_back(!listed);
  }
  // The request is used up by this fill, so the next Fill lists only titled slots again.
  newTalkRequest = false;
  scrollRow = -1;
  if (freeSlot >= 0) {
    chosenSlot = freeSlot;
    // The free row is placed with up to nine rows above it once scrolled to the top: free slot at
    // row 14 gives scroll row 5, at row 4 gives 0.
    scrollRow = std::max(0, RowOfSlot(freeSlot) - 9);
  }
  // After a free slot is found the add button is hidden, so a second request cannot be made until
  // the list is filled again by other means.
  toggleHidden = in.use == TalkListUse::PlainChooser || freeSlot >= 0;
  // A chosen slot that is no longer listed gives -1; the editing use then falls back to the first
  // row so there is always something to edit.
  selectedRow = RowOfSlot(chosenSlot);
  if (selectedRow < 0 && in.use == TalkListUse::Editing && !rows.empty()) {
    selectedRow = 0;
    chosenSlot = rows[0];
  }
}

void CTalkListLogic::FillGrid() {
  grid.clear();
  if (!Brother())
    return;
  for (int slot = 0; slot < CTalkTable::SavedSlots; ++slot)
    if (ListedSlot(slot))
      grid.push_back(slot);
}

int CTalkListLogic::RowOfSlot(int slot) const {
  if (slot < 0)
    return -1;
  // The binary search relies on rows being ascending, which FillList keeps by pushing slots in
  // increasing order.
  const auto it = std::lower_bound(rows.begin(), rows.end(), slot);
  return it != rows.end() && *it == slot ? int(it - rows.begin()) : -1;
}

QString CTalkListLogic::RowText(int row) const {
  const int slot = RowSlot(row);
  // Free rows show the fixed free-slot text in place of their blank title, after the slot's number
  // text and a tab.
  const QString title = freeRows[std::size_t(row)] ? FreeSlotText : SlotTitle(slot);
  return RecordText::Read(doc.Talks().TalkAt(slot)->numberText) + u'\t' + title;
}

QString CTalkListLogic::GridText(int row) const {
  return QStringLiteral("  ") + RecordText::Read(doc.Talks().TalkAt(GridSlot(row))->numberText);
}

bool CTalkListLogic::GridSelected(int row) const { return in.brother.talks.Has(GridSlot(row) + 1); }

QString CTalkListLogic::HoverText(int row) const {
  if (row < 0 || row >= GridRows())
    return QString();
  return doc.TalkDisplayName(GridSlot(row) + 1, CTalkTable::WithNumber);
}

QString CTalkListLogic::Caption() const {
  // Only the brother chooser with its list showing names the brother alone; the other brother
  // cases fall through to the name with his talk count.
  switch (in.use) {
  case TalkListUse::Editing:
    return QStringLiteral("Düzenlemek için Konuşma seç");
  case TalkListUse::PlainChooser:
    return QStringLiteral("Konuşma Seç");
  case TalkListUse::BrotherChooser:
    if (!gridShown)
      return QStringLiteral("Konuşma Seç - ") + BrotherName(in.brother);
    break;
  case TalkListUse::BrotherTalks:
    break;
  }
  // A brother being added may have no name yet.
  const QString name = BrotherName(in.brother).trimmed();
  if (name.isEmpty())
    return QStringLiteral("Yeni biraderin konuşmaları");
  return QStringLiteral("%1 - %2 konuşmalar").arg(name).arg(in.brother.talks.Count());
}

QString CTalkListLogic::ToggleText() const {
  if (!Brother())
    return QStringLiteral("Yeni bir Konuşma Ekle");
  if (gridShown)
    return QStringLiteral("Listeyi Görüntüle");
  return in.use == TalkListUse::BrotherChooser ? QStringLiteral("Listeyi Düzenle")
                                               : QStringLiteral("Konuşma Seç");
}

bool CTalkListLogic::ToggleVisible() const { return !toggleHidden; }

QString CTalkListLogic::OkText() const {
  return in.use == TalkListUse::Editing ? QStringLiteral("Düzenle") : QStringLiteral("Tamam");
}

QString CTalkListLogic::CancelText() const {
  return in.use == TalkListUse::Editing ? QStringLiteral("Kapat") : QStringLiteral("İptal");
}

QString CTalkListLogic::AddedText() const {
  // Counts talks in the current set but not in the entry set: entry {3, 7} and now {3, 9, 12}
  // gives "Eklendi 2" here and "Silindi 1" below.
  int added = 0;
  for (int talk = 1; talk <= CTalkTable::SavedSlots; ++talk)
    added += in.brother.talks.Has(talk) && !entryTalks.Has(talk);
  return added ? QStringLiteral("Eklendi %1").arg(added) : QString();
}

QString CTalkListLogic::RemovedText() const {
  int removed = 0;
  for (int talk = 1; talk <= CTalkTable::SavedSlots; ++talk)
    removed += !in.brother.talks.Has(talk) && entryTalks.Has(talk);
  return removed ? QStringLiteral("Silindi %1").arg(removed) : QString();
}

void CTalkListLogic::SelectRow(int row) {
  if (row < 0 || row >= Rows())
    return;
  selectedRow = row;
  chosenSlot = RowSlot(row);
}

void CTalkListLogic::SetGridSelection(const std::vector<int> &selectedGridRows) {
  // Rows out of range are ignored. Every grid slot is then set or cleared, so only talks outside
  // the grid keep their earlier state.
  std::vector<bool> on(grid.size(), false);
  for (int row : selectedGridRows)
    if (row >= 0 && row < GridRows())
      on[std::size_t(row)] = true;
  for (std::size_t row = 0; row < grid.size(); ++row)
    in.brother.talks.Set(grid[row] + 1, on[row]);
}

void CTalkListLogic::Toggle() {
  // In the brother uses this switches between list and grid. In the editing use it asks for free
  // slots. In the plain chooser it only refills.
  if (Brother())
    gridShown = !gridShown;
  else if (in.use == TalkListUse::Editing)
    newTalkRequest = true;
  Fill();
}

bool CTalkListLogic::Cancel() {
  // Only the brother chooser with its grid open stays open. It throws away the grid edits by
  // restoring the entry set and goes back to the list.
  if (in.use != TalkListUse::BrotherChooser || !gridShown)
    return true;
  in.brother.talks = entryTalks;
  gridShown = false;
  Fill();
  return false;
}

CTalkListLogic::OkResult CTalkListLogic::Ok(int selectedListRow) {
  // A row out of range clears the selected row unless the grid is shown. chosenSlot is left as it
  // was, and the editing use tests only chosenSlot.
  if (selectedListRow >= 0 && selectedListRow < Rows())
    SelectRow(selectedListRow);
  else if (!gridShown)
    selectedRow = -1;
  switch (in.use) {
  case TalkListUse::Editing:
    return chosenSlot >= 0 ? OkResult::Edit : OkResult::Stay;
  case TalkListUse::PlainChooser:
    return selectedRow >= 0 ? OkResult::Close : OkResult::Stay;
  case TalkListUse::BrotherTalks:
    return OkResult::Close;
  case TalkListUse::BrotherChooser:
    break;
  }
  // OK in the chooser's grid keeps the edited set and returns to the list rather than closing.
  if (gridShown) {
    gridShown = false;
    Fill();
    return OkResult::Stay;
  }
  return selectedRow >= 0 ? OkResult::Close : OkResult::Cancel;
}
