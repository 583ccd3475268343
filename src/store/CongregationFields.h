#pragma once

#include "store/CongregationRecords.h"
#include "store/RecordTextMember.h"

#include <QString>

#include <cstddef>
#include <iterator>

// The texts of a congregation that are typed in its editor and carried by
// the spreadsheets and the packages; the table below lists them in this
// order. The map file is chosen, not typed, and no spreadsheet or package
// carries it.
enum class CongregationField {
  Name,
  HallAddress1,
  HallAddress2,
  Phone1,
  Phone2,
  MeetingTimeOdd,
  MeetingTimeEven,
};

// Those texts away from the record: as typed, as read from a file.
struct CongregationTexts {
  QString name;
  QString hallAddress1;
  QString hallAddress2;
  QString phone1;
  QString phone2;
  QString meetingTimeOdd;
  QString meetingTimeEven;
};

// One text of a congregation and what every place that carries it needs.
struct CongregationFieldInfo {
  CongregationField field;
  QString CongregationTexts::*text;
  RecordTextMember<CongregationRecord> stored;
  // The most characters a save keeps of a typed text and a package carries.
  // The editor's field takes all the stored field holds, which for the name
  // and the telephones is a character more: it is dropped on saving.
  int maxLength;
  const char *csvHeader; // the column of the congregations file (UTF-8)
  const char *jsonKey;   // the companion's dump

  // The most characters the stored field holds.
  constexpr std::size_t Capacity() const { return stored.width - 1; }
};

inline constexpr CongregationFieldInfo CongregationFieldTable[] = {
    {CongregationField::Name, &CongregationTexts::name, TextMember<&CongregationRecord::name>, 48,
     "Cemaat", "name"},
    {CongregationField::HallAddress1, &CongregationTexts::hallAddress1,
     TextMember<&CongregationRecord::hallAddress1>, 40, "Salon Adresi 1", "hallAddress1"},
    {CongregationField::HallAddress2, &CongregationTexts::hallAddress2,
     TextMember<&CongregationRecord::hallAddress2>, 40, "Salon Adresi 2", "hallAddress2"},
    {CongregationField::Phone1, &CongregationTexts::phone1, TextMember<&CongregationRecord::phone1>,
     14, "Telefon 1", "phone1"},
    {CongregationField::Phone2, &CongregationTexts::phone2, TextMember<&CongregationRecord::phone2>,
     14, "Telefon 2", "phone2"},
    {CongregationField::MeetingTimeOdd, &CongregationTexts::meetingTimeOdd,
     TextMember<&CongregationRecord::meetingTimeOdd>, 9, "Tek Yıllar Saati", "meetingTimeOdd"},
    {CongregationField::MeetingTimeEven, &CongregationTexts::meetingTimeEven,
     TextMember<&CongregationRecord::meetingTimeEven>, 9, "Çift Yıllar Saati", "meetingTimeEven"},
};

constexpr const CongregationFieldInfo &FieldInfo(CongregationField field) {
  return CongregationFieldTable[std::size_t(field)];
}

static_assert(IsSoundFieldTable(CongregationFieldTable) &&
              std::size(CongregationFieldTable) ==
                  std::size_t(CongregationField::MeetingTimeEven) + 1);

// The congregation's texts as the record holds them.
CongregationTexts TextsOf(const CongregationRecord &rec);

// The texts of a congregation for a list of all of them: the name and the
// meeting times as the index keeps them, the rest from the record, which
// comes back zero when it fails its key check.
CongregationTexts TextsOf(const CongregationIndexEntry &entry, const CongregationRecord &rec);
