#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "records are little-endian on disk");

// One congregation in cong.dat. Record n lies at n * 256; record 0 is never
// used; a key of 0 marks a free record, otherwise the key equals the record
// number. Texts are NUL-terminated code-page text inside their fields.
struct CongregationRecord {
  char name[50];
  char hallAddress1[41];
  char hallAddress2[41];
  char phone1[16];
  char phone2[16];
  char meetingTimeOdd[10];
  std::uint16_t key;
  std::uint16_t reserved1;
  std::uint16_t circuitKey;
  std::uint16_t reserved2;
  std::uint16_t eldersCoordinatorKey;
  std::uint16_t secretaryKey;
  std::uint16_t talkCoordinatorKey;
  char meetingTimeEven[10];
  char mapFile[28];
  // 1..6 = Monday..Saturday, 0 (and a stored 7) = Sunday.
  std::uint8_t meetingDayOdd;
  std::uint8_t meetingDayEven;
  char reserved3[28];
};

static_assert(sizeof(CongregationRecord) == 256);
static_assert(offsetof(CongregationRecord, hallAddress1) == 50);
static_assert(offsetof(CongregationRecord, hallAddress2) == 91);
static_assert(offsetof(CongregationRecord, phone1) == 132);
static_assert(offsetof(CongregationRecord, phone2) == 148);
static_assert(offsetof(CongregationRecord, meetingTimeOdd) == 164);
static_assert(offsetof(CongregationRecord, key) == 174);
static_assert(offsetof(CongregationRecord, circuitKey) == 178);
static_assert(offsetof(CongregationRecord, eldersCoordinatorKey) == 182);
static_assert(offsetof(CongregationRecord, secretaryKey) == 184);
static_assert(offsetof(CongregationRecord, talkCoordinatorKey) == 186);
static_assert(offsetof(CongregationRecord, meetingTimeEven) == 188);
static_assert(offsetof(CongregationRecord, mapFile) == 198);
static_assert(offsetof(CongregationRecord, meetingDayOdd) == 226);
static_assert(offsetof(CongregationRecord, meetingDayEven) == 227);
static_assert(offsetof(CongregationRecord, reserved3) == 228);

// What lists and reports need of a congregation, kept in memory sorted by
// name; the full record is read from cong.dat when an editor needs it.
struct CongregationIndexEntry {
  char name[50];
  std::uint16_t key;
  std::uint16_t circuitKey;
  std::uint16_t eldersCoordinatorKey;
  std::uint16_t talkCoordinatorKey;
  std::uint16_t secretaryKey;
  std::uint16_t recordNumber;
  char meetingTimeOdd[10];
  char meetingTimeEven[10];
  std::uint8_t meetingDayOdd;
  std::uint8_t meetingDayEven;
};

static_assert(sizeof(CongregationIndexEntry) == 84);
static_assert(offsetof(CongregationIndexEntry, key) == 50);
static_assert(offsetof(CongregationIndexEntry, circuitKey) == 52);
static_assert(offsetof(CongregationIndexEntry, eldersCoordinatorKey) == 54);
static_assert(offsetof(CongregationIndexEntry, talkCoordinatorKey) == 56);
static_assert(offsetof(CongregationIndexEntry, secretaryKey) == 58);
static_assert(offsetof(CongregationIndexEntry, recordNumber) == 60);
static_assert(offsetof(CongregationIndexEntry, meetingTimeOdd) == 62);
static_assert(offsetof(CongregationIndexEntry, meetingTimeEven) == 72);
static_assert(offsetof(CongregationIndexEntry, meetingDayOdd) == 82);
static_assert(offsetof(CongregationIndexEntry, meetingDayEven) == 83);
