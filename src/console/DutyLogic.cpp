/*
 * Keeps one duty's view of 26 weeks, starting at the later of the planning week and the table's
 * first week, and reads and writes WeekRecords through the document. Rebuild must run before rows
 * are read: it sets start, the selected row and the unavailable and conflict flags that
 * ControlsOfCurrent shows. Store is the one write path, and it refuses weeks outside the table's
 * window and unchanged holders. The automatic fill walks forward from FillStart and stores each
 * choice before the next; clearing walks back from RunEnd; swap mode keeps a source week in
 * swapSource until another row with a holder is selected.
 */
#include "console/DutyLogic.h"

#include "console/PlanningWeek.h"

#include "store/DutyRotation.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

namespace {

using WeekDuties::Has;

} // namespace

CDutyLogic::CDutyLogic(CQrDoc &doc, const CPlanningWeek &planning, WeekDuty duty)
    : doc(doc), planning(planning), duty(duty) {}

QString CDutyLogic::Heading() const {
  switch (duty) {
  case WeekDuty::Chairman:
    return QStringLiteral("Başkanlık Eden");
  case WeekDuty::Host:
    return QStringLiteral("Kalacak Yer");
  case WeekDuty::Reader:
    return QStringLiteral("Okuyucu");
  }
  return {};
}

// The record's week field is set from the week asked for, so later calls to Week() on the record
// give that week whatever GetWeek filled in.
WeekRecord CDutyLogic::Week(CWeek week) const {
  WeekRecord record = doc.GetWeek(week);
  record.week = week.Stored();
  return record;
}

bool CDutyLogic::Editable(CWeek week) const { return doc.Weeks().InWindow(week); }

// Returns false without writing when the week is outside the window or already has this holder, so
// the callers' changed flags stay false for writes that change nothing.
bool CDutyLogic::Store(CWeek week, std::uint16_t key) {
  if (!Editable(week))
    return false;
  WeekRecord record = Week(week);
  if (WeekDuties::Holder(record, duty) == key)
    return false;
  WeekDuties::SetHolder(record, duty, key);
  return doc.StoreWeek(record, week);
}

std::uint16_t CDutyLogic::Holder() const { return WeekDuties::Holder(Week(CurrentWeek()), duty); }

QString CDutyLogic::HolderName(std::uint16_t key) const {
  if (duty == WeekDuty::Host)
    return doc.Hosts().HostNameByKey(key);
  return doc.Speakers().SpeakerNameByKey(key, 0);
}

// The event a row names instead of a holder; empty when the duty takes
// place. The readers' page always names an overseer's visit.
QString CDutyLogic::EventText(const WeekRecord &week) const {
  // An assembly wins over everything; an overseer's visit or another event is named unless the
  // week keeps this duty's holder, but readers always see the visit. E.g. a visit week with the
  // chairman's keep bit shows the chairman, yet the reader's row still shows the visit.
  if (Has(week, WeekFlag::Assembly))
    return LoadText(TextId::Assembly);
  const bool keep = Has(week, WeekDuties::KeepBit(duty));
  if (Has(week, WeekFlag::OverseerVisit) && (!keep || duty == WeekDuty::Reader))
    return LoadText(TextId::OverseerVisit);
  if (Has(week, WeekFlag::OtherEvent) && !keep)
    return LoadText(TextId::SpecialEvent);
  return {};
}

bool CDutyLogic::Unavailable(const WeekRecord &week) const {
  const std::uint16_t key = WeekDuties::Holder(week, duty);
  // Key 0 is never unavailable, and the hospitality page, having no marks, never shows this mark.
  return HasMarks() && key && !doc.IsAvailable(key, week.Week());
}

// A nonzero result is the document's assignment code for the holder in that week;
// ControlsOfCurrent picks its text from Duty::TextBase plus the code.
int CDutyLogic::Conflict(const WeekRecord &week) const {
  if (!HasMarks())
    return Duty::None;
  return doc.AssignmentOf(WeekDuties::Holder(week, duty), week.Week(),
                          WeekDuties::AssignmentRole(duty));
}

// Row 0 is chosen when every week is settled.
int CDutyLogic::FirstNeedingRow() const {
  for (int row = 0; row < Rows; ++row)
    if (!WeekDuties::Settled(Week(WeekOfRow(row)), duty))
      return row;
  return 0;
}

