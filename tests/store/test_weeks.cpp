/*
 * Checks how the document's week table loads the history file into a window of 1000 week slots,
 * marks weeks in use, saves them as 64-byte records, and counts or clears references to keys.
 * Small helpers pack records by hand in the file's little-endian layout and read the placed weeks
 * back, so each case compares either the bytes on disk or the slot contents with expected values.
 * HistoryFile numbers its records' talks 1, 2, 3 in file order, so the talk found in a slot tells
 * which record reached it. Each test opens a fresh TestDocument, writes history.dat before Open
 * when it needs one, and then works through GetWeek, StoreWeek and SaveWeeks.
 */
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QTest>

#include <cstring>

namespace {

using Weeks = QList<int>;
using Placed = QMap<int, int>; // week → talk number found in its slot

// A history.dat record for week w carrying talk t, packed by hand.
QByteArray HistoryRecord(int week, int talk) {
  // Each record is 64 bytes. The week goes little-endian into bytes 0 and 1, and the talk into
  // byte 4, which keeps only its low byte; that is enough for the talks used here. Bit 0 of the
  // flags word at byte 20 marks the record in use. savedLayout checks this same layout from the
  // saving side.
  QByteArray r(64, '\0');
  r[0] = char(week & 0xFF);
  r[1] = char(week >> 8);
  r[4] = char(talk);
  r[20] = 1; // in use
  return r;
}

QByteArray HistoryFile(const Weeks &weeks) {
  QByteArray bytes;
  // Record i carries talk i + 1, so weeks {800, 800} give talks 1 and 2, and the expected map then
  // shows which of the two records the slot kept.
  for (int i = 0; i < weeks.size(); ++i)
    bytes += HistoryRecord(weeks[i], i + 1);
  return bytes;
}

Placed PlacedWeeks(const CQrDoc &doc) {
  Placed out;
  // Slots with a talk number of zero are left out, so blank weeks and weeks filled without a talk
  // never appear in the map.
  for (const WeekRecord &w : doc.Weeks().Slots())
    if (w.talkNumber)
      out.insert(w.week, w.talkNumber);
  return out;
}

std::uint16_t Word(const QByteArray &bytes, int at) {
  // Reads the 16-bit little-endian word that starts at byte at; bytes fc 04 give 0x04fc, which is
  // week 1276.
  return std::uint16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
}

} // namespace

class WeeksTest : public QObject {
  Q_OBJECT
private slots:
  // Today 2024-06-12: windowFirst 780, the window holds weeks 781..1780.
  void windowMerge_data() {
    // Each row gives the file's weeks in order, how many bytes of a further record for week 1500
    // trail them, and the week-to-talk map expected after loading.
    QTest::addColumn<Weeks>("fileWeeks");
    QTest::addColumn<int>("trailingBytes");
    QTest::addColumn<Placed>("placed");
    QTest::newRow("first slot") << Weeks{781} << 0 << Placed{{781, 1}};
    QTest::newRow("last slot") << Weeks{1780} << 0 << Placed{{1780, 1}};
    // Weeks 780, 781, 1276, 1275 and 1781 carry talks 1 to 5. 780 lies before the window, 1781
    // lies past it, and 1275 follows the later 1276, so only talks 2 and 3 are placed.
    QTest::newRow("before and after the window")
        << Weeks{780, 781, 1276, 1275, 1781} << 0 << Placed{{781, 2}, {1276, 3}};
    // 850 and 860 follow the later week 900 and are dropped, while 901 is placed with its talk 4.
    QTest::newRow("out of order loses what follows a later week")
        << Weeks{900, 850, 860, 901} << 0 << Placed{{900, 1}, {901, 4}};
    // Week 1781 is not placed, but the 1780 after it still is, with talk 2.
    QTest::newRow("past the window, then its last week")
        << Weeks{1781, 1780} << 0 << Placed{{1780, 2}};
    // A repeated week keeps the record read last.
    QTest::newRow("later of two wins") << Weeks{800, 800} << 0 << Placed{{800, 2}};
    // Week 0 is not placed; 790 is, with talk 2.
    QTest::newRow("week zero") << Weeks{0, 790} << 0 << Placed{{790, 2}};
    // Forty trailing bytes are less than one 64-byte record, so the partial week 1500 record is
    // ignored while both whole records load.
    QTest::newRow("truncated record") << Weeks{800, 801} << 40 << Placed{{800, 1}, {801, 2}};
  }
  void windowMerge() {
    QFETCH(Weeks, fileWeeks);
    QFETCH(int, trailingBytes);
    QFETCH(Placed, placed);
    TestDocument t;
    QByteArray file = HistoryFile(fileWeeks);
    // With trailingBytes 0, left(0) appends nothing and the file holds only the listed weeks.
    file += HistoryRecord(1500, 99).left(trailingBytes);
    QVERIFY(WriteFile(t.Path("history.dat"), file));
    CQrDoc &doc = t.Open(QDate(2024, 6, 12));
    // Whatever the file holds, the window has 1000 slots, running from week 781 through 1780 on
    // this date.
    QCOMPARE(doc.Weeks().Slots().size(), std::size_t(1000));
    QCOMPARE(int(doc.Weeks().Slots().front().week), 781);
    QCOMPARE(int(doc.Weeks().Slots().back().week), 1780);
    QCOMPARE(PlacedWeeks(doc), placed);
    QCOMPARE(ReadFile(t.Path("history.dat")), file); // loading never writes
  }

