#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Talks 1..188 are the numbered talks in use; the rest of the 256 slots
// are blank or special talks.
constexpr int SampleTalks = 188;

// One brother of the sample set as the programme needs to know him.
struct SampleBrother {
  std::uint16_t key = 0;
  std::uint16_t congregationKey = 0;
  std::uint8_t status = 0;
  std::vector<int> talks; // the talks he can give, none for most readers
};

// What one step of the sample generator leaves for the next: the keys the
// store gave out, and who may take which duty.
struct SampleWorld {
  std::vector<std::uint16_t> congregationKeys; // ours first
  std::vector<std::uint16_t> circuitKeys;
  std::vector<std::uint16_t> hostKeys;
  std::vector<SampleBrother> brothers;
  // Positions in brothers: speakers of other congregations, and ours by role.
  std::vector<std::size_t> visitors;
  std::vector<std::size_t> outgoing;
  std::vector<std::size_t> chairmen;
  std::vector<std::size_t> readers;

  std::uint16_t OurCongregation() const { return congregationKeys.front(); }
};
