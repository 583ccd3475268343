/*
 * Supplies the local talks page. It has a fixed number of rows, one per week from the start week,
 * with columns for date, talk, speaker, congregation and three checks. It also gives the control
 * states and picker inputs for the highlighted row. Rebuild must run before drawing, since it sets
 * the start week and the unavailable and conflict marks that ControlsOfCurrent reads. Every change
 * reads a week from the document, edits a copy and writes it back through Store, which refuses
 * weeks outside the window. A swap takes two steps: ToggleSwap records a source week, and the next
 * SelectRow exchanges talk, speaker and congregation with the chosen row.
 */
#include "console/LocalTalksLogic.h"

#include "console/PlanningWeek.h"

#include "store/QrDoc.h"
#include "store/StringTable.h"

namespace {

// The first matching kind wins, and any other event shows the general special event text.
QString EventText(const WeekRecord &record) {
  if (record.flags & (1u << WeekFlag::Assembly))
    return LoadText(TextId::Assembly);
  if (record.flags & (1u << WeekFlag::OverseerVisit))
    return LoadText(TextId::OverseerVisit);
  return LoadText(TextId::SpecialEvent);
}

} // namespace

CLocalTalksLogic::CLocalTalksLogic(CQrDoc &doc, const CPlanningWeek &planning)
    : doc(doc), planning(planning) {}

bool CLocalTalksLogic::Rebuild() {
  // Weeks before the window are only shown, so the console never starts
  // before the window's first week.
  start = std::max(planning.Week(), doc.Weeks().FirstWeek());
  unavailableSeen = false;
  conflictSeen = false;
  // Weeks with an event or with no speaker are skipped, so neither mark can come from them.
  for (int row = 0; row < Rows; ++row) {
    const CWeek week = WeekOfRow(row);
    const WeekRecord record = doc.GetWeek(week);
    if (HasEvent(record) || !record.speakerKey)
      continue;
    if (!doc.IsAvailable(record.speakerKey, week))
      unavailableSeen = true;
    if (doc.Weeks().AssignmentOf(record.speakerKey, week, Duty::LocalSpeaker))
      conflictSeen = true;
  }
  // Returns true only when the conflict state has changed since the previous Rebuild, whether from
  // false to true or from true to false. A repeated true returns false.
  const bool changed = conflictSeen != previousConflictSeen;
  previousConflictSeen = conflictSeen;
  return changed;
}

// Finds the first week that lacks a talk or a speaker and is neither an assembly nor an overseer
// visit; other special events are not skipped. If every row is filled, it falls back to row 0.
int CLocalTalksLogic::InitialRow() const {
  const std::uint16_t skipped = (1u << WeekFlag::Assembly) | (1u << WeekFlag::OverseerVisit);
  for (int row = 0; row < Rows; ++row) {
    const WeekRecord record = doc.GetWeek(WeekOfRow(row));
    if ((!record.talkNumber || !record.speakerKey) && !(record.flags & skipped))
      return row;
  }
  return 0;
}

QString CLocalTalksLogic::SpeakerCell(const WeekRecord &record) const {
  QString marks;
  // An unavailable speaker gets "* ", which takes precedence over a duty conflict ("# "). A
  // speaker who is both unavailable and assigned shows only "*".
  const bool unavailable = !doc.IsAvailable(record.speakerKey, record.Week());
  if (unavailable)
    marks = QStringLiteral("* ");
  else if (doc.Weeks().AssignmentOf(record.speakerKey, record.Week(), Duty::LocalSpeaker))
    marks = QStringLiteral("# ");
  QString text = marks + doc.Speakers().SpeakerNameByKey(record.speakerKey, 0);
  if (const SubstitutionRecord *substitution = doc.SubstitutionOfWeek(record.Week()))
    text += QStringLiteral(" (yerine: %1)")
                .arg(doc.Speakers().SpeakerNameByKey(substitution->invitedSpeakerKey, 0));
  return text;
}

QString CLocalTalksLogic::Cell(int row, int column) const {
  if (row < 0 || row >= Rows)
    return {};
  const CWeek week = WeekOfRow(row);
  // The copy's week is set from the row, so Week() gives the row's week in SpeakerCell and the
  // other lookups.
  WeekRecord record = doc.GetWeek(week);
  record.week = week.Stored();
  if (column == Date)
    return doc.WeekDateText(week, DateFormat::ShortMonthDayYear);
  if (HasEvent(record))
    return column == Speaker ? EventText(record) : QString();
  switch (column) {
  case Number:
    return record.talkNumber ? doc.TalkNumberText(record.talkNumber) : QStringLiteral("  ");
  case Speaker:
    return SpeakerCell(record);
  case Congregation:
    return doc.Congregations().CongregationNameByKey(record.speakerCongregationKey, false);
  case Requested:
    return record.requestedWeek ? QStringLiteral("X") : QString();
  case Confirmed:
    return record.confirmedWeek ? QStringLiteral("X") : QString();
  case Reminder:
    return record.reminderWeek ? QStringLiteral("X") : QString();
  default:
    return {};
  }
}

