#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

// A small deterministic generator (splitmix64): the same seed gives the same
// numbers on every machine and library, which std's distributions do not
// promise.
class SampleRandom {
public:
  explicit SampleRandom(std::uint64_t seed) : state(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // A number in [0, bound); bound > 0.
  int Below(int bound) { return int(Next() % std::uint64_t(bound)); }
  // A number in [low, high].
  int Between(int low, int high) { return low + Below(high - low + 1); }
  // True with the given chance in percent.
  bool Chance(int percent) { return Below(100) < percent; }

  template <class List> const auto &Pick(const List &list) {
    return list[std::size_t(Below(int(std::size(list))))];
  }

private:
  std::uint64_t state;
};
