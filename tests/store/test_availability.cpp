/*
 * Tests the document's speaker-unavailability table, which is loaded from blackout.dat. The tests
 * cover dropping past weeks on load, which slot each addition takes, agreement of IsAvailable with
 * a plain scan, the lists of weeks, saving only after a change, a failed save, and removing all of
 * one speaker's entries. Each test writes a blackout.dat of 8-byte records through BlackoutFile
 * and opens a TestDocument. It then checks the slots through Entries or reads the file bytes back.
 * The expectations treat week number Today as the current week.
 */
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

using Pairs = QList<QPair<int, int>>; // (speaker key, week)

// Each pair becomes one 8-byte record: the key's low byte then its high byte, the week's low byte
// then its high byte, then the four letters "rsvd". For example, key 5 at week 1276 (0x04FC) gives
// 05 00 FC 04 followed by the letters.
QByteArray BlackoutFile(const Pairs &pairs) {
  QByteArray bytes;
  for (const auto &[key, week] : pairs) {
    const char r[8] = {
        char(key & 0xFF), char(key >> 8), char(week & 0xFF), char(week >> 8), 'r', 's', 'v', 'd'};
    bytes.append(r, 8);
  }
  return bytes;
}

// Non-empty slots in table order.
Pairs Entries(const CQrDoc &doc) {
  Pairs out;
  // Slots whose key is 0 count as empty and are skipped, so freed slots do not show.
  for (const BlackoutRecord &r : doc.Availability().Slots())
    if (r.speakerKey)
      out.append({r.speakerKey, r.week});
  return out;
}

constexpr int Today = 1276; // 2024-06-12

} // namespace

class AvailabilityTest : public QObject {
  Q_OBJECT
private slots:
  void loadDropsPastWeeks_data() {
    QTest::addColumn<Pairs>("file");
    QTest::addColumn<Pairs>("loaded");
    // A past record is dropped wherever it sits in the file.
    QTest::newRow("expired first")
        << Pairs{{5, Today - 3}, {5, Today}, {5, Today + 2}} << Pairs{{5, Today}, {5, Today + 2}};
    QTest::newRow("expired last") << Pairs{{5, Today}, {5, Today + 2}, {5, Today - 3}}
                                  << Pairs{{5, Today}, {5, Today + 2}};
    // On load, even last week counts as past and is dropped; addReplacesExpiredEntry shows that
    // AddUnavailable still keeps last week.
    QTest::newRow("last week is past") << Pairs{{5, Today - 1}} << Pairs{};
    // A record with key 0 is treated as empty and is not loaded.
    QTest::newRow("empty record") << Pairs{{0, Today}, {6, Today}} << Pairs{{6, Today}};
  }
  void loadDropsPastWeeks() {
    QFETCH(Pairs, file);
    QFETCH(Pairs, loaded);
    TestDocument t;
    // The three trailing bytes are too few for a record and must not produce an entry.
    QVERIFY(WriteFile(t.Path("blackout.dat"), BlackoutFile(file) + "xyz")); // torn tail
    CQrDoc &doc = t.Open();
    QCOMPARE(Entries(doc), loaded);
    // The slot count equals the kept entries, so load leaves no empty slots behind.
    QCOMPARE(doc.Availability().Slots().size(), std::size_t(loaded.size()));
  }

