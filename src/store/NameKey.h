#pragma once

#include <QByteArrayView>
#include <QCollator>
#include <QCollatorSortKey>
#include <QString>
#include <QStringView>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class NameCollation;

// A name's place in a collation: two keys compare as the collator's sort
// keys of the two names do. Most names are written in letters that the
// collation orders one by one (see NameCollation); their key is a byte per
// letter, built and compared without the collation library, so that a
// table of 65,535 names sorts in a fraction of the time. Other names carry
// the collator's own key.
class NameKey {
public:
  int compare(const NameKey &other) const;

  // The positions of keys in their order, equal keys in the order they
  // come: a stable sort's order. When every key is ranked the keys are
  // sorted by their first sixteen ranks, packed into two words, and only
  // names that share those are compared in full.
  static std::vector<std::size_t> StableOrder(const std::vector<NameKey> &keys);

private:
  friend class NameCollation;
  const QCollatorSortKey &Full() const;

  const NameCollation *collation = nullptr;
  // The rank of each letter, when every letter has one.
  std::string ranks;
  bool ranked = false;
  // The collator's key: the name's own, or, for a ranked name, made the
  // first time it meets a name without ranks.
  mutable std::optional<QCollatorSortKey> full;
};

// The letters that a collator orders one by one, found out from the
// collator itself. A letter is ranked when its own key places it among the
// others and every two-letter name of ranked letters sorts as the ranks
// say: that rules out letters that expand to several (æ), merge with the
// next one (Czech "ch") or differ from another only by an accent (â, a
// second-level difference that counts after all first-level ones), and
// makes letters equal to the collator (A and a when case is ignored) share
// a rank. A collation where that check fails ranks nothing and every key is
// the collator's own.
class NameCollation {
public:
  // The one for the collator's locale and settings, made once per process.
  static const NameCollation &Of(const QCollator &collator);

  // The key of the name trimmed of white space at both ends.
  NameKey Key(QStringView name) const;
  // The key of a name written in the records' code page (see RecordText),
  // its parts joined as they stand: Key() of the decoded name, made
  // straight from the bytes when every letter is ranked.
  NameKey KeyOfRecordText(std::initializer_list<QByteArrayView> parts) const;
  // Ranks the letters, once: some thousand keys of the collator's own, worth
  // it before keying a table of many names. Until then every key is the
  // collator's own.
  void RankLetters() const;
  // Whether any letter is ranked (else every key is the collator's own).
  bool HasRanks() const { return rankCount.load(std::memory_order_acquire) > 0; }

  explicit NameCollation(const QCollator &collator);

private:
  friend class NameKey;
  friend class NameRanks;
  // Letters past this code point are never ranked.
  static constexpr char16_t RankedLimit = 0x180;

  // Writes the ranks of a name in the records' code page, trimmed, to out
  // (room bytes) and nothing else there; their number, or -1 when a letter
  // has no rank or the trimmed name does not fit.
  qsizetype RankBytes(std::initializer_list<QByteArrayView> parts, std::uint8_t *out,
                      std::size_t room) const;

  QString Spelled(const std::string &ranks) const;

  QCollator collator;
  mutable std::once_flag ranking;
  mutable std::array<std::uint8_t, RankedLimit> rankOf{};
  // The rank of each byte of the records' code page, and whether it is
  // white space.
  mutable std::array<std::uint8_t, 256> rankOfByte{};
  std::array<bool, 256> spaceByte{};
  // A letter of each rank, for the collator's key of a ranked name.
  mutable std::array<char16_t, 256> letterOf{};
  // Set last, once the tables above are filled.
  mutable std::atomic<int> rankCount{0};
};

// The ranks of a table's names in one block, a row of fixed width a name
// with rank 0 after its end, so that a long table sorts without a key
// object a name. Only for a collation with ranks (see NameCollation).
class NameRanks {
public:
  // Rows for count names of at most width bytes.
  NameRanks(const NameCollation &collation, std::size_t count, std::size_t width);

  // Ranks name i, its parts in the records' code page joined as they
  // stand, trimmed as NameCollation::Key trims; false when a letter has no
  // rank, and then the block cannot order the table. Once for each name.
  bool Set(std::size_t i, std::initializer_list<QByteArrayView> parts);

  // The positions of the names in their order, equal names in the order
  // they come: the order their NameKeys give.
  std::vector<std::size_t> StableOrder() const;

private:
  const NameCollation &collation;
  std::size_t width;
  std::vector<std::uint8_t> rows;
};
