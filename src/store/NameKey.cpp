#include "store/NameKey.h"

#include "store/RecordText.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <memory>
#include <numeric>
#include <tuple>
#include <vector>

namespace {

// The letters names are mostly written in: the Turkish alphabet and the
// Latin one, digits and the marks between names.
constexpr char16_t Candidates[] = u" ',-.0123456789"
                                  u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                  u"\u00C7\u00E7\u011E\u011F\u0130\u0131\u00D6\u00F6\u015E\u015F"
                                  u"\u00DC\u00FC";

bool IsCSpace(char16_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int Sign(int c) { return c < 0 ? -1 : c > 0 ? 1 : 0; }

// Eight ranks from position from on as one word that orders as they do;
// past the end, rank 0, which no letter has.
std::uint64_t Packed(const std::string &ranks, std::size_t from) {
  std::uint64_t word = 0;
  for (std::size_t i = from; i < from + 8; ++i)
    word = word << 8 | (i < ranks.size() ? static_cast<unsigned char>(ranks[i]) : 0u);
  return word;
}

// Ranks the candidate letters by the collator's keys and checks them (see
// NameCollation); the number of ranks, or 0 when the check fails.
template <class RankOf, class LetterOf>
int FindRanks(const QCollator &collator, RankOf &rankOf, LetterOf &letterOf) {
  struct Letter {
    char16_t letter;
    QCollatorSortKey key;
    int rank = 0;
  };
  std::vector<Letter> letters;
  for (char16_t c : Candidates)
    if (c != 0)
      letters.push_back({c, collator.sortKey(QString(QChar(c)))});
  std::stable_sort(letters.begin(), letters.end(),
                   [](const Letter &a, const Letter &b) { return a.key.compare(b.key) < 0; });
  int rank = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (i == 0 || letters[i - 1].key.compare(letters[i].key) != 0)
      ++rank;
    letters[i].rank = rank;
  }
  if (rank > 255)
    return 0;

  // Every letter and every two letters, in the order of their ranks (a
  // letter alone before it with any other after it), must sort so by the
  // collator's keys too, equal exactly where the ranks are.
  struct Name {
    int first, second;
    QCollatorSortKey key;
  };
  std::vector<Name> names;
  names.reserve(letters.size() * (letters.size() + 1));
  for (const Letter &a : letters) {
    names.push_back({a.rank, 0, a.key});
    for (const Letter &b : letters) {
      const QChar two[] = {QChar(a.letter), QChar(b.letter)};
      names.push_back({a.rank, b.rank, collator.sortKey(QString(two, 2))});
    }
  }
  std::stable_sort(names.begin(), names.end(), [](const Name &a, const Name &b) {
    return std::tie(a.first, a.second) < std::tie(b.first, b.second);
  });
  for (std::size_t i = 1; i < names.size(); ++i) {
    const bool same =
        names[i - 1].first == names[i].first && names[i - 1].second == names[i].second;
    if (Sign(names[i - 1].key.compare(names[i].key)) != (same ? 0 : -1))
      return 0;
  }

  for (const Letter &a : letters) {
    rankOf[a.letter] = std::uint8_t(a.rank);
    letterOf[std::size_t(a.rank)] = a.letter;
  }
  return rank;
}

} // namespace

int NameKey::compare(const NameKey &other) const {
  if (ranked && other.ranked) {
    const std::size_t common = std::min(ranks.size(), other.ranks.size());
    if (const int c = std::memcmp(ranks.data(), other.ranks.data(), common))
      return c;
    return ranks.size() < other.ranks.size() ? -1 : ranks.size() > other.ranks.size() ? 1 : 0;
  }
  return Full().compare(other.Full());
}