  // For a 2009 date, weeks 1 and 1000 are placed and 1001 is not, so the window there ends at week
  // 1000.
  void windowBeforeTwentyTen() {
    TestDocument t;
    QVERIFY(WriteFile(t.Path("history.dat"), HistoryFile({1, 1000, 1001})));
    const CQrDoc &doc = t.Open(QDate(2009, 3, 1));
    QCOMPARE(PlacedWeeks(doc), (Placed{{1, 1}, {1000, 2}}));
  }

  // The in-use bit: set once the week differs from a blank week, kept
  // once set, and only in-use weeks reach the file.
  void inUseBit_data() {
    // Each row sets a talk and a flags word on the slot at index 1000, and says whether bit 0 of
    // its flags should be set afterwards.
    QTest::addColumn<int>("talk");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("inUse");
    QTest::newRow("blank week never used") << 0 << 0 << false;
    QTest::newRow("with a talk") << 12 << 0 << true;
    // Flags 1 with no talk: the bit is already set and stays, so the week still counts as in use.
    QTest::newRow("emptied after use keeps the bit") << 0 << 1 << true;
    // Flags 0x04 alone make the week differ from a blank week, which is enough to set the bit.
    QTest::newRow("event bits alone") << 0 << 0x04 << true;
  }
  void inUseBit() {
    QFETCH(int, talk);
    QFETCH(int, flags);
    QFETCH(bool, inUse);
    TestDocument t;
    CQrDoc &doc = t.Open();
    // OfIndex(1000) names week 1001, as the first word of the saved record shows below.
    WeekRecord w = doc.GetWeek(CQrDoc::OfIndex(1000));
    w.talkNumber = std::uint16_t(talk);
    w.flags = std::uint16_t(flags);
    QVERIFY(doc.StoreWeek(w, CQrDoc::OfIndex(1000)));
    QCOMPARE(bool(doc.GetWeek(CQrDoc::OfIndex(1000)).flags & 1), inUse);
    QVERIFY(doc.SaveWeeks());
    const QByteArray file = ReadFile(t.Path("history.dat"));
    // A week that never became in use writes nothing and leaves an empty file; one that did writes
    // exactly one 64-byte record.
    QCOMPARE(file.size(), inUse ? 64 : 0);
    if (inUse) {
      QCOMPARE(Word(file, 0), std::uint16_t(1001));
      QCOMPARE(Word(file, 4), std::uint16_t(talk));
      // The saved flags are the stored ones with bit 0 added, so 0x04 is written as 0x05.
      QCOMPARE(Word(file, 20), std::uint16_t(flags | 1));
    }
  }

