/*
 * Keeps the outgoing speakers page's state and rules apart from its widgets: the first shown week,
 * the selected row and slot, the swap source, and flags for unavailable or conflicting brothers.
 * Each read loads a fresh WeekRecord copy from the document. Each edit changes a copy and writes
 * it back through Store, which refuses weeks outside the document's window. Compact keeps used
 * slots at the front, so outside swap mode an entry index equals its slot index. Rebuild must run
 * after the planning week moves and after the selection changes, because WeekOfRow and the flags
 * that ControlsOfCurrent reports come from it.
 */
#include "console/OutgoingLogic.h"

#include "console/PlanningWeek.h"

#include "store/QrDoc.h"
#include "store/StringTable.h"
#include "store/WeekDuty.h"

#include <utility>

namespace {

// Duty::TextBase + these name the events in the conflict detail.
constexpr int AssemblyText = TextId::Assembly - Duty::TextBase;
// Subtracting the base means that Duty::TextBase + k in ControlsOfCurrent loads
// TextId::SpecialEvent, the same text RowText shows for such a week.
constexpr int OtherEventText = TextId::SpecialEvent - Duty::TextBase;

using WeekDuties::Has;

// Empties all three fields of a slot, so no congregation or talk outlives the brother it was set
// for.
void ClearSlot(WeekRecord &record, int s) {
  record.outSpeakerKeys[s] = record.outCongregationKeys[s] = record.outTalkNumbers[s] = 0;
}

// Exchanges all three fields of one slot with another; a and b may be the same record, as Compact
// uses it.
void SwapSlots(WeekRecord &a, int sa, WeekRecord &b, int sb) {
  std::swap(a.outSpeakerKeys[sa], b.outSpeakerKeys[sb]);
  std::swap(a.outCongregationKeys[sa], b.outCongregationKeys[sb]);
  std::swap(a.outTalkNumbers[sa], b.outTalkNumbers[sb]);
}

} // namespace

COutgoingLogic::COutgoingLogic(CQrDoc &doc, const CPlanningWeek &planning)
    : doc(doc), planning(planning) {}

// Stamps the loaded record with the requested week, so Week() on it, and a later Store, address
// this week.
WeekRecord COutgoingLogic::Week(CWeek week) const {
  WeekRecord record = doc.GetWeek(week);
  record.week = week.Stored();
  return record;
}

WeekRecord COutgoingLogic::Current() const { return Week(CurrentWeek()); }

bool COutgoingLogic::Editable(CWeek week) const { return doc.Weeks().InWindow(week); }

// Returns false without writing when the week is outside the window; otherwise it returns what the
// document's store reports.
bool COutgoingLogic::Store(const WeekRecord &record) {
  return Editable(record.Week()) && doc.StoreWeek(record, record.Week());
}

// Counts brothers in every slot, not just the front ones, so it is exact on an uncompacted record
// too.
int COutgoingLogic::UsedSlots(const WeekRecord &record) {
  int used = 0;
  for (std::uint16_t key : record.outSpeakerKeys)
    used += key != 0;
  return used;
}

// Moves the used slots to the front in their order; true when any moved.
bool COutgoingLogic::Compact(WeekRecord &record) {
  // A stable pass: speaker keys [0,5,0,7,0,0] become [5,7,0,0,0,0] by swapping slot 1 into 0 and
  // slot 3 into 1, and kept ends at 2.
  bool moved = false;
  int kept = 0;
  for (int s = 0; s < Slots; ++s) {
    if (!record.outSpeakerKeys[s])
      continue;
    if (s != kept) {
      SwapSlots(record, kept, record, s);
      moved = true;
    }
    ++kept;
  }
  // Empty slots may still hold a congregation or a talk, and swaps can carry them backwards.
  // Clearing every slot from kept onward drops them, and this counts as a change so the caller
  // stores it.
  for (int s = kept; s < Slots; ++s) {
    moved |= record.outCongregationKeys[s] || record.outTalkNumbers[s];
    ClearSlot(record, s);
  }
  return moved;
}