std::vector<std::size_t> NameKey::StableOrder(const std::vector<NameKey> &keys) {
  std::vector<std::size_t> order(keys.size());
  std::iota(order.begin(), order.end(), std::size_t(0));
  if (!std::all_of(keys.begin(), keys.end(), [](const NameKey &key) { return key.ranked; })) {
    std::stable_sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) {
      return keys[a].compare(keys[b]) < 0;
    });
    return order;
  }
  // Equal words mean equal names unless one is longer than the words hold;
  // the position breaks ties as a stable sort keeps them.
  struct Item {
    std::uint64_t high, low;
    std::size_t position;
  };
  std::vector<Item> items(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i)
    items[i] = {Packed(keys[i].ranks, 0), Packed(keys[i].ranks, 8), i};
  std::sort(items.begin(), items.end(), [&keys](const Item &a, const Item &b) {
    if (a.high != b.high)
      return a.high < b.high;
    if (a.low != b.low)
      return a.low < b.low;
    const NameKey &x = keys[a.position];
    const NameKey &y = keys[b.position];
    if (x.ranks.size() > 16 || y.ranks.size() > 16)
      if (const int c = x.compare(y))
        return c < 0;
    return a.position < b.position;
  });
  for (std::size_t i = 0; i < items.size(); ++i)
    order[i] = items[i].position;
  return order;
}

const QCollatorSortKey &NameKey::Full() const {
  if (!full)
    full = collation->collator.sortKey(collation->Spelled(ranks));
  return *full;
}

const NameCollation &NameCollation::Of(const QCollator &collator) {
  static QMutex mutex;
  static std::map<std::tuple<QString, int, bool, bool>, std::unique_ptr<NameCollation>> made;
  const QMutexLocker lock(&mutex);
  auto &one = made[{collator.locale().name(), int(collator.caseSensitivity()),
                    collator.numericMode(), collator.ignorePunctuation()}];
  if (!one)
    one = std::make_unique<NameCollation>(collator);
  return *one;
}

NameCollation::NameCollation(const QCollator &collator) : collator(collator) {
  const std::array<char16_t, 256> &characters = RecordText::CodePageCharacters();
  for (std::size_t b = 0; b < characters.size(); ++b)
    spaceByte[b] = IsCSpace(characters[b]);
}

void NameCollation::RankLetters() const {
  std::call_once(ranking, [this] {
    if (const int ranks = FindRanks(collator, rankOf, letterOf)) {
      const std::array<char16_t, 256> &characters = RecordText::CodePageCharacters();
      for (std::size_t b = 0; b < characters.size(); ++b)
        rankOfByte[b] = characters[b] < RankedLimit ? rankOf[characters[b]] : 0;
      rankCount.store(ranks, std::memory_order_release);
    }
  });
}

NameKey NameCollation::Key(QStringView name) const {
  qsizetype from = 0;
  qsizetype to = name.size();
  while (from < to && IsCSpace(name[from].unicode()))
    ++from;
  while (to > from && IsCSpace(name[to - 1].unicode()))
    --to;
  const QStringView trimmed = name.sliced(from, to - from);
  NameKey key;
  key.collation = this;
  if (HasRanks()) {
    key.ranks.resize(std::size_t(trimmed.size()));
    key.ranked = true;
    for (qsizetype i = 0; i < trimmed.size() && key.ranked; ++i) {
      const char16_t c = trimmed[i].unicode();
      key.ranks[std::size_t(i)] = char(c < RankedLimit ? rankOf[c] : 0);
      key.ranked = key.ranks[std::size_t(i)] != 0;
    }
    if (key.ranked)
      return key;
    key.ranks.clear();
  }
  key.full = collator.sortKey(trimmed.toString());
  return key;
}