  void savedLayout() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    // A default WeekRecord filled with keys only; storing it at index 1275 makes week 1276 in use.
    WeekRecord w;
    w.week = 5; // a stray week number: the slot's own is stored
    w.speakerKey = 0x0102;
    w.chairmanKey = 7;
    w.hostKey = 30001;
    w.outSpeakerKeys[5] = 9;
    w.outCongregationKeys[0] = 4;
    w.outTalkNumbers[5] = 188;
    QVERIFY(doc.StoreWeek(w, CQrDoc::OfIndex(1275)));
    // Storing the unchanged blank week back at index 781 must not make it in use, so only one
    // record reaches the file.
    QVERIFY(doc.StoreWeek(doc.GetWeek(CQrDoc::OfIndex(781)), CQrDoc::OfIndex(781)));
    QVERIFY(doc.SaveWeeks());
    const QByteArray file = ReadFile(t.Path("history.dat"));
    QCOMPARE(file.size(), 64);
    // Bytes 0 to 3 hold week 1276 (fc 04) and speaker key 0x0102 (02 01), both low byte first.
    QCOMPARE(file.mid(0, 4), QByteArray::fromHex("fc040201"));
    QCOMPARE(Word(file, 14), std::uint16_t(7));
    QCOMPARE(Word(file, 18), std::uint16_t(30001));
    QCOMPARE(Word(file, 20), std::uint16_t(1));
    // Out-speaker keys take six words from byte 28, so slot 5 sits at 28 + 5 × 2 = 38.
    // Out-congregation keys start at 40 and out-talk numbers at 52, which puts talk slot 5 at 62.
    QCOMPARE(Word(file, 38), std::uint16_t(9));
    QCOMPARE(Word(file, 40), std::uint16_t(4));
    QCOMPARE(Word(file, 62), std::uint16_t(188));
  }

  void outsideTheWindow() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    WeekRecord w;
    w.talkNumber = 3;
    // Index 779 is week 780, one before the window's first week 781, so StoreWeek refuses it and
    // returns false.
    QVERIFY(!doc.StoreWeek(w, CQrDoc::OfIndex(779)));
    // Index 1780 is week 1781, one past the window. Index 1779, week 1780, is the last slot and is
    // accepted.
    QVERIFY(!doc.StoreWeek(w, CQrDoc::OfIndex(780 + 1000)));
    QVERIFY(doc.StoreWeek(w, CQrDoc::OfIndex(780 + 999)));
    // Below the window and past it every week reads as a blank week.
    QVERIFY(CWeekTable::IsBlank(doc.GetWeek(CQrDoc::OfIndex(100))));
    // The blank week returned outside the window carries week 0, not the number that was asked
    // for.
    QCOMPARE(int(doc.GetWeek(CQrDoc::OfIndex(100)).week), 0);
    QVERIFY(CWeekTable::IsBlank(doc.GetWeek(CQrDoc::OfIndex(780 + 1000))));
    QCOMPARE(int(doc.GetWeek(CQrDoc::OfIndex(780 + 999)).talkNumber), 3);
  }

  void saveIntoReadOnlyDirectory() {
    TestDocument t;
    const QByteArray old = HistoryFile({800});
    QVERIFY(WriteFile(t.Path("history.dat"), old));
    CQrDoc &doc = t.Open();
    WeekRecord w = doc.GetWeek(CQrDoc::OfIndex(900));
    w.talkNumber = 44;
    QVERIFY(doc.StoreWeek(w, CQrDoc::OfIndex(900)));
    // With owner read and execute only, the directory no longer lets the file be replaced, so
    // SaveWeeks must fail.
    QFile::setPermissions(t.dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The failure comes through the prompter: the file's native path followed by the message that
    // the file could not be updated.
    t.prompter.Expect(QDir::toNativeSeparators(t.Path("history.dat")) +
                      QStringLiteral(" isimli dosya güncellenemedi"));
    QVERIFY(!doc.SaveWeeks());
    // Write permission is restored right after the failed save, so nothing later runs against a
    // read-only directory.
    QFile::setPermissions(t.dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(t.prompter.AllAnswered());
    // The failed save leaves the old file byte for byte. The edit to week 901 stays in memory, and
    // week 800 from the file stays at index 799.
    QCOMPARE(ReadFile(t.Path("history.dat")), old);
    QCOMPARE(int(doc.GetWeek(CQrDoc::OfIndex(900)).talkNumber), 44);
    QCOMPARE(int(doc.GetWeek(CQrDoc::OfIndex(799)).talkNumber), 1);
  }

  void newYearDropsOldestWeeks() {
    TestDocument t;
    QVERIFY(WriteFile(t.Path("history.dat"), HistoryFile({781, 833, 1780})));
    CQrDoc &doc = t.Open(QDate(2025, 1, 2)); // windowFirst 832
    // Week 781 falls before the new window 833..1832 and is dropped on load; 833 and 1780 keep
    // talks 2 and 3.
    QCOMPARE(PlacedWeeks(doc), (Placed{{833, 2}, {1780, 3}}));
    QVERIFY(doc.SaveWeeks());
    const QByteArray file = ReadFile(t.Path("history.dat"));
    // Saving writes only what the window still holds: two records, 128 bytes, with week 781 gone
    // from the file.
    QCOMPARE(file.size(), 128);
    QCOMPARE(Word(file, 0), std::uint16_t(833));
    QCOMPARE(Word(file, 64), std::uint16_t(1780));
  }

  void assignmentOf_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("skip");
    QTest::addColumn<int>("role");
    // Week 1000: local speaker 5, chairman 6 who also goes out, reader 7.
    QTest::newRow("outgoing before chairman") << 6 << 0 << 2;
    QTest::newRow("outgoing skipped") << 6 << 2 << 3;
    QTest::newRow("local speaker") << 5 << 0 << 1;
    QTest::newRow("local speaker skipped") << 5 << 1 << 0;
    QTest::newRow("reader") << 7 << 3 << 4;
    QTest::newRow("no duty") << 8 << 0 << 0;
    // Key 0 matches no role, even though every unset field of the week is 0.
    QTest::newRow("none key") << 0 << 0 << 0;
  }
  void assignmentOf() {
    QFETCH(int, key);
    QFETCH(int, skip);
    QFETCH(int, role);
    TestDocument t;
    CQrDoc &doc = t.Open();
    WeekRecord w;
    w.speakerKey = 5;
    w.chairmanKey = 6;
    w.readerKey = 7;
    // Key 6 goes out from slot 3 of the outgoing arrays as well as chairing.
    w.outSpeakerKeys[3] = 6;
    QVERIFY(doc.StoreWeek(w, CQrDoc::OfIndex(1000)));
    QCOMPARE(doc.AssignmentOf(std::uint16_t(key), CQrDoc::OfIndex(1000), skip), role);
    // The same key in the next week, which holds nothing, has no role whatever skip says.
    QCOMPARE(doc.AssignmentOf(std::uint16_t(key), CQrDoc::OfIndex(1001), skip), 0);
  }

  void countDutiesAhead() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const int today = doc.todayWeek;
    // Indices today - 1 and today + 55 fall outside the count. Of these five weeks only today,
    // today + 30 and today + 54 count, giving 3.
    for (const int i : {today - 1, today, today + 30, today + 54, today + 55}) {
      WeekRecord w;
      w.readerKey = 9;
      w.hostKey = 10; // hosting is no duty here
      QVERIFY(doc.StoreWeek(w, CQrDoc::OfIndex(i)));
    }
    QCOMPARE(doc.CountDutiesAhead(9), 3);
    // Key 10 hosts in all five weeks, and hosting counts as no duty, so it gets 0.
    QCOMPARE(doc.CountDutiesAhead(10), 0);
  }

  // Every reference to a key leaves the whole window, its first week too.
  void keysClearedEverywhere() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    WeekRecord first;
    first.speakerKey = 5;
    first.talkNumber = 20;
    first.speakerCongregationKey = 3;
    first.chairmanKey = 5;
    first.hostKey = 30002;
    // Index 780 is week 781, the window's first slot, and speaker 5 is also its chairman.
    QVERIFY(doc.StoreWeek(first, CQrDoc::OfIndex(780)));
    WeekRecord out;
    const std::uint16_t speakers[] = {8, 5, 9, 5};
    for (int j = 0; j < 4; ++j) {
      out.outSpeakerKeys[j] = speakers[j];
      // Out-congregations are 11, 12, 3 and 14, and talks are 100 to 103. Removing speaker 5's two
      // entries (slots 1 and 3) leaves 8/11/100 and 9/3/102, moved up to the front.
      out.outCongregationKeys[j] = std::uint16_t(j == 2 ? 3 : 11 + j);
      out.outTalkNumbers[j] = std::uint16_t(100 + j);
    }
    out.readerKey = 5;
    // Index 1779 is week 1780, the window's last slot, so both ends of the window are covered.
    QVERIFY(doc.StoreWeek(out, CQrDoc::OfIndex(1779)));
    CWeekTable &weeks = doc.Weeks();

    // One week changes: week 781's speaker congregation goes from 3 to 4, which is why
    // ClearCongregationKey(4) below finds one week.
    QCOMPARE(weeks.SetSpeakerCongregation(5, 4), 1);
    QCOMPARE(int(doc.GetWeek(CQrDoc::OfIndex(780)).speakerCongregationKey), 4);
    // The count is of weeks, not fields. Speaker and chairman in week 781, plus reader and two
    // outgoing slots in week 1780, give 2.
    QCOMPARE(weeks.ClearSpeakerKey(5), 2);
    const WeekRecord a = doc.GetWeek(CQrDoc::OfIndex(780));
    QCOMPARE(int(a.speakerKey), 0);
    QCOMPARE(int(a.chairmanKey), 0);
    QCOMPARE(int(a.talkNumber), 20); // the talk was still given that week
    const WeekRecord b = doc.GetWeek(CQrDoc::OfIndex(1779));
    QCOMPARE(int(b.readerKey), 0);
    QCOMPARE(QList<int>(std::begin(b.outSpeakerKeys), std::end(b.outSpeakerKeys)),
             QList<int>({8, 9, 0, 0, 0, 0}));
    QCOMPARE(QList<int>(std::begin(b.outCongregationKeys), std::end(b.outCongregationKeys)),
             QList<int>({11, 3, 0, 0, 0, 0}));
    QCOMPARE(QList<int>(std::begin(b.outTalkNumbers), std::end(b.outTalkNumbers)),
             QList<int>({100, 102, 0, 0, 0, 0}));

    // Only the out-congregation 3 in week 1780 is cleared. Speaker 9 keeps his slot, unlike
    // ClearSpeakerKey, which removes the whole entry.
    QCOMPARE(weeks.ClearCongregationKey(3), 1);
    QCOMPARE(int(doc.GetWeek(CQrDoc::OfIndex(1779)).outCongregationKeys[1]), 0);
    QCOMPARE(int(doc.GetWeek(CQrDoc::OfIndex(1779)).outSpeakerKeys[1]), 9);
    QCOMPARE(weeks.ClearCongregationKey(4), 1);
    QCOMPARE(weeks.ClearHostKey(30002), 1);
    QCOMPARE(int(doc.GetWeek(CQrDoc::OfIndex(780)).hostKey), 0);
    // Key 0 clears nothing and reports 0, though empty fields hold 0.
    QCOMPARE(weeks.ClearSpeakerKey(0), 0);
  }
};

QUORIL_TEST_GUILESS_MAIN(WeeksTest)
#include "test_weeks.moc"
