#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "records are little-endian on disk");

// One numbered public talk of talk.dat; slot i holds number i + 1. An
// empty (trimmed) title marks a slot that is free for a new talk.
struct TalkRecord {
  char title[93];
  char numberText[7]; // "%d", or "S-%d" for special talks
  std::uint16_t number;
  std::uint16_t topicKeys[26]; // 0 = empty
};

static_assert(sizeof(TalkRecord) == 154);
static_assert(offsetof(TalkRecord, numberText) == 93);
static_assert(offsetof(TalkRecord, number) == 100);
static_assert(offsetof(TalkRecord, topicKeys) == 102);

// topic.dat: keys 1..99.
struct TopicRecord {
  char name[46];
  std::uint16_t key;
};

static_assert(sizeof(TopicRecord) == 48);
static_assert(offsetof(TopicRecord, key) == 46);

// circuit.dat: keys 30001..30999.
struct CircuitRecord {
  char name[30];
  std::uint16_t key;
};

static_assert(sizeof(CircuitRecord) == 32);
static_assert(offsetof(CircuitRecord, key) == 30);

// hospital.dat: keys 30001..30999. A name starting with "~" marks a host
// left out of the automatic choice; the mark is not shown.
struct HostRecord {
  char name[30];
  std::uint16_t key;
};

static_assert(sizeof(HostRecord) == 32);
static_assert(offsetof(HostRecord, key) == 30);
