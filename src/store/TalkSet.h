#pragma once

#include "store/BitHelpers.h"

#include <cstdint>
#include <vector>

// 256 talk numbers in 32 bytes, as stored in records: talk n is bit
// (n - 1) % 8 of byte (n - 1) / 8. Numbers outside 1..256 are never members.
struct TalkSet {
  std::uint8_t bytes[32] = {};

  bool Has(int talk) const { return talk >= 1 && talk <= 256 && TestBit(bytes, talk - 1); }
  void Set(int talk, bool on) {
    if (talk >= 1 && talk <= 256)
      SetBit(bytes, talk - 1, on);
  }
  bool Any() const {
    for (std::uint8_t b : bytes)
      if (b)
        return true;
    return false;
  }
  int Count() const { return CountBits(bytes); }
  // The members in increasing order.
  std::vector<int> Numbers() const {
    std::vector<int> out;
    for (int talk = 1; talk <= 256; ++talk)
      if (Has(talk))
        out.push_back(talk);
    return out;
  }
};

static_assert(sizeof(TalkSet) == 32);