QString CLocalTalksLogic::RowText(int row) const {
  const QChar tab = u'\t';
  const QString date = Cell(row, Date);
  // An event row leaves the number empty and puts the event text in the speaker column, two tabs
  // after the date.
  if (HasEvent(doc.GetWeek(WeekOfRow(row))))
    return date + tab + tab + Cell(row, Speaker);
  // Each check column is drawn as "[ X", tab, "]" when set and "[", tab, "]" when not.
  auto check = [&](int column) {
    return QStringLiteral("[") + (Cell(row, column).isEmpty() ? QString() : QStringLiteral(" X")) +
           tab + QStringLiteral("]");
  };
  return date + tab + Cell(row, Number) + tab + Cell(row, Speaker) + tab + Cell(row, Congregation) +
         tab + check(Requested) + tab + check(Confirmed) + tab + check(Reminder);
}

WeekRecord CLocalTalksLogic::Current() const {
  WeekRecord record = doc.GetWeek(CurrentWeek());
  record.week = CurrentWeek().Stored();
  return record;
}

bool CLocalTalksLogic::Editable(CWeek week) const { return doc.Weeks().InWindow(week); }

// Every write goes through here, so no week outside the window is ever stored.
bool CLocalTalksLogic::Store(WeekRecord record) {
  if (!Editable(record.Week()))
    return false;
  return doc.StoreWeek(record, record.Week());
}

// Selecting an event week keeps a pending swap waiting. Any other row uses it up: swapSource is
// cleared before the remaining checks, so picking the source week itself or a week outside the
// window ends the swap without storing anything.
bool CLocalTalksLogic::SelectRow(int row) {
  if (row < 0 || row >= Rows)
    return false;
  selected = row;
  if (swapSource.IsNone())
    return false;
  WeekRecord target = Current();
  if (HasEvent(target))
    return false;
  WeekRecord source = doc.GetWeek(swapSource);
  source.week = swapSource.Stored();
  swapSource = {};
  if (source.Week() == target.Week() || !Editable(source.Week()) || !Editable(target.Week()))
    return false;
  // Only talk, speaker and congregation move. The request, confirmation and reminder stamps are
  // cleared in both weeks.
  std::swap(source.talkNumber, target.talkNumber);
  std::swap(source.speakerKey, target.speakerKey);
  std::swap(source.speakerCongregationKey, target.speakerCongregationKey);
  for (WeekRecord *record : {&source, &target})
    record->requestedWeek = record->confirmedWeek = record->reminderWeek = 0;
  Store(source);
  Store(target);
  return true;
}

QString CLocalTalksLogic::SpeakerName(const WeekRecord &record) const {
  return doc.Speakers().SpeakerNameByKey(record.speakerKey, 0);
}