// The order of checks is: no brother means no conflict; then any other duty the document holds for
// him that week; then an assembly or other event flagged on the week.
int COutgoingLogic::ConflictOf(const WeekRecord &record, int s) const {
  const std::uint16_t key = record.outSpeakerKeys[s];
  if (!key)
    return Duty::None;
  if (const int k = doc.AssignmentOf(key, record.Week(), Duty::OutgoingSpeaker))
    return k;
  if (Has(record, WeekFlag::Assembly))
    return AssemblyText;
  return Has(record, WeekFlag::OtherEvent) ? OtherEventText : Duty::None;
}

bool COutgoingLogic::Rebuild() {
  // A planning week before the document's first week falls back to that first week, so row 0 never
  // lies before the window.
  start = std::max(planning.Week(), doc.Weeks().FirstWeek());
  unavailableSeen = conflictSeen = false;
  for (int row = 0; row < Rows; ++row) {
    const WeekRecord record = Week(WeekOfRow(row));
    // Overseer visit weeks show their label instead of a brother, so their slots add nothing to
    // the legend or conflict flags.
    if (Has(record, WeekFlag::OverseerVisit))
      continue;
    // This is the slot RowText shows for the row, so the flags agree with the markers on screen.
    const int s = record.Week() == CurrentWeek() ? slot : 0;
    const std::uint16_t key = record.outSpeakerKeys[s];
    unavailableSeen |= key && !doc.IsAvailable(key, record.Week());
    conflictSeen |= ConflictOf(record, s) != Duty::None;
  }
  // Reports only a change: conflictSeen going from false to true returns true once, and later
  // builds that still find a conflict return false.
  const bool changed = conflictSeen != previousConflictSeen;
  previousConflictSeen = conflictSeen;
  return changed;
}

int COutgoingLogic::InitialRow() const {
  for (int row = 0; row < Rows; ++row) {
    const WeekRecord record = Week(WeekOfRow(row));
    // A row counts as finished only when slot 0 has both a brother and a talk; overseer visit
    // weeks are not skipped here.
    if (!record.outSpeakerKeys[0] || !record.outTalkNumbers[0])
      return row;
  }
  return 0;
}

QString COutgoingLogic::SlotCell(const WeekRecord &record, int s) const {
  const std::uint16_t key = record.outSpeakerKeys[s];
  const int talk = record.outTalkNumbers[s];
  // Three tab-separated columns: the talk number or three spaces, then the brother, then the
  // congregation.
  QString text = (talk ? doc.TalkNumberText(talk) : QStringLiteral("   ")) + u'\t';
  // An unavailable brother gets '*'; otherwise a conflicting one gets '#'. A slot never gets both.
  if (key && !doc.IsAvailable(key, record.Week()))
    text += QStringLiteral("* ");
  else if (ConflictOf(record, s))
    text += QStringLiteral("# ");
  text += doc.Speakers().SpeakerNameByKey(key, 0);
  // Checks slot 1 whatever s is, so a week with two or more brothers shows the hint on whichever
  // slot it displays.
  if (record.outSpeakerKeys[1])
    text += QStringLiteral(" (+...)");
  return text + u'\t' +
         doc.Congregations().CongregationNameByKey(record.outCongregationKeys[s], false);
}

QString COutgoingLogic::RowText(int row) const {
  if (row < 0 || row >= Rows)
    return {};
  const WeekRecord record = Week(WeekOfRow(row));
  QString text = doc.WeekDateText(record.Week(), DateFormat::ShortMonthDayYear) + u'\t';
  const bool empty = !record.outSpeakerKeys[0];
  // An overseer visit shows its label even when brothers are entered, but an assembly or other
  // event shows its label only while slot 0 is empty. The extra tab leaves the talk column blank.
  if (Has(record, WeekFlag::OverseerVisit))
    return text + u'\t' + LoadText(TextId::OverseerVisit);
  if (Has(record, WeekFlag::Assembly) && empty)
    return text + u'\t' + LoadText(TextId::Assembly);
  if (Has(record, WeekFlag::OtherEvent) && empty)
    return text + u'\t' + LoadText(TextId::SpecialEvent);
  return text + SlotCell(record, record.Week() == CurrentWeek() ? slot : 0);
}

