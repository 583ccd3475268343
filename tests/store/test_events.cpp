/*
 * Tests the special events of special.dat: the 144-byte record layout, loading a damaged file,
 * which events PutEvent accepts and how it marks the week, the assignments an event cancels, and
 * ReloadSchedule. Event builds a record in memory, and EventFile builds raw bytes for the loader.
 * EventWeeks lists the loaded weeks in stored order, which shows the sorting.
 */
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "store/RecordText.h"

#include <QTest>

namespace {

SpecialEventRecord Event(int week, int flags, const QString &name = QString()) {
  SpecialEventRecord e;
  e.week = std::uint16_t(week);
  e.flags = std::uint16_t(flags);
  RecordText::Write(e.name, name);
  return e;
}

// Each record is 144 bytes. The week goes low byte first in bytes 0-1, flags 2 go in bytes 2-3 and
// the name starts at byte 4; the rest is zero.
QByteArray EventFile(const QList<QPair<int, QByteArray>> &events) {
  QByteArray bytes;
  for (const auto &[week, name] : events) {
    QByteArray r(144, '\0');
    r[0] = char(week & 0xFF);
    r[1] = char(week >> 8);
    r[2] = 2;
    r.replace(4, name.size(), name);
    bytes += r;
  }
  return bytes;
}

QList<int> EventWeeks(const CQrDoc &doc) {
  QList<int> out;
  for (const SpecialEventRecord &e : doc.Events().Events())
    out.append(e.week);
  return out;
}

} // namespace

