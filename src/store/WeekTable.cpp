/*
 * Keeps the programme as a fixed window of 1000 week records and keeps the week index in step with
 * it. Loading blanks the window, fills it from history.dat, then rebuilds the index once;
 * StoreWeek, the cancellations and the key-clearing methods change slots through Put so the index
 * sees each change. MarkEvent and UnmarkEvent change only flags and write the slot directly.
 * Saving writes only slots marked in use.
 */
#include "store/WeekTable.h"

#include "store/BitHelpers.h"
#include "store/DataDirectory.h"
#include "store/DataFiles.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

// The default window starts at week 1, so a table answers questions before any load.
CWeekTable::CWeekTable() { ClearWindow(CWeek::OfNumber(1)); }

void CWeekTable::ClearWindow(CWeek from) {
  // BlankWindow leaves the index alone; this rebuild is what makes index and window match again.
  BlankWindow(from);
  index.Rebuild(window);
}

void CWeekTable::BlankWindow(CWeek from) {
  first = from;
  window.assign(WindowWeeks, WeekRecord{});
  for (int s = 0; s < WindowWeeks; ++s)
    window[s].week = WeekOfSlot(s).Stored();
}

void CWeekTable::Put(WeekRecord &slot, const WeekRecord &record) {
  // The slot's position in window is its slot number, so slot must be an element of window; the
  // index is handed both records while the slot still holds the old one.
  index.Update(int(&slot - window.data()), slot, record);
  slot = record;
}

void CWeekTable::LoadWeeks(const DataDirectory &files, CWeek from) {
  // Weeks absent from the file stay blank; one rebuild after reading replaces an index update per
  // record.
  BlankWindow(from);
  ReadWeekFile(files);
  index.Rebuild(window);
}

// The file is meant to be in week order; a cursor walks the window with
// it, so a record behind the cursor (out of order or before the window) or
// past the window is skipped, and of two records of one week the later wins.
void CWeekTable::ReadWeekFile(const DataDirectory &files) {
  QFile file(files.DataFilePath(DataFile::Weeks));
  // A missing file, or one that cannot be opened, leaves the blank window as loaded.
  if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
    return;
  // The cursor is the next slot a record may fill.
  int cursor = 0;
  WeekRecord record;
  // A short last read ends the loop, so a trailing partial record is dropped.
  while (file.read(reinterpret_cast<char *>(&record), sizeof record) == sizeof record) {
    // Example with the window from week 100: records 105, 103, 105, 1200. 105 moves the cursor
    // from 0 to 5 and is stored; 103 (slot 3) is behind it and skipped; the second 105 overwrites;
    // 1200 (slot 1100) clamps the cursor to 999 and is skipped, as is any later record below slot
    // 999.
    const int slot = SlotOf(CWeek::OfNumber(record.week));
    if (cursor < slot)
      cursor = std::min(slot, WindowWeeks - 1);
    if (cursor == slot)
      window[std::size_t(slot)] = record;
  }
}

bool CWeekTable::SaveWeeks(DataDirectory &files) const {
  QByteArray bytes;
  // Slots without the in-use bit are left out, so a week stored back to blank drops out of the
  // file on the next save.
  for (const WeekRecord &slot : window)
    if (TestFlag(slot.flags, WeekFlag::InUse))
      bytes.append(reinterpret_cast<const char *>(&slot), sizeof slot);
  return files.SaveWhole(DataFile::Weeks, bytes);
}

bool CWeekTable::InWindow(CWeek week) const { return week >= first && week <= LastWeek(); }

WeekRecord *CWeekTable::Slot(CWeek week) {
  return InWindow(week) ? &window[std::size_t(SlotOf(week))] : nullptr;
}

WeekRecord CWeekTable::GetWeek(CWeek week) const {
  // Outside the window the blank record has week 0, not the week asked for.
  return InWindow(week) ? At(week) : WeekRecord{};
}

bool CWeekTable::IsBlank(const WeekRecord &record) {
  WeekRecord blank;
  // Copying the week number makes the comparison ignore it; any other nonzero field, flags and
  // reserved included, makes the record non-blank.
  blank.week = record.week;
  return std::memcmp(&blank, &record, sizeof record) == 0;
}