void COutgoingLogic::CompactCurrent() {
  WeekRecord record = Current();
  // Swap mode skips compaction because the free entry and swapSlot depend on slot positions
  // staying put. Store runs only when something actually moved.
  if (!SwapMode() && Compact(record))
    Store(record);
}

void COutgoingLogic::SelectRow(int row) {
  if (row < 0 || row >= Rows)
    return;
  selected = row;
  CompactCurrent();
  // Example: a slot of 3 kept from a week with four brothers becomes 1 in a week with two, and 0
  // in a week with none.
  slot = std::clamp(slot, 0, std::max(EntryCount() - 1, 0));
}

int COutgoingLogic::EntryCount() const {
  const int used = UsedSlots(Current());
  // Example: two brothers in swap mode give three entries, the third being the free slot; with six
  // brothers no free entry is offered.
  return SwapMode() && used < Slots ? used + 1 : used;
}

QString COutgoingLogic::EntryText(int entry) const {
  const WeekRecord record = Current();
  if (entry < 0 || entry >= EntryCount())
    return {};
  // Only the free entry in swap mode reaches this point without a brother.
  if (!record.outSpeakerKeys[entry])
    return QStringLiteral(" +...");
  QString text = doc.Speakers().SpeakerNameByKey(record.outSpeakerKeys[entry], 0);
  // A position above 0 means the congregation was found, and the meeting-day lookup takes that
  // position minus one. Day 1 loads TextId::Monday and day 7 the sixth text after it; any other
  // value adds no day.
  const int pos = doc.Congregations().FindCongregationByKey(record.outCongregationKeys[entry]);
  const int day = pos > 0 ? doc.MeetingDayOfWeek(pos - 1, record.Week()) : 0;
  if (day >= 1 && day <= 7)
    text += QStringLiteral(" - ") + LoadText(TextId::Monday - 1 + day);
  return text;
}

void COutgoingLogic::SelectSlot(int entry) {
  if (entry >= 0 && entry < EntryCount())
    slot = entry;
}

// Every setter of slot keeps it between 0 and Slots - 1, so these index the current week directly.
std::uint16_t COutgoingLogic::SelectedBrother() const { return Current().outSpeakerKeys[slot]; }
std::uint16_t COutgoingLogic::SelectedCongregation() const {
  return Current().outCongregationKeys[slot];
}
int COutgoingLogic::SelectedTalk() const { return Current().outTalkNumbers[slot]; }

QString COutgoingLogic::BrotherAndDate(std::uint16_t key, CWeek week) const {
  return QStringLiteral("%1 (%2)").arg(doc.Speakers().SpeakerNameByKey(key, 0),
                                       doc.WeekDateText(week, DateFormat::ShortMonthDay));
}

bool COutgoingLogic::CanExchange() const {
  // Exchanging within the source week is refused. Source and target are loaded as separate copies
  // and stored one after the other, so the second store would overwrite the first.
  if (!SwapMode() || CurrentWeek() == swapWeek || !Editable(CurrentWeek()))
    return false;
  const WeekRecord record = Current();
  // A free slot of an overseer's week takes nobody, as "Ekle" adds nobody.
  return record.outSpeakerKeys[slot] || !Has(record, WeekFlag::OverseerVisit);
}

// Unlike start, this is not raised to the document's first week.
CWeek COutgoingLogic::PlannedWeek() const { return planning.Week(); }