  // Where AddUnavailable puts (9, Today + 5) in a table loaded from
  // start, after the steps taken on it.
  void addReusesSlots_data() {
    QTest::addColumn<Pairs>("start");
    QTest::addColumn<Pairs>("removed");
    QTest::addColumn<Pairs>("result");
    const QPair<int, int> added{9, Today + 5};
    // With no free slot, the new entry goes at the end.
    QTest::newRow("appended") << Pairs{{5, Today}} << Pairs{} << Pairs{{5, Today}, added};
    // Adding a pair that is already present leaves it in place with no second copy, and the call
    // still reports success.
    QTest::newRow("already there")
        << Pairs{{9, Today + 5}, {5, Today}} << Pairs{} << Pairs{added, {5, Today}};
    // RemoveUnavailable empties a slot in place, the other slots keep their positions, and the
    // next addition fills the freed slot.
    QTest::newRow("cleared slot reused")
        << Pairs{{5, Today}, {6, Today + 1}, {7, Today}} << Pairs{{6, Today + 1}}
        << Pairs{{5, Today}, added, {7, Today}};
    // When two slots are freed, the lower index (1) is filled; the other freed slot does not
    // appear in Entries.
    QTest::newRow("first free slot wins")
        << Pairs{{5, Today}, {6, Today + 1}, {7, Today}} << Pairs{{7, Today}, {6, Today + 1}}
        << Pairs{{5, Today}, added};
  }
  void addReusesSlots() {
    QFETCH(Pairs, start);
    QFETCH(Pairs, removed);
    QFETCH(Pairs, result);
    TestDocument t;
    QVERIFY(WriteFile(t.Path("blackout.dat"), BlackoutFile(start)));
    CQrDoc &doc = t.Open();
    for (const auto &[key, week] : removed)
      doc.RemoveUnavailable(std::uint16_t(key), CWeek::OfNumber(week));
    QVERIFY(doc.AddUnavailable(9, CWeek::OfNumber(Today + 5)));
    QCOMPARE(Entries(doc), result);
    // A successful addition makes the speaker unavailable that week and marks the table as needing
    // a save.
    QVERIFY(!doc.IsAvailable(9, CWeek::OfNumber(Today + 5)));
    QVERIFY(doc.availabilityDirty);
  }

  // An entry that has gone by (week before todayWeek - 1) makes room too.
  void addReplacesExpiredEntry_data() {
    QTest::addColumn<int>("oldWeek");
    QTest::addColumn<Pairs>("result");
    // Two weeks back counts as expired, so the new entry takes over the old one's slot.
    QTest::newRow("two weeks ago") << Today - 2 << Pairs{{9, Today + 5}};
    // Last week is not yet expired, so it keeps its slot and the new entry is appended after it.
    QTest::newRow("last week stays") << Today - 1 << Pairs{{5, Today - 1}, {9, Today + 5}};
  }
  void addReplacesExpiredEntry() {
    QFETCH(int, oldWeek);
    QFETCH(Pairs, result);
    TestDocument t;
    CQrDoc &doc = t.Open();
    QVERIFY(doc.AddUnavailable(5, CWeek::OfNumber(oldWeek)));
    QVERIFY(doc.AddUnavailable(9, CWeek::OfNumber(Today + 5)));
    QCOMPARE(Entries(doc), result);
    // Speaker 5 is available again in his old week only when his entry was replaced.
    QCOMPARE(doc.IsAvailable(5, CWeek::OfNumber(oldWeek)), result.size() == 1);
  }

