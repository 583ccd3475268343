/*
 * Loads and saves the 96-byte wish list as one raw block and answers questions about talk numbers
 * against its bit sets. Contains and Set map talk n to bit n - 1 and ignore numbers outside
 * 1..256; WishPriority reads the high and low sets, and PriorityText turns a priority into its
 * text.
 */
#include "store/WishListTable.h"

#include "store/BitHelpers.h"
#include "store/DataDirectory.h"
#include "store/DataFiles.h"
#include "store/StringTable.h"

#include <cstring>

void CWishListTable::LoadWishList(const DataDirectory &files) {
  wishList = WishList{};
  // Anything but exactly one whole record leaves the blank list set just above.
  const QByteArray bytes = files.ReadRecords(DataFile::WishList, sizeof(WishList), 1);
  if (bytes.size() == qsizetype(sizeof(WishList)))
    std::memcpy(&wishList, bytes.constData(), sizeof(WishList));
}

bool CWishListTable::SaveWishList(DataDirectory &files) const {
  return files.SaveWhole(DataFile::WishList,
                         QByteArray(reinterpret_cast<const char *>(&wishList), sizeof wishList));
}

bool CWishListTable::Contains(const std::uint8_t (&set)[32], int talkNumber) {
  return talkNumber >= 1 && talkNumber <= 256 && TestBit(set, talkNumber - 1);
}

void CWishListTable::Set(std::uint8_t (&set)[32], int talkNumber, bool on) {
  if (talkNumber >= 1 && talkNumber <= 256)
    SetBit(set, talkNumber - 1, on);
}

int CWishListTable::WishPriority(int talkNumber) const {
  // A talk in both sets is High because high is checked first; the wanted set plays no part in
  // priority.
  if (Contains(wishList.high, talkNumber))
    return High;
  if (Contains(wishList.low, talkNumber))
    return Low;
  return Medium;
}

// Any number other than High or Low falls back to Medium, so 0 or 7 still gives the medium text.
QString CWishListTable::PriorityText(int priority) {
  // High, Medium and Low (1..3): TextId::PriorityHigh and the two entries after it.
  return LoadText(TextId::PriorityHigh - 1 +
                  (priority == High || priority == Low ? priority : Medium));
}
