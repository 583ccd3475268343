// Load and sort of a cong.dat holding every key (65,535 congregations),
// beside the raw read of the same file's bytes.
#include "store/CongregationTable.h"
#include "store/DataDirectory.h"
#include "store/Prompter.h"
#include "store/RecordText.h"

#include <benchmark/benchmark.h>

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cstring>

namespace {

// Drops every message and answers no, so loading never stops to wait for a user.
class QuietPrompter : public Prompter {
public:
  void ShowMessage(const QString &) override {}
  bool AskYesNo(const QString &) override { return false; }
};

// Names that exercise the Turkish order: dotted and dotless i, cedillas,
// mixed case and leading blanks.
QString CongregationName(int n) {
  static const char16_t *const towns[] = {
      u"Ilgaz",   u"ılıca",  u"İnce",      u"inci",   u"Çamlık",    u"cem",   u"Şile",
      u"sarıyer", u"Ödemiş", u"Zeytinlik", u"Gölcük", u"güzelyalı", u"Ürgüp", u"Uşak"};
  static const char16_t *const parts[] = {u"Merkez", u"Kuzey", u"güney", u"DOĞU", u" Batı"};
  // For n = 1 the town index is 7919 % 14 = 9 ("Zeytinlik") and the part index is 0 ("Merkez").
  // The trailing number is 104729 % 65521 = 39208, giving "Zeytinlik Merkez 39208".
  const std::size_t t = std::size_t(n) * 7919 % std::size(towns);
  const std::size_t p = std::size_t(n / 3) % std::size(parts);
  return QString::fromUtf16(towns[t]) + u' ' + QString::fromUtf16(parts[p]) + u' ' +
         QString::number(qint64(n) * 104729 % 65521);
}

QByteArray CongregationFile() {
  // The file has one 256-byte slot for each 16-bit key, 16,777,216 bytes in all. Slot 0 stays all
  // zero, and key n's record is copied to the front of slot n at offset 256 × n.
  QByteArray file(256 * 65536, '\0');
  for (int n = 1; n <= 65535; ++n) {
    CongregationRecord rec{};
    RecordText::Write(rec.name, CongregationName(n));
    rec.key = std::uint16_t(n);
    rec.meetingDayOdd = std::uint8_t(n % 7);
    std::memcpy(file.data() + qsizetype(256) * n, &rec, sizeof rec);
  }
  return file;
}

struct Fixture {
  QTemporaryDir dir;
  // If the file cannot be opened, nothing is written and the directory holds no cong.dat.
  Fixture() {
    QFile file(QDir(dir.path()).filePath(QStringLiteral("cong.dat")));
    if (file.open(QIODevice::WriteOnly))
      file.write(CongregationFile());
  }
};

// Built on first use and shared, so both benchmarks read the same file.
const Fixture &Data() {
  static const Fixture fixture;
  return fixture;
}

void BM_LoadAndSortCongregations(benchmark::State &state) {
  QuietPrompter prompter;
  DataDirectory files(Data().dir.path(), prompter);
  // A Turkish, case-insensitive collator, matching the dotted and dotless i and the mixed case in
  // the names.
  QCollator collator{QLocale(QStringLiteral("tr_TR"))};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  CCongregationTable table(files, collator, nullptr);
  for (auto _ : state) {
    // Every iteration reads and sorts the whole table again.
    table.LoadCongregations();
    benchmark::DoNotOptimize(table.Count());
  }
}

void BM_RawReadCongregationFile(benchmark::State &state) {
  for (auto _ : state) {
    // Opening the file and reading all its bytes gives the baseline for the load-and-sort time.
    QFile file(QDir(Data().dir.path()).filePath(QStringLiteral("cong.dat")));
    qsizetype size = 0;
    if (file.open(QIODevice::ReadOnly))
      size = file.readAll().size();
    benchmark::DoNotOptimize(size);
  }
}

} // namespace

BENCHMARK(BM_LoadAndSortCongregations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawReadCongregationFile)->Unit(benchmark::kMillisecond);