CLocalTalksLogic::Controls CLocalTalksLogic::ControlsOfCurrent() const {
  const WeekRecord r = Current();
  const CWeek w = r.Week();
  const QString name = SpeakerName(r);
  Controls c;
  c.editable = Editable(w);
  c.swapPromptShown = SwapMode();
  if (SwapMode() && !HasEvent(r)) {
    WeekRecord source = doc.GetWeek(swapSource);
    c.swapPrompt = LoadText(TextId::PromptSwapSpeaker).arg(SpeakerName(source));
  }
  // When the current speaker is unavailable, the general unavailable legend gives way to the line
  // naming that speaker's availability.
  c.unavailableLegendShown = unavailableSeen;
  if (r.speakerKey && !doc.IsAvailable(r.speakerKey, w)) {
    c.availabilityShown = true;
    c.availabilityText = LoadText(TextId::AvailabilityOfNamed).arg(name);
    c.unavailableLegendShown = false;
  }
  // The speaker history link shows only if the speaker has a local or an outgoing week before this
  // one.
  c.speakerHistoryShown = r.speakerKey && (!doc.LastWeekOfSpeaker(r.speakerKey, w - 1).IsNone() ||
                                           !doc.LastOutgoingWeek(r.speakerKey, w - 1).IsNone());
  c.speakerHistoryText = LoadText(TextId::ShowHistoryOfNamed).arg(name);
  c.talkHistoryShown = r.talkNumber != 0 && !doc.TalkNumberText(r.talkNumber).isEmpty();
  c.talkHistoryText = LoadText(TextId::ShowTalkHistory).arg(doc.TalkNumberText(r.talkNumber));
  const bool any = r.talkNumber || r.speakerKey || r.speakerCongregationKey;
  // In swap mode only the clear button is set, relabelled to cancel the change. Otherwise the
  // choice buttons need an editable week without an event, and the third button swaps a filled
  // week or picks a congregation for an unfilled one.
  if (SwapMode()) {
    c.clearShown = true;
    c.clearText = LoadText(TextId::CancelChange);
  } else {
    c.choiceButtonsShown = c.editable && !HasEvent(r);
    c.thirdSwaps = Filled(r);
    c.thirdText = LoadText(c.thirdSwaps ? TextId::Change : TextId::ChooseCongregation);
    c.clearShown = c.editable && any;
    c.clearText = LoadText(TextId::ClearSelections);
  }
  c.date = doc.WeekDateText(w, DateFormat::ShortMonthDay);
  c.talkTitle = r.talkNumber ? doc.TalkDisplayName(r.talkNumber, 1) : QString();
  c.conflictShown = conflictSeen;
  c.conflictText = LoadText(TextId::ProgrammeConflict);
  // AssignmentOf gives the duty the speaker also holds that week, or 0 for none. A non-zero duty
  // selects its text at Duty::TextBase + duty.
  const int duty = doc.Weeks().AssignmentOf(r.speakerKey, w, Duty::LocalSpeaker);
  if (conflictSeen && duty)
    c.conflictText += QStringLiteral(" - ") + doc.WeekDateText(w, DateFormat::ShortMonthDay) +
                      QStringLiteral(" - ") + LoadText(Duty::TextBase + duty) +
                      QStringLiteral(" - ") + LoadText(TextId::Speaker);
  c.contactsShown = r.speakerKey || r.speakerCongregationKey;
  const bool substituted = doc.SubstitutionOfWeek(w) != nullptr;
  // The substitute button needs the choice buttons, a speaker and no substitution yet. The undo
  // button needs the choice buttons and an existing substitution.
  c.substituteShown = c.choiceButtonsShown && r.speakerKey && !substituted;
  c.undoSubstituteShown = c.choiceButtonsShown && substituted;
  return c;
}

// Only the three check columns respond, and only for editable weeks without an event. A check that
// is set holds the start week as its stamp.
bool CLocalTalksLogic::ClickCheck(int row, int column) {
  if (row < 0 || row >= Rows || column < Requested || column > Reminder)
    return false;
  WeekRecord r = doc.GetWeek(WeekOfRow(row));
  r.week = WeekOfRow(row).Stored();
  if (HasEvent(r) || !Editable(r.Week()))
    return false;
  const auto stamp = start.Stored();
  // The checks form a chain. Clearing Requested clears all three, clearing Confirmed clears it and
  // Reminder, and Reminder toggles alone. Setting a later check does not set the earlier ones.
  if (column == Requested) {
    if (r.requestedWeek)
      r.requestedWeek = r.confirmedWeek = r.reminderWeek = 0;
    else
      r.requestedWeek = stamp;
  } else if (column == Confirmed) {
    if (r.confirmedWeek)
      r.confirmedWeek = r.reminderWeek = 0;
    else
      r.confirmedWeek = stamp;
  } else {
    r.reminderWeek = r.reminderWeek ? 0 : stamp;
  }
  selected = row;
  return Store(r);
}

bool CLocalTalksLogic::ToggleSwap() {
  const WeekRecord r = Current();
  if (!Filled(r) || !Editable(r.Week()))
    return false;
  // A second call while swap mode is on clears the source, which ends the swap.
  swapSource = SwapMode() ? CWeek() : r.Week();
  return true;
}

bool CLocalTalksLogic::ClearOrEndSwap() {
  if (SwapMode()) {
    swapSource = {};
    // Returns false after ending a swap, since nothing was stored.
    return false;
  }
  WeekRecord r = Current();
  if (!Editable(r.Week()))
    return false;
  r.talkNumber = r.speakerKey = r.speakerCongregationKey = 0;
  r.requestedWeek = r.confirmedWeek = r.reminderWeek = 0;
  // A week never stored stays out of history.dat: StoreWeek sets the in-use
  // bit only for a record that differs from a blank week.
  return Store(r);
}

// Returns empty when the week holds nothing, so the caller can skip the question.
QString CLocalTalksLogic::ClearQuestion() const {
  const WeekRecord r = Current();
  if (!r.talkNumber && !r.speakerKey && !r.speakerCongregationKey && !r.requestedWeek &&
      !r.confirmedWeek && !r.reminderWeek)
    return {}; // nothing to lose
  return QStringLiteral("1 haftanın seçimleri kaldırılacak (%1): konuşma, konuşmacı, cemaat ve "
                        "işaretler.\n\nDevam edilsin mi?")
      .arg(doc.WeekDateText(CurrentWeek(), DateFormat::MonthDayYear));
}