COutgoingLogic::Controls COutgoingLogic::ControlsOfCurrent() const {
  const WeekRecord r = Current();
  const CWeek w = r.Week();
  const std::uint16_t key = r.outSpeakerKeys[slot];
  const QString name = doc.Speakers().SpeakerNameByKey(key, 0);
  const bool entries = UsedSlots(r) > 0;
  Controls c;
  c.date = doc.WeekDateText(w, DateFormat::ShortMonthDay);
  // Uses the same checks Add makes: swap mode off, an editable week, no overseer visit, and a free
  // slot.
  c.addShown =
      !SwapMode() && Editable(w) && !Has(r, WeekFlag::OverseerVisit) && UsedSlots(r) < Slots;
  c.entryButtonsShown = entries && Editable(w);
  c.talkText = r.outTalkNumbers[slot] ? doc.TalkDisplayName(r.outTalkNumbers[slot], 3)
                                      : LoadText(TextId::Talk);
  const int pos = doc.Congregations().FindCongregationByKey(r.outCongregationKeys[slot]);
  c.congregationText = pos > 0 ? doc.Congregations().CongregationDisplayName(pos - 1, true)
                               : LoadText(TextId::Congregation);
  // The legend explains the '*' marker. It gives way to the availability button when the selected
  // brother himself is unavailable.
  c.unavailableLegendShown = unavailableSeen;
  if (key && !doc.IsAvailable(key, w)) {
    c.availabilityShown = true;
    c.availabilityText = LoadText(TextId::AvailabilityOfNamed).arg(name);
    c.unavailableLegendShown = false;
  }
  // Passing w - 1 limits the search to weeks before this one, so the button shows only if he spoke
  // or went out earlier.
  c.historyShown = key && (!doc.LastWeekOfSpeaker(key, w - 1).IsNone() ||
                           !doc.LastOutgoingWeek(key, w - 1).IsNone());
  c.historyText = LoadText(TextId::ShowHistoryOfNamed).arg(name);
  c.swapPromptShown = SwapMode();
  // In swap mode the swap button cancels and the entry buttons hide. The exchange button names
  // both sides: the source brother and date <-> this slot's brother and date.
  if (SwapMode()) {
    const WeekRecord source = Week(swapWeek);
    c.swapPrompt = LoadText(TextId::PromptSwapSpeaker)
                       .arg(BrotherAndDate(source.outSpeakerKeys[swapSlot], swapWeek));
    c.swapShown = true;
    c.swapText = LoadText(TextId::CancelChange);
    c.exchangeShown = CanExchange();
    c.exchangeText = LoadText(TextId::Change) + u' ' +
                     BrotherAndDate(source.outSpeakerKeys[swapSlot], swapWeek) +
                     QStringLiteral(" <-> ") + BrotherAndDate(key, w);
    c.entryButtonsShown = false;
  } else {
    // Outside swap mode the button appears for any slot holding data, although ToggleSwap only
    // starts on a slot with a brother.
    c.swapShown = Editable(w) && (key || r.outCongregationKeys[slot] || r.outTalkNumbers[slot]);
    c.swapText = LoadText(TextId::Change);
  }
  c.conflictShown = conflictSeen;
  c.conflictText = LoadText(TextId::ProgrammeConflict);
  // The base text shows whenever any row has a conflict. The date, brother and both duties are
  // added only when the selected slot itself is in conflict.
  if (const int k = ConflictOf(r, slot); conflictSeen && k)
    c.conflictText += QStringLiteral("  ") + doc.WeekDateText(w, DateFormat::ShortMonthDay) +
                      u'\n' + name + u'\n' + LoadText(Duty::TextBase + k) + QStringLiteral(" - ") +
                      LoadText(TextId::OutgoingSpeaker);
  c.contactsShown = r.outCongregationKeys[slot] != 0;
  return c;
}

bool COutgoingLogic::Add(int speakerPos) {
  WeekRecord r = Current();
  const std::uint16_t key = doc.Speakers().SpeakerKeyAt(speakerPos);
  // Refused when there is no brother key, in swap mode, outside the window, or in an overseer
  // visit week.
  if (!key || SwapMode() || !Editable(r.Week()) || Has(r, WeekFlag::OverseerVisit))
    return false;
  // Compacting first makes used the index of the first free slot. For example, brothers in slots 0
  // and 2 move to 0 and 1, and the new brother goes into slot 2.
  Compact(r);
  const int used = UsedSlots(r);
  // When the week is full, slot falls back to 0 and the page refills its entries to match.
  if (used >= Slots) {
    slot = 0;
    return false;
  }
  // A freed slot starts empty: nothing of an earlier assignment stays.
  ClearSlot(r, used);
  r.outSpeakerKeys[used] = key;
  slot = used;
  return Store(r);
}

