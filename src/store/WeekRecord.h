#pragma once

#include "store/TextId.h"
#include "store/Week.h"

#include <bit>
#include <cstddef>
#include <cstdint>

// One week's programme as history.dat stores it (64 bytes, little-endian).
struct WeekRecord {
  std::uint16_t week = 0; // WeekNumber
  std::uint16_t speakerKey = 0;
  std::uint16_t talkNumber = 0;
  std::uint16_t speakerCongregationKey = 0;
  std::uint16_t requestedWeek = 0;
  std::uint16_t confirmedWeek = 0;
  std::uint16_t reminderWeek = 0;
  std::uint16_t chairmanKey = 0;
  std::uint16_t readerKey = 0;
  std::uint16_t hostKey = 0;
  std::uint16_t flags = 0;
  std::uint16_t reserved[3] = {};
  std::uint16_t outSpeakerKeys[6] = {};
  std::uint16_t outCongregationKeys[6] = {};
  std::uint16_t outTalkNumbers[6] = {};

  CWeek Week() const { return CWeek::OfNumber(week); }
};

// Records are copied whole between file and memory.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(WeekRecord) == 64);
static_assert(offsetof(WeekRecord, speakerKey) == 2);
static_assert(offsetof(WeekRecord, speakerCongregationKey) == 6);
static_assert(offsetof(WeekRecord, chairmanKey) == 14);
static_assert(offsetof(WeekRecord, hostKey) == 18);
static_assert(offsetof(WeekRecord, flags) == 20);
static_assert(offsetof(WeekRecord, outSpeakerKeys) == 28);
static_assert(offsetof(WeekRecord, outCongregationKeys) == 40);
static_assert(offsetof(WeekRecord, outTalkNumbers) == 52);

// Bits of WeekRecord::flags; bits 1-6 are copied from the week's special
// event. Bits 8 and 10-12 only ever live in a flags word handed to
// EventCancellations, never in a stored record.
namespace WeekFlag {
constexpr int InUse = 0;
constexpr int Assembly = 1;
constexpr int OverseerVisit = 2;
constexpr int OtherEvent = 3;
constexpr int KeepChairman = 4;
constexpr int KeepHost = 5;
constexpr int KeepReader = 6;
constexpr int CancelLocalTalk = 8;
constexpr int CancelChairman = 10;
constexpr int CancelHost = 11;
constexpr int CancelReader = 12;
constexpr std::uint16_t EventBits = 0x7E;     // bits 1-6
constexpr std::uint16_t EventKindBits = 0x0E; // bits 1-3
constexpr std::uint16_t CancelBits = 0x1D00;  // bits 8, 10, 11, 12
} // namespace WeekFlag

// Duties of AssignmentOf; the text of a role is LoadText(Duty::TextBase + role).
namespace Duty {
constexpr int None = 0;
constexpr int LocalSpeaker = 1;
constexpr int OutgoingSpeaker = 2;
constexpr int Chairman = 3;
constexpr int Reader = 4;
// The entry before the duties' texts, TextId::Speaker .. TextId::Reader.
constexpr int TextBase = TextId::Speaker - 1;
} // namespace Duty