QString CLocalTalksLogic::CaptionWithTalk(const WeekRecord &record) const {
  QString caption = doc.WeekDateText(record.Week(), DateFormat::MonthDayYear);
  if (record.talkNumber)
    caption += QStringLiteral(" - ") + LoadText(TextId::Talk) + u' ' +
               doc.TalkNumberText(record.talkNumber);
  return caption;
}

CWeek CLocalTalksLogic::PlannedWeek() const { return planning.Week(); }

TalkPickerInput CLocalTalksLogic::TalkInput() const {
  const WeekRecord r = Current();
  TalkPickerInput input;
  input.plannedWeek = planning.Week();
  input.caption = doc.WeekDateText(r.Week(), DateFormat::MonthDayYear);
  if (r.speakerKey)
    input.caption += QStringLiteral(" - ") + SpeakerName(r);
  else if (r.speakerCongregationKey)
    input.caption += QStringLiteral(" - ") +
                     doc.Congregations().CongregationNameByKey(r.speakerCongregationKey, false);
  input.singleChoice = true;
  input.selectedTalk = r.talkNumber;
  // The wanted talks from the wishes fill the talk set. The wish filter is on only when neither a
  // speaker nor a congregation is chosen.
  std::copy(std::begin(doc.Wishes().wishList.wanted), std::end(doc.Wishes().wishList.wanted),
            std::begin(input.talkSet.bytes));
  input.speakerKey = r.speakerKey;
  // The congregation key is passed only when no speaker is set.
  input.congregationKey = r.speakerKey ? 0 : r.speakerCongregationKey;
  input.wishFilter = !r.speakerKey && !r.speakerCongregationKey;
  return input;
}

SpeakerPickerInput CLocalTalksLogic::SpeakerInput() const {
  const WeekRecord r = Current();
  SpeakerPickerInput input;
  input.plannedWeek = planning.Week();
  input.caption = CaptionWithTalk(r);
  input.talkFilter = r.talkNumber;
  input.preselectedSpeaker = r.speakerKey;
  // The congregation is fixed only if the index still finds its key. Otherwise fixedCongregation
  // keeps its default.
  if (doc.Congregations().FindCongregationByKey(r.speakerCongregationKey) >= 0)
    input.fixedCongregation = r.speakerCongregationKey;
  input.week = r.Week();
  return input;
}

CongregationVisitsInput CLocalTalksLogic::VisitsInput() const {
  const WeekRecord r = Current();
  CongregationVisitsInput input;
  input.plannedWeek = planning.Week();
  input.caption = CaptionWithTalk(r);
  input.talkFilter = r.talkNumber;
  input.week = r.Week();
  return input;
}

bool CLocalTalksLogic::ApplyTalk(int talk) {
  // Talk 0 clears the week's talk. Any other number must have text from TalkNumberText.
  if (talk < 0 || (talk && doc.TalkNumberText(talk).isEmpty()))
    return false;
  WeekRecord r = Current();
  r.talkNumber = std::uint16_t(talk);
  return Store(r);
}

bool CLocalTalksLogic::ApplySpeaker(int speakerPos) {
  const auto &entries = doc.Speakers().Entries();
  if (speakerPos < 0 || speakerPos >= int(entries.size()))
    return false;
  WeekRecord r = Current();
  // speakerPos indexes the speaker index entries. The speaker's congregation is stored together
  // with the key.
  r.speakerKey = entries[std::size_t(speakerPos)].key;
  r.speakerCongregationKey = entries[std::size_t(speakerPos)].congregationKey;
  return Store(r);
}

bool CLocalTalksLogic::ApplyCongregation(int congregationPos) {
  const CongregationIndexEntry *entry = doc.Congregations().EntryAt(congregationPos);
  if (!entry)
    return false;
  WeekRecord r = Current();
  r.speakerCongregationKey = entry->key;
  return Store(r);
}

SpeakerPickerInput CLocalTalksLogic::SubstituteInput() const {
  const WeekRecord r = Current();
  SpeakerPickerInput input;
  input.plannedWeek = planning.Week();
  input.caption = CaptionWithTalk(r) + QStringLiteral(" - Yerine Konuşmacı");
  input.week = r.Week();
  // The substitute picker starts at the document's own congregation.
  input.firstCongregation = std::uint16_t(doc.ourCongregationKey);
  return input;
}

QString CLocalTalksLogic::SubstituteRefusal(int speakerPos) const {
  return doc.SubstituteRefusal(CurrentWeek(), speakerPos);
}

bool CLocalTalksLogic::ApplySubstitute(int speakerPos, int talk) {
  // Refused in swap mode. The start week is passed along, as with the check stamps.
  return !SwapMode() && doc.Substitute(CurrentWeek(), speakerPos, talk, start.Stored());
}

bool CLocalTalksLogic::UndoSubstitute() {
  // Also refused in swap mode, so a pending swap must end first.
  return !SwapMode() && doc.UndoSubstitution(CurrentWeek());
}
