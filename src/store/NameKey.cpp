#include "store/NameKey.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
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

NameCollation::NameCollation(const QCollator &collator) : collator(collator) {}

void NameCollation::RankLetters() const {
  std::call_once(ranking, [this] {
    if (const int ranks = FindRanks(collator, rankOf, letterOf))
      rankCount.store(ranks, std::memory_order_release);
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

QString NameCollation::Spelled(const std::string &ranks) const {
  QString spelled(qsizetype(ranks.size()), Qt::Uninitialized);
  for (std::size_t i = 0; i < ranks.size(); ++i)
    spelled[qsizetype(i)] = QChar(letterOf[static_cast<unsigned char>(ranks[i])]);
  return spelled;
}