bool CWeekTable::StoreWeek(WeekRecord record, CWeek week) {
  WeekRecord *slot = Slot(week);
  if (!slot)
    return false;
  // The record is always filed under the slot's own week number, whatever the caller put there.
  record.week = slot->week;
  SetFlag(record.flags, WeekFlag::InUse, !IsBlank(record));
  Put(*slot, record);
  return true;
}

int CWeekTable::AssignmentOf(std::uint16_t key, CWeek of, int skip) const {
  if (key == 0)
    return Duty::None;
  const WeekRecord week = GetWeek(of);
  // The order of the checks decides which duty is reported for a brother with several: outgoing,
  // then local speaker, chairman, reader. The host key is not checked, and key 0 returns early
  // because empty fields hold 0.
  if (skip != Duty::OutgoingSpeaker &&
      std::ranges::find(week.outSpeakerKeys, key) != std::end(week.outSpeakerKeys))
    return Duty::OutgoingSpeaker;
  if (skip != Duty::LocalSpeaker && week.speakerKey == key)
    return Duty::LocalSpeaker;
  if (skip != Duty::Chairman && week.chairmanKey == key)
    return Duty::Chairman;
  if (skip != Duty::Reader && week.readerKey == key)
    return Duty::Reader;
  return Duty::None;
}

int CWeekTable::CountDutiesAhead(std::uint16_t key, CWeek from) const {
  int count = 0;
  // Example: from week 10 counts weeks 10 to 64; a week counts once however many duties it holds,
  // and weeks past the window add nothing since GetWeek gives a blank record.
  for (CWeek week = from; week < from + DutyWeeksAhead; ++week)
    count += AssignmentOf(key, week, Duty::None) != Duty::None;
  return count;
}

bool CWeekTable::EventCancellations(CWeek of, std::uint16_t &flags) const {
  const WeekRecord week = GetWeek(of);
  // The local talk is cancelled for any event kind (bits 1-3) and no keep bit protects it;
  // chairman, host and reader go unless the matching keep bit is set. Bits already in flags stay,
  // so the result can be true from the caller's own bits.
  if ((week.speakerKey || week.talkNumber || week.speakerCongregationKey) &&
      (flags & WeekFlag::EventKindBits))
    SetFlag(flags, WeekFlag::CancelLocalTalk, true);
  if (week.chairmanKey && !TestFlag(flags, WeekFlag::KeepChairman))
    SetFlag(flags, WeekFlag::CancelChairman, true);
  if (week.hostKey && !TestFlag(flags, WeekFlag::KeepHost))
    SetFlag(flags, WeekFlag::CancelHost, true);
  if (week.readerKey && !TestFlag(flags, WeekFlag::KeepReader))
    SetFlag(flags, WeekFlag::CancelReader, true);
  return (flags & WeekFlag::CancelBits) != 0;
}

void CWeekTable::ApplyCancellations(CWeek of, std::uint16_t flags) {
  WeekRecord *slot = Slot(of);
  if (!slot || !(flags & WeekFlag::CancelBits))
    return;
  WeekRecord week = *slot;
  // Keep bits are tested again here, so a cancellation bit alongside a keep bit leaves that duty
  // in place.
  if (TestFlag(flags, WeekFlag::CancelLocalTalk))
    week.speakerKey = week.talkNumber = week.speakerCongregationKey = 0;
  if (TestFlag(flags, WeekFlag::CancelChairman) && !TestFlag(flags, WeekFlag::KeepChairman))
    week.chairmanKey = 0;
  if (TestFlag(flags, WeekFlag::CancelHost) && !TestFlag(flags, WeekFlag::KeepHost))
    week.hostKey = 0;
  if (TestFlag(flags, WeekFlag::CancelReader) && !TestFlag(flags, WeekFlag::KeepReader))
    week.readerKey = 0;
  Put(*slot, week);
}

