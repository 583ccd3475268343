#pragma once

#include <QString>

#include <cstdint>

class DataDirectory;

// The talks the congregation wants to hear (wishlist.dat, 96 bytes): three
// sets of talk numbers, talk n being bit n - 1.
struct WishList {
  std::uint8_t wanted[32] = {};
  std::uint8_t high[32] = {};
  std::uint8_t low[32] = {};
};

static_assert(sizeof(WishList) == 96);

class CWishListTable {
public:
  enum Priority { High = 1, Medium = 2, Low = 3 };

  void LoadWishList(const DataDirectory &files);
  // False (reported) when the file cannot be written.
  bool SaveWishList(DataDirectory &files) const;

  // High wins over low; talks in neither set (or no talk) are medium.
  int WishPriority(int talkNumber) const;
  // "Yüksek Öncelik", "Orta Öncelik" or "Düşük Öncelik".
  static QString PriorityText(int priority);
  // Talk n (1..256) in a set; false for any other number.
  static bool Contains(const std::uint8_t (&set)[32], int talkNumber);
  static void Set(std::uint8_t (&set)[32], int talkNumber, bool on);

  WishList wishList;
};
