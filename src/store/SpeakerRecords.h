#pragma once

#include "store/DataFiles.h"
#include "store/RecordText.h"
#include "store/TalkSet.h"

#include <QString>

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "records are copied as stored");

// One brother in speakers.dat; his key equals his record number, key 0
// marks a free record. Texts are NUL-padded code-page bytes (a full-width
// address1 has no NUL).
struct SpeakerRecord {
  char firstName[20];
  char lastName[20];
  char address1[40];
  char address2[40];
  char phone1[16];
  TalkSet talks;
  std::uint8_t reserved1[32];
  std::uint8_t status; // bits 0-1: 2 elder, 1 servant; bit 5 suspended
  std::uint8_t localRoles;
  std::uint16_t congregationKey;
  std::uint16_t key;
  std::uint16_t extraRecord; // 1-based record of xtend.dat, 0 = none
  std::uint8_t reserved2[48];
};

static_assert(sizeof(SpeakerRecord) == RecordSize::Speaker);
static_assert(offsetof(SpeakerRecord, lastName) == 20);
static_assert(offsetof(SpeakerRecord, address1) == 40);
static_assert(offsetof(SpeakerRecord, address2) == 80);
static_assert(offsetof(SpeakerRecord, phone1) == 120);
static_assert(offsetof(SpeakerRecord, talks) == 136);
static_assert(offsetof(SpeakerRecord, status) == 200);
static_assert(offsetof(SpeakerRecord, localRoles) == 201);
static_assert(offsetof(SpeakerRecord, congregationKey) == 202);
static_assert(offsetof(SpeakerRecord, key) == 204);
static_assert(offsetof(SpeakerRecord, extraRecord) == 206);
static_assert(offsetof(SpeakerRecord, reserved2) == 208);

// The first address line may fill its field without a NUL (40
// characters); every other text of the record keeps room for one.
inline bool WriteAddress1(SpeakerRecord &rec, const QString &text) {
  return RecordText::Write(rec.address1, text, RecordText::Room::FullWidth);
}

namespace SpeakerFlags {
constexpr std::uint8_t Servant = 1 << 3;
constexpr std::uint8_t Elder = 1 << 4;
constexpr std::uint8_t Suspended = 1 << 5;
constexpr std::uint8_t FromStatus = Servant | Elder | Suspended;
} // namespace SpeakerFlags

// What lists need of a brother, kept in memory for every brother.
struct SpeakerIndexEntry {
  char firstName[20];
  char lastName[20];
  TalkSet talks;
  std::uint16_t key;
  std::uint16_t congregationKey;
  std::uint16_t recordNumber;
  std::uint16_t extraRecord;
  std::uint8_t flags; // SpeakerFlags
  std::uint8_t reserved;
};

static_assert(sizeof(SpeakerIndexEntry) == RecordSize::SpeakerIndex);
static_assert(offsetof(SpeakerIndexEntry, talks) == 40);
static_assert(offsetof(SpeakerIndexEntry, key) == 72);
static_assert(offsetof(SpeakerIndexEntry, congregationKey) == 74);
static_assert(offsetof(SpeakerIndexEntry, recordNumber) == 76);
static_assert(offsetof(SpeakerIndexEntry, extraRecord) == 78);
static_assert(offsetof(SpeakerIndexEntry, flags) == 80);

// Style 0: first name, a space and surname; otherwise surname, a comma, a
// space and first name. The fields are taken as stored, untrimmed.
inline QString SpeakerNameOf(const SpeakerIndexEntry &entry, int style) {
  const QString first = RecordText::Read(entry.firstName);
  const QString last = RecordText::Read(entry.lastName);
  return style == 0 ? first + u' ' + last : last + QStringLiteral(", ") + first;
}

// Duty roles of a brother of our congregation: role value r (1, 2, 4) is
// bit r of the roles word.
namespace LocalRole {
constexpr int Outgoing = 1;
constexpr int Chairman = 2;
constexpr int Reader = 4;
} // namespace LocalRole

struct LocalSpeakerEntry {
  std::uint16_t speakerKey;
  std::uint16_t speakerIndex; // position in the speaker index
  std::uint16_t roles;        // only the low byte is stored
};

static_assert(sizeof(LocalSpeakerEntry) == RecordSize::LocalSpeaker);
static_assert(offsetof(LocalSpeakerEntry, speakerIndex) == 2);
static_assert(offsetof(LocalSpeakerEntry, roles) == 4);
