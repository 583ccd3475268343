// Start-up load of 65,535 brothers and a full week window, beside the raw
// read of the same files' bytes.
#include "store/DataFiles.h"
#include "store/Prompter.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/SpeakerRecords.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>

namespace {

// Answers every question with no and drops every message, so a load that would ask the user runs
// through without waiting.
class SilentPrompter : public Prompter {
public:
  void ShowMessage(const QString &) override {}
  bool AskYesNo(const QString &) override { return false; }
};

const QDate Today(2024, 6, 12); // window weeks 781..1780

// A failed open is ignored with no error, so the fixture can end up without the file.
void WriteBytes(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly))
    file.write(bytes);
}

QByteArray Brothers() {
  const QStringList firsts = {"Ali", "Ömer", "İsa", "Işık", "Can", "Çetin", "Zeki", "Gökhan"};
  const QStringList lasts = {"Kaya", "Öztürk", "Irmak", "Şahin", "Çelik", "Yıldız", "Demir"};
  // One 256-byte slot per key from 0 to 65535, with brother n at offset 256·n; slot 0 stays all
  // zero.
  QByteArray file(256 * 65536, '\0');
  for (int n = 1; n <= 65535; ++n) {
    SpeakerRecord rec{};
    RecordText::Write(rec.firstName, firsts[n % firsts.size()]);
    // Brother 9, for instance, gets first name 1 (9 % 8) and last name 1 ((9 / 8) % 7) with suffix
    // 9; eight first names cycle against seven groups, and the number mod 997 keeps most pairs
    // apart.
    RecordText::Write(rec.lastName, lasts[(n / 8) % lasts.size()] + QString::number(n % 997));
    rec.key = std::uint16_t(n);
    // Every key from 1 to 65535 gets a congregation key in 1..400 and exactly one talk in 1..194.
    rec.congregationKey = std::uint16_t(n % 400 + 1);
    rec.talks.Set(n % 194 + 1, true);
    std::memcpy(file.data() + 256 * n, &rec, sizeof rec);
  }
  return file;
}

// Every week of the window holds a programme: 64-byte records, all u16.
QByteArray FullWindow() {
  // One 64-byte record per week, 1000 in all; record s is week 781 + s, so record 999 is the
  // window's last week.
  QByteArray file(64 * 1000, '\0');
  for (int s = 0; s < 1000; ++s) {
    auto *w = reinterpret_cast<std::uint16_t *>(file.data() + 64 * s);
    w[0] = std::uint16_t(781 + s);            // week
    // The + 1 keeps every key in 1..65535 and never 0; record 2, for example, gets visitor 131,
    // chairman 27 and outgoing speaker 15.
    w[1] = std::uint16_t(s * 65 % 65535 + 1); // visiting speaker
    w[2] = std::uint16_t(s % 194 + 1);        // talk
    w[7] = std::uint16_t(s * 13 % 65535 + 1); // chairman
    w[10] = 1;                                // in use
    w[14] = std::uint16_t(s * 7 % 65535 + 1); // first outgoing speaker
  }
  return file;
}

struct Fixture {
  QTemporaryDir dir;
  Fixture() {
    WriteBytes(QDir(dir.path()).filePath(QStringLiteral("speakers.dat")), Brothers());
    WriteBytes(QDir(dir.path()).filePath(QStringLiteral("history.dat")), FullWindow());
  }
};

const Fixture &Data() {
  // Built once on first use and kept for the whole process, so writing the files falls outside
  // every timed loop.
  static const Fixture fixture;
  return fixture;
}

void BM_LoadBrothersAndWindow(benchmark::State &state) {
  const Fixture &data = Data();
  SilentPrompter prompter;
  DocumentSetup setup{Today, data.dir.path(),
                      QDir(data.dir.path()).filePath(QStringLiteral("quoril.INI")), &prompter};
  for (auto _ : state) {
    // A fresh document per iteration, so each iteration times the whole load; reading Count keeps
    // the work from being dropped.
    CQrDoc doc(setup);
    benchmark::DoNotOptimize(doc.Speakers().Count());
  }
}

void BM_RawReadSameBytes(benchmark::State &state) {
  const Fixture &data = Data();
  for (auto _ : state) {
    qsizetype total = 0;
    // The same two files the load reads, taken only as bytes, giving the floor that the parsing in
    // the other benchmark is measured against.
    for (const char *name : {"speakers.dat", "history.dat"}) {
      QFile file(QDir(data.dir.path()).filePath(QString::fromLatin1(name)));
      if (file.open(QIODevice::ReadOnly))
        total += file.readAll().size();
    }
    benchmark::DoNotOptimize(total);
  }
}

} // namespace

BENCHMARK(BM_LoadBrothersAndWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawReadSameBytes)->Unit(benchmark::kMillisecond);