bool CDutyLogic::Rebuild() {
  // Rows never start before the table's first week.
  start = std::max(planning.Week(), doc.Weeks().FirstWeek());
  unavailableSeen = conflictSeen = false;
  for (int row = 0; row < Rows; ++row) {
    const WeekRecord week = Week(WeekOfRow(row));
    // Weeks that name an event are left out of both flags, so a holder kept behind an event raises
    // no mark.
    if (!EventText(week).isEmpty())
      continue;
    unavailableSeen |= Unavailable(week);
    conflictSeen |= Conflict(week) != Duty::None;
  }
  selected = FirstNeedingRow();
  // previousConflictSeen starts false, so the first build returns true when any conflict is seen.
  const bool changed = conflictSeen != previousConflictSeen;
  previousConflictSeen = conflictSeen;
  return changed;
}

QString CDutyLogic::RowText(int row) const {
  if (row < 0 || row >= Rows)
    return {};
  const WeekRecord week = Week(WeekOfRow(row));
  QString text =
      doc.WeekDateText(week.Week(), DateFormat::ShortMonthDayYear) + QStringLiteral("\t  ");
  const QString event = EventText(week);
  if (!event.isEmpty())
    return text + event;
  // An unavailable holder gets "* " and takes precedence over a conflict's "# ".
  if (Unavailable(week))
    text += QStringLiteral("* ");
  else if (Conflict(week))
    text += QStringLiteral("# ");
  return text + HolderName(WeekDuties::Holder(week, duty));
}

// The selection always moves; holders are exchanged only in swap mode, when the new week has a
// holder, differs from the source and both weeks are editable. Otherwise swapSource stays set.
bool CDutyLogic::SelectRow(int row) {
  if (row < 0 || row >= Rows)
    return false;
  selected = row;
  const CWeek target = CurrentWeek();
  const std::uint16_t holder = Holder();
  if (!SwapMode() || !holder || target == swapSource)
    return false;
  const CWeek source = swapSource;
  if (!Editable(source) || !Editable(target))
    return false;
  swapSource = {};
  // The source's holder is read before the first Store overwrites it; the source then takes the
  // target's holder and the target takes the source's.
  const std::uint16_t sourceHolder = WeekDuties::Holder(Week(source), duty);
  Store(source, holder);
  Store(target, sourceHolder);
  return true;
}

bool CDutyLogic::ChoiceOffered() const {
  const WeekRecord week = Week(CurrentWeek());
  return Editable(week.Week()) && EventText(week).isEmpty();
}

// Scans from the week after the current one up to start + Rows and returns the week before the
// first one without a holder: with holders on W, W+1, W+2 and none on W+3, the run ends at W+2.
CWeek CDutyLogic::RunEnd() const {
  const CWeek from = CurrentWeek();
  const CWeek last = start + Rows;
  for (CWeek week = from + 1; week <= last; ++week)
    if (!WeekDuties::Holder(Week(week), duty))
      return week - 1;
  // No gap in reach: only the current week is cleared.
  return from;
}

// Walks back from the week before the current one to start - 1 and returns the week after the
// latest settled one: with W-1 unsettled and W-2 settled, the fill starts at W-1; with none
// settled it starts at start.
CWeek CDutyLogic::FillStart() const {
  const CWeek current = CurrentWeek();
  for (CWeek week = current - 1; week >= start - 1; --week)
    if (WeekDuties::Settled(Week(week), duty))
      return week + 1;
  return start;
}

std::uint16_t CDutyLogic::AutoChoice(CWeek week) const {
  // The rotation is built from the document on each call, so it sees every week stored before it.
  const CDutyRotation rotation(doc);
  return duty == WeekDuty::Host ? rotation.AutoChooseHost(week)
                                : rotation.AutoChooseBrother(week, duty);
}

bool CDutyLogic::AutoOrClear() {
  if (!ChoiceOffered())
    return false;
  const CWeek current = CurrentWeek();
  bool changed = false;
  if (Holder()) {
    // Clearing goes from the run's end back to the week after the current one, then clears the
    // current week.
    for (CWeek week = RunEnd(); week > current; --week)
      changed |= Store(week, 0);
    changed |= Store(current, 0);
    return changed;
  }
  // Each choice is in the table before the next week is chosen, so the
  // rotation goes on through the fill.
  for (CWeek week = FillStart(); week <= current; ++week)
    if (!WeekDuties::Settled(Week(week), duty))
      changed |= Store(week, AutoChoice(week));
  return changed;
}

int CDutyLogic::ClearCount() const {
  if (!ChoiceOffered() || !Holder())
    return 0;
  int count = 0;
  // Only editable weeks with a holder count, so the count can be smaller than the span of the run.
  for (CWeek week = CurrentWeek(); week <= RunEnd(); ++week)
    count += Editable(week) && WeekDuties::Holder(Week(week), duty) != 0;
  return count;
}