bool CWeekTable::MarkEvent(CWeek of, std::uint16_t eventFlags) {
  WeekRecord *week = Slot(of);
  if (!week)
    return false;
  // All flags are replaced: old event bits go, only bits 1-6 of eventFlags and InUse remain, and
  // any cancellation bits passed in are dropped.
  week->flags = std::uint16_t((eventFlags & WeekFlag::EventBits) | 1u << WeekFlag::InUse);
  return true;
}

bool CWeekTable::UnmarkEvent(CWeek of) {
  WeekRecord *week = Slot(of);
  if (!week)
    return false;
  // InUse is kept as it was, so the week is still saved even if it now holds nothing else.
  week->flags &= std::uint16_t(1u << WeekFlag::InUse);
  return true;
}

namespace {

// Clears field when it holds key; true when it did.
bool ClearKey(std::uint16_t &field, std::uint16_t key) {
  if (field != key)
    return false;
  field = 0;
  return true;
}

// Removes the brother's outgoing assignments whole and moves the other
// used window up, as removing one on the outgoing page does.
bool RemoveOutgoing(WeekRecord &week, std::uint16_t key) {
  // A brother not among the outgoing keys leaves the arrays untouched.
  if (std::ranges::find(week.outSpeakerKeys, key) == std::end(week.outSpeakerKeys))
    return false;
  int kept = 0;
  // Compacts in place; kept never passes j, so no entry is overwritten before it is read. Example:
  // keys 4,7,0,4,9,0 without 4 become 7,9,0,0,0,0, congregations and talks moving with them; gaps
  // in the middle close too.
  for (int j = 0; j < 6; ++j) {
    if (week.outSpeakerKeys[j] == 0 || week.outSpeakerKeys[j] == key)
      continue;
    week.outSpeakerKeys[kept] = week.outSpeakerKeys[j];
    week.outCongregationKeys[kept] = week.outCongregationKeys[j];
    week.outTalkNumbers[kept] = week.outTalkNumbers[j];
    ++kept;
  }
  for (int j = kept; j < 6; ++j)
    week.outSpeakerKeys[j] = week.outCongregationKeys[j] = week.outTalkNumbers[j] = 0;
  return true;
}

} // namespace

int CWeekTable::ClearSpeakerKey(std::uint16_t key) {
  if (key == 0)
    return 0;
  int changed = 0;
  for (WeekRecord &slot : window) {
    WeekRecord week = slot;
    // Every field is tested even after a match, so a brother in several roles leaves all of them
    // and the week counts once; host keys are left to ClearHostKey.
    bool any = ClearKey(week.speakerKey, key);
    any |= ClearKey(week.chairmanKey, key);
    any |= ClearKey(week.readerKey, key);
    any |= RemoveOutgoing(week, key);
    if (any)
      Put(slot, week);
    changed += any;
  }
  return changed;
}

int CWeekTable::ClearCongregationKey(std::uint16_t key) {
  if (key == 0)
    return 0;
  int changed = 0;
  for (WeekRecord &slot : window) {
    WeekRecord week = slot;
    // Only the congregation fields are cleared; the outgoing speaker and talk at that position
    // stay.
    bool any = ClearKey(week.speakerCongregationKey, key);
    for (std::uint16_t &congregation : week.outCongregationKeys)
      any |= ClearKey(congregation, key);
    if (any)
      Put(slot, week);
    changed += any;
  }
  return changed;
}

int CWeekTable::ClearHostKey(std::uint16_t key) {
  if (key == 0)
    return 0;
  int changed = 0;
  for (WeekRecord &slot : window) {
    WeekRecord week = slot;
    if (!ClearKey(week.hostKey, key))
      continue;
    Put(slot, week);
    ++changed;
  }
  return changed;
}

int CWeekTable::SetSpeakerCongregation(std::uint16_t speakerKey, std::uint16_t congregationKey) {
  if (speakerKey == 0)
    return 0;
  int changed = 0;
  for (WeekRecord &slot : window) {
    // Weeks already holding that congregation are neither rewritten nor counted; a congregationKey
    // of 0 clears the field.
    if (slot.speakerKey != speakerKey || slot.speakerCongregationKey == congregationKey)
      continue;
    WeekRecord week = slot;
    week.speakerCongregationKey = congregationKey;
    Put(slot, week);
    ++changed;
  }
  return changed;
}