class EventsTest : public QObject {
  Q_OBJECT
private slots:
  void layoutOnDisk() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    SpecialEventRecord e = Event(1300, 0x14, QStringLiteral("Çevre"));
    RecordText::Write(e.talkTitle, QStringLiteral("Işık"));
    QVERIFY(doc.PutEvent(e));
    QVERIFY(doc.SaveEvents());
    const QByteArray file = ReadFile(t.Path("special.dat"));
    QCOMPARE(file.size(), 144);
    // Week 1300 is 0x0514, stored as 14 05, followed by flags 0x14 as 14 00, both low byte first.
    QCOMPARE(file.mid(0, 4), QByteArray::fromHex("14051400"));
    QCOMPARE(file.mid(4, 6), QByteArray::fromHex("c765767265") + QByteArray(1, '\0'));
    QCOMPARE(file.mid(44, 5), QByteArray::fromHex("49fefd6b00"));
    // No events: the file is still rewritten, empty.
    QVERIFY(doc.DeleteEvent(0));
    QVERIFY(doc.SaveEvents());
    QCOMPARE(ReadFile(t.Path("special.dat")), QByteArray());
  }

  // A damaged file: out of order, two events of one week, a torn record,
  // a week outside the window. Every whole record is kept and saved again;
  // the first of a week is the week's event until it is deleted.
  void loadDamagedFile() {
    TestDocument t;
    const QByteArray file =
        EventFile({{900, "first"}, {850, "b"}, {900, "second"}, {2000, "later"}});
    QVERIFY(WriteFile(t.Path("special.dat"), file + QByteArray(100, 'x')));
    CQrDoc &doc = t.Open();
    // Loading sorts by week and keeps week 2000, which PutEvent refuses as past the window.
    QCOMPARE(EventWeeks(doc), QList<int>({850, 900, 900, 2000}));
    const int found = doc.FindEventOfWeek(CQrDoc::OfIndex(900));
    // FindEventOfWeek counts from 1: week 850 is first and the first 900 is second. 0 means none,
    // as for week 901.
    QCOMPARE(found, 2);
    QCOMPARE(RecordText::Read(doc.Events().Events()[found - 1].name), QStringLiteral("first"));
    QCOMPARE(doc.FindEventOfWeek(CQrDoc::OfIndex(901)), 0);
    // Loading leaves the file as it was; only SaveEvents drops the torn tail.
    QCOMPARE(ReadFile(t.Path("special.dat")).size(), file.size() + 100);
    QVERIFY(doc.SaveEvents());
    QCOMPARE(ReadFile(t.Path("special.dat")).size(), 4 * 144);
    QVERIFY(doc.DeleteEvent(found - 1));
    QCOMPARE(
        RecordText::Read(doc.Events().Events()[doc.FindEventOfWeek(CQrDoc::OfIndex(900)) - 1].name),
        QStringLiteral("second"));
    // Week 900 still holds 0x03, the remaining event's 0x02 with bit 0 set.
    QCOMPARE(int(doc.GetWeek(CQrDoc::OfIndex(900)).flags), 0x03);
  }

  void putMarksWeek_data() {
    QTest::addColumn<int>("week");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("weekFlags");
    // The week gets the event flags with bit 0 added. 0x1d08 keeps only its kind 0x08, so the week
    // gets 0x09. Weeks 780 to 1779 are accepted.
    QTest::newRow("assembly") << 1000 << 0x02 << true << 0x03;
    QTest::newRow("visit keeping chairman and host") << 1000 << 0x34 << true << 0x35;
    QTest::newRow("cancellation marks not stored") << 1000 << 0x1d08 << true << 0x09;
    QTest::newRow("first week of the window") << 780 << 0x02 << true << 0x03;
    QTest::newRow("below the window") << 779 << 0x02 << false << 0;
    QTest::newRow("past the window") << 1780 << 0x02 << false << 0;
    // 0x10 carries no kind and 0x06 carries two (0x02 and 0x04); exactly one kind bit is needed.
    QTest::newRow("no kind") << 1000 << 0x10 << false << 0;
    QTest::newRow("two kinds") << 1000 << 0x06 << false << 0;
  }
  void putMarksWeek() {
    QFETCH(int, week);
    QFETCH(int, flags);
    QFETCH(bool, accepted);
    QFETCH(int, weekFlags);
    TestDocument t;
    CQrDoc &doc = t.Open();
    QCOMPARE(doc.PutEvent(Event(week, flags)), accepted);
    QCOMPARE(int(doc.GetWeek(CQrDoc::OfIndex(week)).flags), weekFlags);
    QCOMPARE(doc.FindEventOfWeek(CQrDoc::OfIndex(week)), accepted ? 1 : 0);
    if (accepted)
      QCOMPARE(int(doc.Events().Events()[0].flags), weekFlags & ~1);
  }

  void putKeepsOneEventAWeekInOrder() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    QVERIFY(doc.PutEvent(Event(1100, 2, QStringLiteral("a"))));
    QVERIFY(doc.PutEvent(Event(900, 4, QStringLiteral("b"))));
    QVERIFY(doc.PutEvent(Event(1000, 8, QStringLiteral("c"))));
    QVERIFY(doc.PutEvent(Event(900, 8, QStringLiteral("d")))); // replaces b
    QCOMPARE(EventWeeks(doc), QList<int>({900, 1000, 1100}));
    QCOMPARE(RecordText::Read(doc.Events().Events()[0].name), QStringLiteral("d"));
    // 9 is d's kind 8 plus bit 0; b's kind 4 is gone, not merged.
    QCOMPARE(int(doc.GetWeek(CQrDoc::OfIndex(900)).flags), 9);
    QCOMPARE(doc.FindEventOfWeek(CQrDoc::OfIndex(1100)), 3);
    QVERIFY(doc.DeleteEvent(1));
    // Only two events remain after the first delete, so index 2 is out of range.
    QVERIFY(!doc.DeleteEvent(2));
    QCOMPARE(EventWeeks(doc), QList<int>({900, 1100}));
    QCOMPARE(doc.FindEventOfWeek(CQrDoc::OfIndex(1100)), 2);
    QCOMPARE(doc.FindEventOfWeek(CQrDoc::OfIndex(1000)), 0);
    QCOMPARE(int(doc.GetWeek(CQrDoc::OfIndex(1000)).flags), 1);
  }

  // Which assignments of a week an event takes away, and clearing them.
  // Week 1000 holds what "holds" names: s = speaker, t = talk, g = the
  // speaker's congregation, c = chairman, h = host, r = reader.
  void cancellations_data() {
    QTest::addColumn<QString>("holds");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("marked");
    QTest::addColumn<QString>("left");
    // marked is f after EventCancellations. 0x100 joins when a speaker, talk or congregation is
    // held, 0x400 for a chairman, and 0x800 and 0x1000 for host and reader. Keep bits 0x10, 0x20
    // and 0x40 hold back chairman, host and reader.
    QTest::newRow("assembly keeping chairman") << "sc" << 0x12 << 0x112 << "c";
    QTest::newRow("assembly takes all") << "stgchr" << 0x02 << 0x1d02 << "";
    QTest::newRow("talk without speaker") << "t" << 0x08 << 0x108 << "";
    QTest::newRow("congregation only") << "g" << 0x04 << 0x104 << "";
    QTest::newRow("everyone kept") << "chr" << 0x78 << 0x78 << "chr";
    QTest::newRow("host and reader go") << "chr" << 0x18 << 0x1818 << "c";
    QTest::newRow("empty week") << "" << 0x02 << 0x02 << "";
  }
  void cancellations() {
    QFETCH(QString, holds);
    QFETCH(int, flags);
    QFETCH(int, marked);
    QFETCH(QString, left);
    TestDocument t;
    CQrDoc &doc = t.Open();
    WeekRecord w;
    w.speakerKey = holds.contains('s') ? 5 : 0;
    w.talkNumber = holds.contains('t') ? 12 : 0;
    w.speakerCongregationKey = holds.contains('g') ? 3 : 0;
    w.chairmanKey = holds.contains('c') ? 6 : 0;
    w.hostKey = holds.contains('h') ? 30001 : 0;
    w.readerKey = holds.contains('r') ? 7 : 0;
    w.outSpeakerKeys[0] = 9;
    QVERIFY(doc.StoreWeek(w, CQrDoc::OfIndex(1000)));
    auto f = std::uint16_t(flags);
    // Returns true exactly when marks were added to f, which is updated in place.
    QCOMPARE(doc.EventCancellations(CQrDoc::OfIndex(1000), f), marked != flags);
    QCOMPARE(int(f), marked);
    // Clears the fields that f marks; kept fields and outgoing speakers stay.
    doc.ApplyCancellations(CQrDoc::OfIndex(1000), f);
    const WeekRecord after = doc.GetWeek(CQrDoc::OfIndex(1000));
    QString kept;
    if (after.speakerKey)
      kept += 's';
    if (after.talkNumber)
      kept += 't';
    if (after.speakerCongregationKey)
      kept += 'g';
    if (after.chairmanKey)
      kept += 'c';
    if (after.hostKey)
      kept += 'h';
    if (after.readerKey)
      kept += 'r';
    QCOMPARE(kept, left);
    QCOMPARE(int(after.outSpeakerKeys[0]), 9);
    QCOMPARE(int(after.flags), 1);
  }

  // Cancelling the console: both files are read again, unsaved changes
  // of weeks and events are gone.
  void reloadSchedule() {
    // Saved state: week 1000 with talk 33 and an event at 1001. The unsaved edits delete that
    // event, put one at 1002 and set talk 44.
    TestDocument t;
    CQrDoc &doc = t.Open();
    WeekRecord w;
    w.talkNumber = 33;
    QVERIFY(doc.StoreWeek(w, CQrDoc::OfIndex(1000)));
    QVERIFY(doc.PutEvent(Event(1001, 2)));
    QVERIFY(doc.SaveWeeks());
    QVERIFY(doc.SaveEvents());
    QVERIFY(doc.DeleteEvent(0));
    QVERIFY(doc.PutEvent(Event(1002, 4)));
    w.talkNumber = 44;
    QVERIFY(doc.StoreWeek(w, CQrDoc::OfIndex(1000)));
    doc.ReloadSchedule();
    QCOMPARE(EventWeeks(doc), QList<int>({1001}));
    QCOMPARE(int(doc.GetWeek(CQrDoc::OfIndex(1000)).talkNumber), 33);
    // The reloaded event marks week 1001 again, while week 1002 loses the mark of the unsaved
    // event.
    QCOMPARE(int(doc.GetWeek(CQrDoc::OfIndex(1001)).flags), 3);
    QCOMPARE(int(doc.GetWeek(CQrDoc::OfIndex(1002)).flags), 0);
  }
};

QUORIL_TEST_GUILESS_MAIN(EventsTest)
#include "test_events.moc"
