#pragma once

#include "store/BrotherFields.h"
#include "store/CongregationFields.h"
#include "store/TalkSet.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>

static_assert(std::endian::native == std::endian::little, "package records are little-endian");

// A congregation package (.c1d) is a run of 384-byte records: record 0
// describes the congregation, every further record one of its brothers.
// Texts are NUL-terminated code-page text inside their fields; everything
// else is zero.
namespace PackageFormat {
constexpr std::size_t RecordSize = 384;
// The most records a package may hold: the congregation and as many
// brothers as speakers.dat has keys.
constexpr std::size_t MaxRecords = 65536;
constexpr std::size_t MaxBytes = RecordSize * MaxRecords;
constexpr int WeekSlots = 10;

// Bits of a brother's role byte above his duty roles.
constexpr std::uint8_t EldersCoordinator = 1 << 5;
constexpr std::uint8_t TalkCoordinator = 1 << 6;
constexpr std::uint8_t Secretary = 1 << 7;
} // namespace PackageFormat

struct PackageCongregationRecord {
  char name[50];
  char zero1[20];
  char hallAddress1[41];
  char hallAddress2[41];
  char phone1[16];
  char phone2[16];
  char zero2[130];
  char meetingTimeOdd[10];
  char meetingTimeEven[10];
  char circuitName[50];
};

static_assert(sizeof(PackageCongregationRecord) == PackageFormat::RecordSize);
static_assert(offsetof(PackageCongregationRecord, hallAddress1) == 70);
static_assert(offsetof(PackageCongregationRecord, hallAddress2) == 111);
static_assert(offsetof(PackageCongregationRecord, phone1) == 152);
static_assert(offsetof(PackageCongregationRecord, phone2) == 168);
static_assert(offsetof(PackageCongregationRecord, meetingTimeOdd) == 314);
static_assert(offsetof(PackageCongregationRecord, meetingTimeEven) == 324);
static_assert(offsetof(PackageCongregationRecord, circuitName) == 334);

// Where a package record keeps one of a record's texts, and the name a
// message about a damaged package gives the field.
template <class Field, class Record> struct PackageTextField {
  Field field;
  RecordTextMember<Record> member;
  const char *name;
};

// The package carries every text of the store's table, each in a field that
// holds all the stored one can.
template <class Field, class Record, std::size_t N, class Info, std::size_t M>
constexpr bool CarriesEveryText(const PackageTextField<Field, Record> (&texts)[N],
                                const Info (&)[M]) {
  for (const PackageTextField<Field, Record> &text : texts)
    if (text.member.width <= FieldInfo(text.field).Capacity())
      return false;
  return N == M;
}

// Record 0's texts. The circuit's name is no text of the congregation
// record and is read and written on its own.
using PackageCongregationText = PackageTextField<CongregationField, PackageCongregationRecord>;

inline constexpr PackageCongregationText PackageCongregationTexts[] = {
    {CongregationField::Name, TextMember<&PackageCongregationRecord::name>, "cemaat adı"},
    {CongregationField::HallAddress1, TextMember<&PackageCongregationRecord::hallAddress1>,
     "salon adresi 1"},
    {CongregationField::HallAddress2, TextMember<&PackageCongregationRecord::hallAddress2>,
     "salon adresi 2"},
    {CongregationField::Phone1, TextMember<&PackageCongregationRecord::phone1>, "telefon 1"},
    {CongregationField::Phone2, TextMember<&PackageCongregationRecord::phone2>, "telefon 2"},
    {CongregationField::MeetingTimeOdd, TextMember<&PackageCongregationRecord::meetingTimeOdd>,
     "tek dönem ibadet saati"},
    {CongregationField::MeetingTimeEven, TextMember<&PackageCongregationRecord::meetingTimeEven>,
     "çift dönem ibadet saati"},
};

static_assert(CarriesEveryText(PackageCongregationTexts, CongregationFieldTable));

struct PackageBrotherRecord {
  char firstName[50];
  char lastName[20];
  char address1[41];
  char address2[41];
  char phone1[16];
  char phone2[16];
  char phone3[16];
  char email[48];
  TalkSet talks;
  char zero1[32];
  std::uint8_t status;
  std::uint8_t roles; // bits 0-4 duty roles, 5-7 PackageFormat's offices
  char zero2[50];
  std::uint16_t unavailableWeeks[PackageFormat::WeekSlots]; // 0 = none
};

static_assert(sizeof(PackageBrotherRecord) == PackageFormat::RecordSize);
static_assert(offsetof(PackageBrotherRecord, lastName) == 50);
static_assert(offsetof(PackageBrotherRecord, address1) == 70);
static_assert(offsetof(PackageBrotherRecord, address2) == 111);
static_assert(offsetof(PackageBrotherRecord, phone1) == 152);
static_assert(offsetof(PackageBrotherRecord, phone2) == 168);
static_assert(offsetof(PackageBrotherRecord, phone3) == 184);
static_assert(offsetof(PackageBrotherRecord, email) == 200);
static_assert(offsetof(PackageBrotherRecord, talks) == 248);
static_assert(offsetof(PackageBrotherRecord, status) == 312);
static_assert(offsetof(PackageBrotherRecord, roles) == 313);
static_assert(offsetof(PackageBrotherRecord, unavailableWeeks) == 364);

using PackageBrotherText = PackageTextField<BrotherField, PackageBrotherRecord>;

inline constexpr PackageBrotherText PackageBrotherTexts[] = {
    {BrotherField::FirstName, TextMember<&PackageBrotherRecord::firstName>, "adı"},
    {BrotherField::LastName, TextMember<&PackageBrotherRecord::lastName>, "soyadı"},
    {BrotherField::Address1, TextMember<&PackageBrotherRecord::address1>, "adres 1"},
    {BrotherField::Address2, TextMember<&PackageBrotherRecord::address2>, "adres 2"},
    {BrotherField::Phone1, TextMember<&PackageBrotherRecord::phone1>, "telefon 1"},
    {BrotherField::Phone2, TextMember<&PackageBrotherRecord::phone2>, "telefon 2"},
    {BrotherField::Phone3, TextMember<&PackageBrotherRecord::phone3>, "telefon 3"},
    {BrotherField::Email, TextMember<&PackageBrotherRecord::email>, "e-posta"},
};

static_assert(CarriesEveryText(PackageBrotherTexts, BrotherFieldTable));
