#pragma once

#include "store/Week.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class CCongregationTable;
class CSpeakerTable;
class CWeekTable;
class DataDirectory;
struct WeekRecord;

// A week whose invited speaker could not come and another brother speaks
// (subst.dat, 16 bytes): what the week held before, so that the invitation
// can be put back and arranged again. history.dat keeps its layout; the week
// record names the substitute.
struct SubstitutionRecord {
  std::uint16_t week = 0;          // WeekNumber
  std::uint16_t substituteKey = 0; // the week's speaker while the substitution lasts
  std::uint16_t invitedSpeakerKey = 0;
  std::uint16_t invitedCongregationKey = 0;
  std::uint16_t talkNumber = 0;
  std::uint16_t requestedWeek = 0;
  std::uint16_t confirmedWeek = 0;
  std::uint16_t reminderWeek = 0;

  CWeek Week() const { return CWeek::OfNumber(week); }
};

static_assert(sizeof(SubstitutionRecord) == 16);
static_assert(offsetof(SubstitutionRecord, substituteKey) == 2);
static_assert(offsetof(SubstitutionRecord, invitedSpeakerKey) == 4);
static_assert(offsetof(SubstitutionRecord, invitedCongregationKey) == 6);
static_assert(offsetof(SubstitutionRecord, talkNumber) == 8);
static_assert(offsetof(SubstitutionRecord, requestedWeek) == 10);
static_assert(offsetof(SubstitutionRecord, reminderWeek) == 14);

// The file begins with this (16 bytes), then count records in week order.
struct SubstitutionFileHeader {
  char magic[4] = {'Q', 'S', 'U', 'B'};
  std::uint16_t version = 1;
  std::uint16_t recordSize = sizeof(SubstitutionRecord);
  std::uint32_t count = 0;
  std::uint32_t reserved = 0;
};

static_assert(sizeof(SubstitutionFileHeader) == 16);
static_assert(offsetof(SubstitutionFileHeader, version) == 4);
static_assert(offsetof(SubstitutionFileHeader, recordSize) == 6);
static_assert(offsetof(SubstitutionFileHeader, count) == 8);

// The substitutions of the week window, one slot per week. A substitution
// lasts while its week names the substitute: any writer that gives the week
// another speaker (an editor, an event, a cascade, another installation
// working on history.dat) ends it, and it is dropped at the next save or
// load. Loaded, saved and reloaded with the weeks.
class CSubstitutionTable {
public:
  static constexpr std::uint16_t LayoutVersion = 1;
  // One record per week of the window at most.
  static constexpr std::size_t MaxRecords = 1000;

  // Keeps the records of window weeks that still name their substitute
  // and whose invited brother exists; an unknown invited congregation
  // becomes 0. A missing file is an empty table; a file that cannot be
  // read, is cut short or has another layout is reported and left as it
  // is: the table stays empty and Damaged() refuses new substitutions.
  void Load(DataDirectory &files, const CWeekTable &weeks, const CSpeakerTable &speakers,
            const CCongregationTable &congregations);
  // The live records as the whole file, header first; no file is made
  // while there is nothing to keep. False (reported) when the write
  // failed; the file is then as it was.
  bool Save(DataDirectory &files, const CWeekTable &weeks);
  // Puts back what the file held before the last Save (after a failed
  // save of the weeks, so that the two files still agree).
  bool RestoreFile(DataDirectory &files);

  bool Damaged() const { return damaged; }
  QString DamagedMessage(const DataDirectory &files) const;

  // The live substitution of the week; nullptr when none.
  const SubstitutionRecord *OfWeek(const CWeekTable &weeks, CWeek week) const;
  // Live records in week order.
  std::vector<SubstitutionRecord> Records(const CWeekTable &weeks) const;

  // Remembers the week's invitation; false outside the window.
  bool Put(const CWeekTable &weeks, const SubstitutionRecord &record);
  // Forgets the week's substitution; false when it had none.
  bool Remove(const CWeekTable &weeks, CWeek week);
  // Keys given out again name nothing old: a deleted invited brother takes
  // his invitations with him, a deleted congregation leaves them without
  // one. The number of records changed.
  int ClearSpeakerKey(std::uint16_t speakerKey);
  int ClearCongregationKey(std::uint16_t congregationKey);

  // The bytes Save would write.
  QByteArray FileBytes(const CWeekTable &weeks) const;

private:
  bool Live(const CWeekTable &weeks, std::size_t slot) const;
  int SlotOf(const CWeekTable &weeks, CWeek week) const;

  std::vector<SubstitutionRecord> bySlot; // week 0: none
  bool damaged = false;
  // What the file held after the last load or save; nullopt: no file.
  std::optional<QByteArray> onDisk;
  std::optional<QByteArray> beforeSave;
};