qsizetype NameCollation::RankBytes(std::initializer_list<QByteArrayView> parts, std::uint8_t *out,
                                   std::size_t room) const {
  // The name is mostly one part or a few, without white space at its ends:
  // the bounds are found first, then the bytes ranked in one pass.
  std::size_t length = 0;
  for (QByteArrayView part : parts)
    length += std::size_t(part.size());
  const auto byteAt = [&parts](std::size_t at) {
    for (QByteArrayView part : parts) {
      if (at < std::size_t(part.size()))
        return static_cast<unsigned char>(part[qsizetype(at)]);
      at -= std::size_t(part.size());
    }
    return static_cast<unsigned char>(0);
  };
  std::size_t from = 0, to = length;
  while (from < to && spaceByte[byteAt(from)])
    ++from;
  while (to > from && spaceByte[byteAt(to - 1)])
    --to;
  if (to - from > room)
    return -1;
  std::uint8_t lowest = 0xFF;
  std::size_t at = 0;
  std::uint8_t *rank = out;
  for (QByteArrayView part : parts) {
    const std::size_t size = std::size_t(part.size());
    const std::size_t begin = std::clamp(from, at, at + size) - at;
    const std::size_t end = std::clamp(to, at, at + size) - at;
    for (std::size_t i = begin; i < end; ++i) {
      *rank = rankOfByte[static_cast<unsigned char>(part[qsizetype(i)])];
      lowest = std::min(lowest, *rank++);
    }
    at += size;
  }
  return lowest == 0 ? -1 : qsizetype(to - from);
}

NameKey NameCollation::KeyOfRecordText(std::initializer_list<QByteArrayView> parts) const {
  if (HasRanks()) {
    std::uint8_t ranks[256];
    if (const qsizetype length = RankBytes(parts, ranks, sizeof ranks); length >= 0) {
      NameKey key;
      key.collation = this;
      key.ranked = true;
      key.ranks.assign(reinterpret_cast<const char *>(ranks), std::size_t(length));
      return key;
    }
  }
  QString name;
  for (QByteArrayView part : parts)
    name += RecordText::Decode(QByteArray::fromRawData(part.data(), part.size()));
  return Key(name);
}

NameRanks::NameRanks(const NameCollation &collation, std::size_t count, std::size_t width)
    : collation(collation), width(std::max<std::size_t>(width, 16)), rows(count * this->width) {}

bool NameRanks::Set(std::size_t i, std::initializer_list<QByteArrayView> parts) {
  // The rows start as zeros and only the ranks are written: the rest of
  // the row stays rank 0.
  return collation.RankBytes(parts, rows.data() + i * width, width) >= 0;
}

namespace {

// Eight bytes of a row as one word that orders as they do.
std::uint64_t Word(const std::uint8_t *bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::little)
    word = __builtin_bswap64(word);
  return word;
}

} // namespace

// As NameKey::StableOrder: rows padded with rank 0 compare as the keys do.
// The names are dealt out by their first rank first, so that each sort
// is of one letter's names.
std::vector<std::size_t> NameRanks::StableOrder() const {
  struct Item {
    std::uint64_t high, low;
    std::size_t position;
  };
  const std::size_t count = rows.size() / width;
  std::array<std::size_t, 257> start{};
  for (std::size_t i = 0; i < count; ++i)
    ++start[rows[i * width] + 1u];
  for (std::size_t r = 1; r < start.size(); ++r)
    start[r] += start[r - 1];
  std::vector<Item> items(count);
  std::array<std::size_t, 257> next = start;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t *row = &rows[i * width];
    items[next[row[0]]++] = {Word(row), Word(row + 8), i};
  }
  const std::size_t rest = width - 16;
  const auto before = [this, rest](const Item &a, const Item &b) {
    if (a.high != b.high)
      return a.high < b.high;
    if (a.low != b.low)
      return a.low < b.low;
    if (rest > 0)
      if (const int c =
              std::memcmp(&rows[a.position * width + 16], &rows[b.position * width + 16], rest))
        return c < 0;
    return a.position < b.position;
  };
  for (std::size_t r = 0; r + 1 < start.size(); ++r)
    std::sort(items.begin() + std::ptrdiff_t(start[r]),
              items.begin() + std::ptrdiff_t(start[r + 1]), before);
  std::vector<std::size_t> order(count);
  for (std::size_t i = 0; i < count; ++i)
    order[i] = items[i].position;
  return order;
}

QString NameCollation::Spelled(const std::string &ranks) const {
  QString spelled(qsizetype(ranks.size()), Qt::Uninitialized);
  for (std::size_t i = 0; i < ranks.size(); ++i)
    spelled[qsizetype(i)] = QChar(letterOf[static_cast<unsigned char>(ranks[i])]);
  return spelled;
}