  // The indexed answer against a plain scan of the slots, over a random
  // run of additions and removals with many repeats and expired weeks.
  void isAvailableMatchesScan() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    // Key 0 is refused, which matches key 0 marking an empty slot.
    QVERIFY(!doc.AddUnavailable(0, CWeek::OfNumber(Today)));
    // Seed 4 makes the 3000-step run the same on every execution.
    QRandomGenerator random(4);
    for (int step = 0; step < 3000; ++step) {
      // Keys 1 to 6 and weeks Today - 4 to Today + 7 keep repeats and expired weeks frequent.
      const auto key = std::uint16_t(1 + random.bounded(6));
      const auto week = WeekNumber(Today - 4 + random.bounded(12));
      if (random.bounded(3) == 0)
        doc.RemoveUnavailable(key, CWeek::OfNumber(week));
      else
        doc.AddUnavailable(key, CWeek::OfNumber(week));
      // Every 100th step compares all keys 0 to 7 and weeks Today - 5 to Today + 8. These ranges
      // are wider than the ones used, so keys and weeks never added are covered too.
      if (step % 100)
        continue;
      for (int k = 0; k <= 7; ++k)
        for (int w = Today - 5; w < Today + 9; ++w) {
          bool scan = true;
          for (const BlackoutRecord &r : doc.Availability().Slots())
            if (k != 0 && r.speakerKey == k && r.week == w)
              scan = false;
          QCOMPARE(doc.IsAvailable(std::uint16_t(k), CWeek::OfNumber(w)), scan);
        }
    }
  }

  void unavailableWeeks() {
    TestDocument t;
    Pairs file;
    for (int i = 0; i < 60; ++i)
      file.append({i % 2 ? 5 : 6, Today + 60 - i});
    QVERIFY(WriteFile(t.Path("blackout.dat"), BlackoutFile(file)));
    const CQrDoc &doc = t.Open();
    QList<int> three;
    for (CWeek week : doc.UnavailableWeeks(5, 3))
      three << week.Number();
    // With a limit of 3, only the first three of speaker 5's weeks are returned: the three latest.
    QCOMPARE(three, QList<int>({Today + 59, Today + 57, Today + 55}));
    QCOMPARE(doc.UnavailableWeeks(5).size(), std::size_t(30));
    // A speaker with no entries gets an empty list.
    QCOMPARE(doc.UnavailableWeeks(7).size(), std::size_t(0));
  }

  // blackout.dat is written only after a change, with the kept bytes of
  // each entry, and the empty slots left out.
  void saveOnlyWhenChanged() {
    TestDocument t;
    // The record for Today - 9 is a past week, so the table that load keeps differs from the file.
    const QByteArray old = BlackoutFile({{5, Today}, {5, Today - 9}, {6, Today + 1}});
    QVERIFY(WriteFile(t.Path("blackout.dat"), old));
    CQrDoc &doc = t.Open();
    // Nothing has changed since load, so the save succeeds without rewriting, and the file still
    // holds the past week that load dropped.
    QVERIFY(doc.SaveAvailability());
    QCOMPARE(ReadFile(t.Path("blackout.dat")), old);
    // Removing (5, Today) empties slot 0; key 7 then fills that slot and key 8 is appended, which
    // fixes the record order the file must have.
    doc.RemoveUnavailable(5, CWeek::OfNumber(Today));
    QVERIFY(doc.AddUnavailable(7, CWeek::OfNumber(Today + 3)));
    QVERIFY(doc.AddUnavailable(8, CWeek::OfNumber(Today + 4)));
    QVERIFY(doc.SaveAvailability());
    QVERIFY(!doc.availabilityDirty);
    QCOMPARE(ReadFile(t.Path("blackout.dat")), QByteArray::fromHex("0700ff0400000000"
                                                                   "0600fd0472737664"
                                                                   "0800000500000000"));
  }

  void failedSaveStaysDirty() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    QVERIFY(doc.AddUnavailable(7, CWeek::OfNumber(Today)));
    QVERIFY(WriteFile(t.Path("blackout.dat"), "old"));
    // Making the file read-only makes the save fail, and the prompter must receive exactly the
    // expected message.
    QFile::setPermissions(t.Path("blackout.dat"), QFileDevice::ReadOwner);
    t.prompter.Expect(QStringLiteral("blackout.dat isimli dosya güncellenemedi"));
    QVERIFY(!doc.SaveAvailability());
    QVERIFY(t.prompter.AllAnswered());
    // A failed save keeps the dirty flag, so a later save tries again.
    QVERIFY(doc.availabilityDirty);
    QFile::setPermissions(t.Path("blackout.dat"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(doc.SaveAvailability());
    // Once the file is writable, only the one added record is written: 8 bytes.
    QCOMPARE(ReadFile(t.Path("blackout.dat")).size(), 8);
  }

  // A deleted brother's key is given out again: none of his entries may
  // survive, in memory or in the file (past weeks included).
  void removeSpeaker() {
    TestDocument t;
    QVERIFY(WriteFile(t.Path("blackout.dat"),
                      BlackoutFile({{5, Today - 9}, {6, Today}, {5, Today + 1}})));
    CQrDoc &doc = t.Open();
    // RemoveSpeaker is given the document's files and writes blackout.dat itself; the table is
    // left clean afterwards.
    QVERIFY(doc.Availability().RemoveSpeaker(doc.Files(), 5));
    QVERIFY(doc.IsAvailable(5, CWeek::OfNumber(Today + 1)));
    QCOMPARE(Entries(doc), (Pairs{{6, Today}}));
    // Speaker 5's two records are zeroed in place, including the past week that load had dropped
    // from memory, and the other record keeps its position.
    QCOMPARE(ReadFile(t.Path("blackout.dat")),
             QByteArray(8, '\0') + BlackoutFile({{6, Today}}) + QByteArray(8, '\0'));
    QVERIFY(!doc.availabilityDirty);
  }
};

QUORIL_TEST_GUILESS_MAIN(AvailabilityTest)
#include "test_availability.moc"
