#pragma once

#include "store/ExtraFile.h"
#include "store/RecordTextMember.h"
#include "store/SpeakerRecords.h"

#include <QString>

#include <cstddef>
#include <iterator>

// The texts of a brother that are typed in his editor and carried by the
// spreadsheets and the packages; the table below lists them in this order.
// His note is the coordinator's own: no spreadsheet or package carries it.
enum class BrotherField {
  FirstName,
  LastName,
  Address1,
  Address2,
  Phone1,
  Phone2,
  Phone3,
  Email,
};

// Those texts away from the records: as typed, as read from a file.
struct BrotherTexts {
  QString firstName;
  QString lastName;
  QString address1;
  QString address2;
  QString phone1;
  QString phone2;
  QString phone3;
  QString email;

  // First name, a space and surname: how brothers are matched by name.
  QString Name() const { return firstName + u' ' + lastName; }
};

// One text of a brother and what every place that carries it needs. It is
// kept in his record or in his extra record: the other member is empty.
struct BrotherFieldInfo {
  BrotherField field;
  QString BrotherTexts::*text;
  RecordTextMember<SpeakerRecord> inRecord;
  RecordTextMember<SpeakerExtraRecord> inExtra;
  RecordText::Room room;
  // The most characters a save keeps of a typed text and a package carries.
  int maxLength;
  const char *csvHeader; // the column of the brothers file (UTF-8)

  constexpr bool InExtra() const { return inExtra.width != 0; }
  constexpr std::size_t Width() const { return InExtra() ? inExtra.width : inRecord.width; }
  // The most characters the stored field holds.
  constexpr std::size_t Capacity() const {
    return room == RecordText::Room::FullWidth ? Width() : Width() - 1;
  }
  const char *In(const SpeakerRecord &rec, const SpeakerExtraRecord &extra) const {
    return InExtra() ? inExtra.In(extra) : inRecord.In(rec);
  }
  QString Read(const SpeakerRecord &rec, const SpeakerExtraRecord &extra) const {
    return RecordText::Read(In(rec, extra), Width());
  }
  bool Fits(const QString &text) const { return RecordText::Fits(text, Width(), room); }
  // False, leaving the field as it was, when the text does not fit.
  bool Write(SpeakerRecord &rec, SpeakerExtraRecord &extra, const QString &text) const {
    return InExtra() ? inExtra.Write(extra, text, room) : inRecord.Write(rec, text, room);
  }
};

// The side a text is not kept on.
inline constexpr RecordTextMember<SpeakerRecord> NotInRecord{};
inline constexpr RecordTextMember<SpeakerExtraRecord> NotInExtra{};

inline constexpr BrotherFieldInfo BrotherFieldTable[] = {
    {BrotherField::FirstName, &BrotherTexts::firstName, TextMember<&SpeakerRecord::firstName>,
     NotInExtra, RecordText::Room::Terminator, 18, "Ad"},
    {BrotherField::LastName, &BrotherTexts::lastName, TextMember<&SpeakerRecord::lastName>,
     NotInExtra, RecordText::Room::Terminator, 18, "Soyad"},
    // The first address line may fill its field.
    {BrotherField::Address1, &BrotherTexts::address1, TextMember<&SpeakerRecord::address1>,
     NotInExtra, RecordText::Room::FullWidth, 40, "Adres 1"},
    {BrotherField::Address2, &BrotherTexts::address2, TextMember<&SpeakerRecord::address2>,
     NotInExtra, RecordText::Room::Terminator, 39, "Adres 2"},
    {BrotherField::Phone1, &BrotherTexts::phone1, TextMember<&SpeakerRecord::phone1>, NotInExtra,
     RecordText::Room::Terminator, 14, "Telefon 1"},
    {BrotherField::Phone2, &BrotherTexts::phone2, NotInRecord,
     TextMember<&SpeakerExtraRecord::phone2>, RecordText::Room::Terminator, 14, "Telefon 2"},
    {BrotherField::Phone3, &BrotherTexts::phone3, NotInRecord,
     TextMember<&SpeakerExtraRecord::phone3>, RecordText::Room::Terminator, 14, "Telefon 3"},
    {BrotherField::Email, &BrotherTexts::email, NotInRecord, TextMember<&SpeakerExtraRecord::email>,
     RecordText::Room::Terminator, 45, "E-posta"},
};

constexpr const BrotherFieldInfo &FieldInfo(BrotherField field) {
  return BrotherFieldTable[std::size_t(field)];
}

namespace BrotherFieldChecks {

// Each text is kept in one record or the other.
constexpr bool EachInOneRecord() {
  for (const BrotherFieldInfo &info : BrotherFieldTable)
    if ((info.inRecord.width != 0) == (info.inExtra.width != 0))
      return false;
  return true;
}

static_assert(IsSoundFieldTable(BrotherFieldTable) && EachInOneRecord() &&
              std::size(BrotherFieldTable) == std::size_t(BrotherField::Email) + 1);

} // namespace BrotherFieldChecks

// The brother's texts as his records hold them.
BrotherTexts TextsOf(const SpeakerRecord &rec, const SpeakerExtraRecord &extra);