bool COutgoingLogic::Replace(int speakerPos) {
  WeekRecord r = Current();
  const std::uint16_t key = doc.Speakers().SpeakerKeyAt(speakerPos);
  // Refused for an empty slot or for the same brother. A new brother drops the slot's congregation
  // and talk, since ClearSlot clears all three fields.
  if (!key || !r.outSpeakerKeys[slot] || r.outSpeakerKeys[slot] == key)
    return false;
  ClearSlot(r, slot);
  r.outSpeakerKeys[slot] = key;
  return Store(r);
}

bool COutgoingLogic::Remove() {
  WeekRecord r = Current();
  if (SwapMode() || !r.outSpeakerKeys[slot])
    return false;
  ClearSlot(r, slot);
  // Compacting closes the gap. For example, removing slot 1 from A, B, C leaves A, C with slot
  // still 1; removing slot 2 instead clamps slot to 1.
  Compact(r);
  if (!Store(r))
    return false;
  slot = std::clamp(slot, 0, std::max(UsedSlots(r) - 1, 0));
  return true;
}

bool COutgoingLogic::ApplyCongregation(std::uint16_t key) {
  WeekRecord r = Current();
  // The slot needs a brother, and the congregation key must be found in the table; ApplyTalk
  // likewise requires a talk that has number text.
  if (!r.outSpeakerKeys[slot] || doc.Congregations().FindCongregationByKey(key) <= 0)
    return false;
  r.outCongregationKeys[slot] = key;
  return Store(r);
}

bool COutgoingLogic::ApplyTalk(int talk) {
  WeekRecord r = Current();
  if (!r.outSpeakerKeys[slot] || talk <= 0 || doc.TalkNumberText(talk).isEmpty())
    return false;
  r.outTalkNumbers[slot] = std::uint16_t(talk);
  return Store(r);
}

bool COutgoingLogic::StoreTalkSet(std::uint16_t brother, const SpeakerRecord &edited) {
  CSpeakerTable &speakers = doc.Speakers();
  const int i = speakers.SpeakerIndexOfKey(brother);
  SpeakerRecord record;
  if (!speakers.IsValidIndex(i) || !speakers.ReadSpeaker(i, record))
    return false;
  // An unchanged talk set returns true without rewriting the record.
  if (std::memcmp(&record.talks, &edited.talks, sizeof record.talks) == 0)
    return true;
  record.talks = edited.talks;
  return speakers.RewriteSpeaker(i, record);
}

bool COutgoingLogic::ToggleSwap() {
  // Ending swap mode performs the compaction that was skipped while it lasted, and clamps slot now
  // that the free entry disappears.
  if (SwapMode()) {
    swapWeek = {};
    CompactCurrent();
    slot = std::clamp(slot, 0, std::max(EntryCount() - 1, 0));
    return true;
  }
  const WeekRecord r = Current();
  // Only an editable slot with a brother can serve as a swap source.
  if (!Editable(r.Week()) || !r.outSpeakerKeys[slot])
    return false;
  swapWeek = r.Week();
  swapSlot = slot;
  return true;
}

bool COutgoingLogic::Exchange() {
  if (!CanExchange() || slot < 0 || slot >= Slots || swapSlot < 0 || swapSlot >= Slots)
    return false;
  WeekRecord source = Week(swapWeek);
  WeekRecord target = Current();
  // Clearing swapWeek before the stores takes the page out of swap mode whatever the stores
  // report.
  swapWeek = {};
  // When the target slot is empty, this moves the source assignment there; compaction then closes
  // the gap left in the source week.
  SwapSlots(source, swapSlot, target, slot);
  Compact(source);
  Compact(target);
  Store(source);
  Store(target);
  slot = std::clamp(slot, 0, std::max(UsedSlots(target) - 1, 0));
  return true;
}