QString CDutyLogic::ClearQuestion() const {
  QString what;
  switch (duty) {
  case WeekDuty::Chairman:
    what = QStringLiteral("başkanlık edeni");
    break;
  case WeekDuty::Host:
    what = QStringLiteral("kalacak yeri");
    break;
  case WeekDuty::Reader:
    what = QStringLiteral("okuyucusu");
    break;
  }
  QString range = doc.WeekDateText(CurrentWeek(), DateFormat::ShortMonthDay);
  if (RunEnd() > CurrentWeek())
    range += QStringLiteral(" - ") + doc.WeekDateText(RunEnd(), DateFormat::ShortMonthDay);
  // The single-argument arg fills %1 with the count; the two-argument arg then fills %2 and %3;
  // the range shows one date when the run is only the current week.
  return QStringLiteral("%1 haftanın %2 kaldırılacak (%3).\n\nDevam edilsin mi?")
      .arg(ClearCount())
      .arg(what, range);
}

bool CDutyLogic::ToggleSwap() {
  if (!HasMarks())
    return false;
  // A second press cancels swap mode; starting it needs a holder in an editable current week,
  // which becomes the source.
  if (SwapMode()) {
    swapSource = {};
    return true;
  }
  if (!Holder() || !Editable(CurrentWeek()))
    return false;
  swapSource = CurrentWeek();
  return true;
}

bool CDutyLogic::ApplyChoice(std::uint16_t key) {
  // Key 0, which RunChooser gives for a cancelled chooser, is refused.
  if (!key || !ChoiceOffered())
    return false;
  return Store(CurrentWeek(), key);
}

CDutyLogic::Controls CDutyLogic::ControlsOfCurrent() const {
  const WeekRecord week = Week(CurrentWeek());
  const std::uint16_t holder = WeekDuties::Holder(week, duty);
  const QString name = HolderName(holder);
  Controls c;
  const QString date = doc.WeekDateText(week.Week(), DateFormat::ShortMonthDay);
  // With a holder, the button offers to clear from the current week to RunEnd; without one, to
  // fill from FillStart up to the current week.
  if (holder) {
    c.autoText = LoadText(TextId::Clear) + date;
    const CWeek end = RunEnd();
    if (end > week.Week())
      c.autoText += QStringLiteral(" - ") + doc.WeekDateText(end, DateFormat::ShortMonthDay);
  } else {
    c.autoText = LoadText(TextId::AutoSelect);
    const CWeek first = FillStart();
    if (first < week.Week())
      c.autoText += doc.WeekDateText(first, DateFormat::ShortMonthDay) + QStringLiteral(" - ");
    c.autoText += date;
  }
  c.choiceShown = !SwapMode() && ChoiceOffered();
  if (HasMarks()) {
    c.swapShown = SwapMode() || (holder && ChoiceOffered());
    c.swapText =
        SwapMode() ? LoadText(TextId::CancelChange) : LoadText(TextId::ChangeNamed).arg(name);
    if (SwapMode())
      c.swapPrompt = LoadText(duty == WeekDuty::Chairman ? TextId::PromptSwapChairman
                                                         : TextId::PromptSwapReader)
                         .arg(HolderName(WeekDuties::Holder(Week(swapSource), duty)));
    c.unavailableShown = unavailableSeen;
    c.unavailableText = LoadText(duty == WeekDuty::Chairman ? TextId::AssignedChairmanUnavailable
                                                            : TextId::AssignedReaderUnavailable);
    // The general unavailable text is replaced by one naming the holder and the week, with each
    // '*' turned into '-'.
    if (Unavailable(week))
      c.unavailableText = QString(name + u' ' +
                                  LoadText(TextId::NotAvailableOnWeek)
                                      .arg(doc.WeekDateText(week.Week(), DateFormat::MonthDayYear)))
                              .replace(u'*', u'-');
    c.conflictShown = conflictSeen;
    c.conflictText = LoadText(TextId::ProgrammeConflict);
    // Detail is added only when this week itself has a conflict: date, holder, the conflict's text
    // and the duty.
    if (const int k = Conflict(week); conflictSeen && k)
      c.conflictText += QStringLiteral("  ") +
                        doc.WeekDateText(week.Week(), DateFormat::ShortMonthDay) + u'\n' + name +
                        u'\n' + LoadText(Duty::TextBase + k) + QStringLiteral(" - ") +
                        LoadText(duty == WeekDuty::Chairman ? TextId::Chairman : TextId::Reader);
  }
  return c;
}
