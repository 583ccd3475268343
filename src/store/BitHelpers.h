#pragma once

#include <cstdint>

// Bit sets stored in records: bit n is bit n % 8 of byte n / 8.
inline bool TestBit(const std::uint8_t *bytes, int n) { return (bytes[n / 8] >> (n % 8)) & 1; }

inline void SetBit(std::uint8_t *bytes, int n, bool on) {
  const auto mask = std::uint8_t(1u << (n % 8));
  if (on)
    bytes[n / 8] |= mask;
  else
    bytes[n / 8] &= std::uint8_t(~mask);
}

// Number of set bits among bits 0..255 (a 32-byte set).
inline int CountBits(const std::uint8_t *bytes) {
  int count = 0;
  for (int i = 0; i < 32; ++i)
    count += __builtin_popcount(bytes[i]);
  return count;
}

inline bool TestFlag(std::uint16_t word, int n) { return (word >> n) & 1; }

inline void SetFlag(std::uint16_t &word, int n, bool on) {
  if (on)
    word = std::uint16_t(word | (1u << n));
  else
    word = std::uint16_t(word & ~(1u << n));
}
