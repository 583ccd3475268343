// The lowest free record of speakers.dat and xtend.dat, and the first
// reusable slot of the availability table, are kept beside the tables
// instead of being searched for on every addition; these hold the kept
// answer against a search done the plain way after every step.
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "store/RecordText.h"

#include <QTest>

#include <cstring>

namespace {

// The lowest record number below the record count that no index entry
// holds as record number or key, else the number that appends.
std::uint16_t PlainNextFreeRecord(const CSpeakerTable &speakers) {
  const std::uint32_t end = std::max<std::uint32_t>(speakers.RecordCount(), 1);
  for (std::uint32_t n = 1; n < end; ++n)
    if (std::none_of(speakers.Entries().begin(), speakers.Entries().end(),
                     [n](const SpeakerIndexEntry &e) { return e.recordNumber == n || e.key == n; }))
      return std::uint16_t(n);
  return std::uint16_t(end);
}

// The first record of xtend.dat whose key is 0, else the next number.
std::uint32_t PlainFreeExtra(const QByteArray &file) {
  const std::uint32_t count = std::uint32_t(file.size() / 128);
  for (std::uint32_t n = 1; n <= count; ++n)
    if (file[(n - 1) * 128] == 0 && file[(n - 1) * 128 + 1] == 0)
      return n;
  return count + 1;
}

bool AddBrother(CQrDoc &doc, int i) {
  SpeakerRecord rec{};
  RecordText::Write(rec.firstName, QStringLiteral("Ali"));
  RecordText::Write(rec.lastName, QStringLiteral("Kaya %1").arg(i));
  const std::uint16_t n = doc.Speakers().NextFreeRecord();
  rec.key = n;
  return doc.Speakers().AppendSpeaker(n, rec);
}

// Removes the brother with the given key, wherever the sort put him.
bool RemoveBrother(CQrDoc &doc, int key) {
  return doc.Speakers().FreeSpeaker(doc.Speakers().SpeakerIndexOfKey(key));
}

// AddUnavailable and RemoveUnavailable as a walk over the slots.
struct PlainAvailability {
  std::vector<BlackoutRecord> records;
  int today = 0;

  void Add(std::uint16_t key, std::uint16_t week) {
    for (BlackoutRecord &r : records) {
      if (r.speakerKey == key && r.week == week)
        return;
      if (r.speakerKey == 0 || r.week < today - 1) {
        r = BlackoutRecord{key, week, {}};
        return;
      }
    }
    records.push_back(BlackoutRecord{key, week, {}});
  }
  void Remove(std::uint16_t key, std::uint16_t week) {
    for (BlackoutRecord &r : records)
      if (r.speakerKey == key && r.week == week)
        r = BlackoutRecord{};
  }
};

bool SameSlots(const std::vector<BlackoutRecord> &a, const std::vector<BlackoutRecord> &b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](const auto &x, const auto &y) {
           return x.speakerKey == y.speakerKey && x.week == y.week;
         });
}

} // namespace

class FreeRecordsTest : public QObject {
  Q_OBJECT
private slots:
  // Holes made by deletions, filled again lowest first, across a sort and a
  // reload of the file.
  void nextFreeSpeakerRecord() {
    TestDocument t;
    CQrDoc *doc = &t.Open();
    QCOMPARE(doc->Speakers().NextFreeRecord(), PlainNextFreeRecord(doc->Speakers()));
    for (int i = 0; i < 20; ++i)
      QVERIFY(AddBrother(*doc, i));
    for (int key : {7, 3, 15, 4, 20})
      QVERIFY(RemoveBrother(*doc, key));
    doc->SortSpeakers();
    for (int round = 0; round < 2; ++round) {
      for (int i = 0; i < 7; ++i) {
        const std::uint16_t plain = PlainNextFreeRecord(doc->Speakers());
        QCOMPARE(doc->Speakers().NextFreeRecord(), plain);
        QVERIFY(AddBrother(*doc, 100 + i));
        QCOMPARE(doc->Speakers().SpeakerKeyAt(doc->Speakers().SpeakerIndexOfKey(plain)), plain);
        if (i % 3 == 0)
          QVERIFY(RemoveBrother(*doc, 2 + i));
      }
      doc = &t.Open();
    }
    QCOMPARE(doc->Speakers().NextFreeRecord(), PlainNextFreeRecord(doc->Speakers()));
  }

  // Allocations, frees and a reload: the record given out is always the
  // first free one of the file as it stands.
  void allocateExtraRecord() {
    TestDocument t;
    CQrDoc *doc = &t.Open();
    for (int step = 0; step < 40; ++step) {
      if (step == 25)
        doc = &t.Open();
      if (step % 4 == 3) {
        SpeakerExtraRecord taken;
        const std::uint32_t n = std::uint32_t(step % 7 + 1);
        const QByteArray file = ReadFile(t.Path("xtend.dat"));
        const int key =
            n * 128 <= std::uint32_t(file.size())
                ? std::uint8_t(file[(n - 1) * 128]) | std::uint8_t(file[(n - 1) * 128 + 1]) << 8
                : 0;
        if (key && doc->ReadExtraRecord(n, std::uint16_t(key), taken))
          QVERIFY(doc->FreeExtraRecord(n, std::uint16_t(key)));
        continue;
      }
      const std::uint32_t plain = PlainFreeExtra(ReadFile(t.Path("xtend.dat")));
      SpeakerExtraRecord extra;
      extra.speakerKey = std::uint16_t(step + 1);
      QCOMPARE(doc->AllocateExtraRecord(extra), plain);
    }
  }

  // Past weeks (expired at once), repeats and removals, in a fixed but
  // scrambled order.
  void addUnavailableReusesFirstSlot() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    PlainAvailability plain;
    plain.today = doc.todayWeek;
    std::uint32_t state = 12345;
    const auto next = [&state](int bound) {
      state = state * 1103515245u + 12345u;
      return int((state >> 16) % std::uint32_t(bound));
    };
    for (int step = 0; step < 400; ++step) {
      const auto key = std::uint16_t(next(4) + 1);
      const auto week = std::uint16_t(doc.todayWeek - 4 + next(9));
      if (next(4) == 0) {
        doc.RemoveUnavailable(key, CWeek::OfNumber(week));
        plain.Remove(key, week);
      } else {
        QVERIFY(doc.AddUnavailable(key, CWeek::OfNumber(week)));
        plain.Add(key, week);
      }
      QVERIFY2(SameSlots(doc.Availability().Slots(), plain.records),
               qPrintable(QString::number(step)));
    }
  }
};

QUORIL_TEST_GUILESS_MAIN(FreeRecordsTest)
#include "test_free_records.moc"
