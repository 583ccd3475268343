/*
 * Tests the congregation table kept in cong.dat: how fixed 256-byte records load into an in-memory
 * index, and how additions, updates and deletions write back to the file and to stored weeks. The
 * helpers build record bytes by hand at fixed offsets, so the tests check the on-disk layout
 * independently of the record struct. Each test writes files into a TestDocument directory, opens
 * the document, calls table or document methods, and compares both the returned values and the
 * bytes read back from disk. Expected failure messages go through the scripted prompter, and
 * AllAnswered confirms that each expected message was shown.
 */
#include "SpeakerFiles.h"
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "store/RecordText.h"

#include <QTest>

#include <cstring>

namespace {

// A cong.dat record built byte by byte, independent of the record struct.
QByteArray RawRecord(const QByteArray &name, int key, int dayOdd = 0, int dayEven = 0) {
  // The name takes at most the first 50 bytes and has no NUL when it is exactly 50 long. The key
  // goes at 174..175 and the odd-year and even-year meeting day bytes at 226 and 227; all other
  // bytes stay zero.
  QByteArray r(256, '\0');
  std::memcpy(r.data(), name.constData(), std::size_t(std::min<qsizetype>(name.size(), 50)));
  // The key is little-endian: key 300 = 0x012C stores 0x2C at 174 and 0x01 at 175.
  r[174] = char(key & 0xFF);
  r[175] = char(key >> 8);
  r[226] = char(dayOdd);
  r[227] = char(dayEven);
  return r;
}

// cong.dat with record 0 blank and record n = the given records in turn.
QByteArray CongFile(const QList<QByteArray> &records) {
  // The blank leading record puts the first given record at byte 256, which is record number 1, so
  // keys 1, 2, ... line up with their record numbers in most tests.
  QByteArray file(256, '\0');
  for (const QByteArray &r : records)
    file += r;
  return file;
}

// The record is value-initialised, so every field except the name is zero, including the key that
// AddCongregation fills in.
CongregationRecord Named(const QString &name) {
  CongregationRecord rec{};
  RecordText::Write(rec.name, name);
  return rec;
}

// Returns the names in the table's current index order, so tests can observe sorting, renames and
// deletions.
QStringList IndexNames(const CCongregationTable &table) {
  QStringList names;
  for (const CongregationIndexEntry &e : table.Entries())
    names << RecordText::Read(e.name);
  return names;
}

// Reads record n's little-endian key from raw file bytes; for n = 1 it combines the bytes at 430
// and 431.
int KeyAt(const QByteArray &file, int n) {
  return quint8(file[n * 256 + 174]) | quint8(file[n * 256 + 175]) << 8;
}

} // namespace

class CongregationTest : public QObject {
  Q_OBJECT
private slots:
  // Fills each field at its own offset and checks that the index entry, the lookups and a full
  // record read all find it there.
  void loadReadsFieldsAtTheirOffsets() {
    TestDocument t;
    QByteArray rec = RawRecord("Merkez", 1, 2, 7);
    std::memcpy(rec.data() + 50, "Hal 1", 5);
    std::memcpy(rec.data() + 164, "10:00", 5);
    rec[178] = char(0x31); // circuit 30001 = 0x7531
    rec[179] = char(0x75);
    // Offsets 182, 184 and 186 hold the elders coordinator, secretary and talk coordinator keys
    // checked below.
    rec[182] = 4;
    rec[184] = 5;
    rec[186] = 6;
    std::memcpy(rec.data() + 188, "13:30", 5);
    QVERIFY(WriteFile(t.Path("cong.dat"), CongFile({rec})));
    CQrDoc &doc = t.Open();
    const CCongregationTable &table = doc.Congregations();
    // Count is the number of index entries, while RecordCount also counts the blank record 0.
    QCOMPARE(table.Count(), std::size_t(1));
    QCOMPARE(table.RecordCount(), 2u);
    const CongregationIndexEntry &e = table.Entries()[0];
    QCOMPARE(RecordText::Read(e.name), QStringLiteral("Merkez"));
    QCOMPARE(int(e.key), 1);
    QCOMPARE(int(e.recordNumber), 1);
    QCOMPARE(int(e.circuitKey), 30001);
    QCOMPARE(int(e.eldersCoordinatorKey), 4);
    QCOMPARE(int(e.secretaryKey), 5);
    QCOMPARE(int(e.talkCoordinatorKey), 6);
    QCOMPARE(table.TalkCoordinatorOf(1), std::uint16_t(6));
    // The odd year reads the time stored at offset 164 and the even year the one at 188.
    QCOMPARE(table.MeetingTimeOfYear(1, 2023), QStringLiteral("10:00"));
    QCOMPARE(table.MeetingTimeOfYear(1, 2024), QStringLiteral("13:30"));
    QCOMPARE(doc.MeetingTimeOfWeek(1, CQrDoc::OfIndex(1275)), QStringLiteral("13:30")); // June 2024
    QCOMPARE(doc.MeetingTimeOfWeek(1, CQrDoc::OfIndex(1275 - 52)), QStringLiteral("10:00"));
    // An unknown key gives an empty time rather than failing.
    QCOMPARE(doc.MeetingTimeOfWeek(9, CQrDoc::OfIndex(1275)), QString());
    // MeetingDayOfWeek takes an index position, not a key: an odd-year week reads byte 226 (2) and
    // an even-year week reads byte 227 (7).
    QCOMPARE(int(doc.MeetingDayOfWeek(0, CQrDoc::OfIndex(1275 - 52))), 2);
    QCOMPARE(int(doc.MeetingDayOfWeek(0, CQrDoc::OfIndex(1275))), 7);
    CongregationRecord full;
    // A successful read returns a nonzero value (1 here) and fills the whole record, including the
    // hall address at offset 50.
    QCOMPARE(table.ReadCongregation(0, full), 1u);
    QCOMPARE(RecordText::Read(full.hallAddress1), QStringLiteral("Hal 1"));
  }

  // Adding to a fresh directory gives key 1, writes it back into rec.key, and appends one record,
  // growing the file from 256 to 512 bytes.
  void addWritesRecordBytes() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    CongregationRecord rec = Named(QStringLiteral("Çamlık"));
    RecordText::Write(rec.mapFile, QStringLiteral("harita.jpg"));
    rec.circuitKey = 30002;
    rec.meetingDayEven = 3;
    QCOMPARE(doc.Congregations().AddCongregation(rec), std::uint16_t(1));
    QCOMPARE(int(rec.key), 1);
    const QByteArray file = ReadFile(t.Path("cong.dat"));
    QCOMPARE(file.size(), 512);
    // windows-1254: Ç = \307, ı = \375
    QCOMPARE(file.mid(256, 7), QByteArray("\307aml\375k\0", 7));
    QCOMPARE(KeyAt(file, 1), 1);
    // Circuit 30002 = 0x7532 is stored little-endian at 178..179, and the map file name at offset
    // 198.
    QCOMPARE(quint8(file[256 + 178]), quint8(0x32));
    QCOMPARE(quint8(file[256 + 179]), quint8(0x75));
    QCOMPARE(file.mid(256 + 198, 11), QByteArray("harita.jpg\0", 11));
    QCOMPARE(int(file[256 + 227]), 3);
    QCOMPARE(doc.Congregations().RecordCount(), 2u);
  }

  // Keys are record numbers; the lowest free record is given out first.
  void keyReuse() {
    // The file holds six blank records; A to D take keys and records 1 to 4.
    TestDocument t;
    // Records 1..5 free on disk: the first congregation still gets 1.
    QVERIFY(WriteFile(t.Path("cong.dat"), QByteArray(6 * 256, '\0')));
    CQrDoc &doc = t.Open();
    CCongregationTable &table = doc.Congregations();
    for (const char *name : {"A", "B", "C", "D"}) {
      CongregationRecord rec = Named(QString::fromLatin1(name));
      table.AddCongregation(rec);
    }
    QCOMPARE(KeyAt(ReadFile(t.Path("cong.dat")), 4), 4);
    // FindCongregationByKey gives a 1-based position, or 0 when there is none, so subtracting one
    // gives the position DeleteCongregation expects.
    QVERIFY(doc.DeleteCongregation(table.FindCongregationByKey(3) - 1));
    // Deletion zeroes the record's key on disk, which frees both the key and the record.
    QCOMPARE(KeyAt(ReadFile(t.Path("cong.dat")), 3), 0);
    QCOMPARE(table.FindCongregationByKey(3), 0);
    CongregationRecord e = Named(QStringLiteral("E"));
    // E reuses the freed record 3, F takes the still-blank record 5, and G appends record 6,
    // growing the file to 7 records.
    QCOMPARE(table.AddCongregation(e), std::uint16_t(3));
    CongregationRecord f = Named(QStringLiteral("F"));
    QCOMPARE(table.AddCongregation(f), std::uint16_t(5));
    CongregationRecord g = Named(QStringLiteral("G"));
    QCOMPARE(table.AddCongregation(g), std::uint16_t(6));
    QCOMPARE(ReadFile(t.Path("cong.dat")).size(), 7 * 256);
    QCOMPARE(table.RecordCount(), 7u);
    table.SortCongregations();
    QCOMPARE(IndexNames(table), QStringList({"A", "B", "D", "E", "F", "G"}));
  }

  // Records 1..65535 each carry their own key and a nonblank name, so every nonzero 16-bit key is
  // taken.
  void addRefusedWhenEveryKeyIsTaken() {
    TestDocument t;
    QByteArray file(65536 * 256, '\0');
    for (int n = 1; n <= 65535; ++n) {
      file[n * 256] = 'C';
      file[n * 256 + 174] = char(n & 0xFF);
      file[n * 256 + 175] = char(n >> 8);
    }
    QVERIFY(WriteFile(t.Path("cong.dat"), file));
    CQrDoc &doc = t.Open();
    QCOMPARE(doc.Congregations().Count(), std::size_t(65535));
    t.prompter.Expect(QStringLiteral("cemaat eklenemedi"));
    CongregationRecord rec = Named(QStringLiteral("Yeni"));
    // With no key left, AddCongregation shows the expected prompt and returns 0; neither the index
    // nor the file grows.
    QCOMPARE(doc.Congregations().AddCongregation(rec), std::uint16_t(0));
    QVERIFY(t.prompter.AllAnswered());
    QCOMPARE(doc.Congregations().Count(), std::size_t(65535));
    QCOMPARE(QFileInfo(t.Path("cong.dat")).size(), qint64(65536) * 256);
    QCOMPARE(doc.Congregations().FindCongregationByKey(65535), 65535);
  }

  // A write-protected cong.dat must make add, update and delete each prompt once and leave the
  // index as it was.
  void failedWritesChangeNothing() {
    TestDocument t;
    QVERIFY(WriteFile(t.Path("cong.dat"), CongFile({RawRecord("Eski", 1)})));
    CQrDoc &doc = t.Open();
    CCongregationTable &table = doc.Congregations();
    const QString path = t.Path("cong.dat");
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    const QString failure = QStringLiteral("cong.dat isimli dosya güncellenemedi");

    t.prompter.Expect(failure);
    CongregationRecord rec = Named(QStringLiteral("Yeni"));
    QCOMPARE(table.AddCongregation(rec), std::uint16_t(0));
    t.prompter.Expect(failure);
    QVERIFY(!table.UpdateCongregation(0, Named(QStringLiteral("Değişti"))));
    t.prompter.Expect(failure);
    QVERIFY(!doc.DeleteCongregation(0));
    QVERIFY(t.prompter.AllAnswered());
    QCOMPARE(IndexNames(table), QStringList({"Eski"}));
    QCOMPARE(table.FindCongregationByKey(1), 1);

    // With write permission restored, the same update succeeds and keeps key 1 in record 1.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(table.UpdateCongregation(0, Named(QStringLiteral("Değişti"))));
    QCOMPARE(IndexNames(table), QStringList({"Değişti"}));
    QCOMPARE(KeyAt(ReadFile(path), 1), 1);
  }

  // Key 2 is given out again, so no week of the window may keep naming it.
  void deletionClearsWeeks() {
    // Weeks at the window's first index, at 1275 and at its last index (windowFirst + 999) name
    // key 2 as the speaker's congregation and in out slot 3.
    TestDocument t;
    QVERIFY(WriteFile(t.Path("cong.dat"), CongFile({RawRecord("A", 1), RawRecord("B", 2)})));
    CQrDoc &doc = t.Open();
    const int first = doc.windowFirst, last = doc.windowFirst + 999;
    for (int index : {first, 1275, last}) {
      WeekRecord week = doc.GetWeek(CQrDoc::OfIndex(index));
      week.speakerKey = 9;
      week.speakerCongregationKey = 2;
      week.outCongregationKeys[0] = 1;
      week.outCongregationKeys[3] = 2;
      QVERIFY(doc.StoreWeek(week, CQrDoc::OfIndex(index)));
    }
    // Deleting congregation 2 must zero every mention of key 2 while leaving key 1 and the speaker
    // key alone.
    QVERIFY(doc.DeleteCongregation(doc.Congregations().FindCongregationByKey(2) - 1));
    for (int index : {first, 1275, last}) {
      const WeekRecord week = doc.GetWeek(CQrDoc::OfIndex(index));
      QCOMPARE(int(week.speakerKey), 9);
      QCOMPARE(int(week.speakerCongregationKey), 0);
      QCOMPARE(int(week.outCongregationKeys[0]), 1);
      QCOMPARE(int(week.outCongregationKeys[3]), 0);
    }
    // Saved at once: history.dat holds the three weeks without key 2.
    const QByteArray history = ReadFile(t.Path("history.dat"));
    // Only the three stored weeks reach history.dat, 64 bytes each; byte 40 keeps the value 1
    // while bytes 6 and 46 read 0.
    QCOMPARE(history.size(), 3 * 64);
    for (int r = 0; r < 3; ++r) {
      QCOMPARE(int(history[r * 64 + 6]), 0);
      QCOMPARE(int(history[r * 64 + 40]), 1);
      QCOMPARE(int(history[r * 64 + 46]), 0);
    }
  }

  // The answer for all keys at once equals the scan for one key, which
  // looks from 25 weeks after the console week down to the window's second
  // slot.
  void lastWeekFromCongregation() {
    // The returned week number is the matching week index plus one. Key 5's latest visit within
    // the range is console + 25, giving console + 26, while key 6's visit at console + 26 is out
    // of range, so console - 3 gives console - 2. Key 4 counts only from slot 1, and key 7
    // (console + 40) is out of range, giving 0.
    TestDocument t;
    CQrDoc &doc = t.Open();
    const auto visit = [&doc](int index, int key) {
      WeekRecord week = doc.GetWeek(CQrDoc::OfIndex(index));
      week.speakerCongregationKey = std::uint16_t(key);
      QVERIFY(doc.StoreWeek(week, CQrDoc::OfIndex(index)));
    };
    const int console = doc.todayWeek; // the week planned; week index console - 1 is today's
    visit(doc.windowFirst, 4);         // slot 0: never counted
    visit(doc.windowFirst + 1, 4);
    visit(console - 10, 5);
    visit(console + 25, 5); // slot console - windowFirst + 25: the last looked at
    visit(console + 26, 6);
    visit(console - 3, 6);
    visit(console + 40, 7);
    // The result is indexed by key and must agree with each single-key scan.
    const std::vector<WeekNumber> all = doc.LastWeeksFromCongregations(CWeek::OfNumber(console));
    QCOMPARE(doc.LastWeekFromCongregation(4, CWeek::OfNumber(console)).Number(),
             doc.windowFirst + 2);
    QCOMPARE(doc.LastWeekFromCongregation(5, CWeek::OfNumber(console)).Number(), console + 26);
    QCOMPARE(doc.LastWeekFromCongregation(6, CWeek::OfNumber(console)).Number(), console - 2);
    QCOMPARE(doc.LastWeekFromCongregation(7, CWeek::OfNumber(console)).Number(), 0);
    QCOMPARE(doc.LastWeekFromCongregation(0, CWeek::OfNumber(console)).Number(), 0);
    for (int key = 0; key < 10; ++key)
      QCOMPARE(int(all[std::size_t(key)]),
               doc.LastWeekFromCongregation(key, CWeek::OfNumber(console)).Number());
    // A later console week moves the scan's upper end past console + 40, so key 7 is found at
    // console + 41 and key 6 at console + 27.
    const int later = doc.windowFirst + 990;
    QCOMPARE(doc.LastWeekFromCongregation(7, CWeek::OfNumber(later)).Number(), console + 41);
    QCOMPARE(doc.LastWeekFromCongregation(6, CWeek::OfNumber(later)).Number(), console + 27);
    QCOMPARE(int(doc.LastWeeksFromCongregations(CWeek::OfNumber(later))[7]),
             doc.LastWeekFromCongregation(7, CWeek::OfNumber(later)).Number());
  }

  // The columns give the file bytes, the names and keys expected in the index, and the record
  // count.
  void damagedFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("recordCount");
    QTest::newRow("empty file") << QByteArray() << QStringList() << QList<int>() << 0;
    // A 200-byte tail is not a record: RecordCount is 2, the blank record 0 plus A.
    QTest::newRow("trailing partial record")
        << CongFile({RawRecord("A", 1), RawRecord("B", 2).left(200)}) << QStringList({"A"})
        << QList<int>({1}) << 2;
    QTest::newRow("name without NUL") << CongFile({RawRecord(QByteArray(50, 'x'), 1)})
                                      << QStringList({QString(50, u'x')}) << QList<int>({1}) << 2;
    // When a key repeats, only the first record carrying it enters the index.
    QTest::newRow("repeated key: first record wins")
        << CongFile({RawRecord("A", 2), RawRecord("B", 2)}) << QStringList({"A"}) << QList<int>({2})
        << 3;
    // A key of 0 marks a record as free, while 65535 loads even though it differs from its record
    // number 2.
    QTest::newRow("key other than its record number")
        << CongFile({RawRecord("A", 0), RawRecord("B", 65535)}) << QStringList({"B"})
        << QList<int>({65535}) << 3;
  }
  void damagedFiles() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, keys);
    QFETCH(int, recordCount);
    TestDocument t;
    QVERIFY(WriteFile(t.Path("cong.dat"), file));
    CQrDoc &doc = t.Open();
    const CCongregationTable &table = doc.Congregations();
    QCOMPARE(IndexNames(table), names);
    QList<int> loadedKeys;
    for (const CongregationIndexEntry &e : table.Entries())
      loadedKeys << e.key;
    QCOMPARE(loadedKeys, keys);
    QCOMPARE(int(table.RecordCount()), recordCount);
    // Loading never rewrites the file, whatever damage it finds.
    QCOMPARE(ReadFile(t.Path("cong.dat")), file);
  }

  // Additions never take a key or a record that something on disk holds.
  void additionAvoidsKeysAndRecordsInUse() {
    TestDocument t;
    // Record 1 free, record 2 carries key 1, record 3 repeats key 1.
    QVERIFY(WriteFile(t.Path("cong.dat"),
                      CongFile({RawRecord("", 0), RawRecord("A", 1), RawRecord("B", 1)})));
    CQrDoc &doc = t.Open();
    CongregationRecord rec = Named(QStringLiteral("Yeni"));
    // Record 1 cannot be used because key 1 is held elsewhere, and keys 2 and 3 cannot be used
    // because their records hold data, so 4 is the lowest number free as both key and record.
    QCOMPARE(doc.Congregations().AddCongregation(rec), std::uint16_t(4));
    const QByteArray file = ReadFile(t.Path("cong.dat"));
    QCOMPARE(KeyAt(file, 2), 1);
    QCOMPARE(KeyAt(file, 3), 1);
    QCOMPARE(KeyAt(file, 4), 4);
  }

  // A record that no longer carries its entry's key is neither read nor
  // written over.
  void keyCheckGuardsRecords() {
    TestDocument t;
    QVERIFY(WriteFile(t.Path("cong.dat"), CongFile({RawRecord("A", 1), RawRecord("B", 2)})));
    CQrDoc &doc = t.Open();
    QByteArray file = ReadFile(t.Path("cong.dat"));
    // After the document has loaded, record 1 is replaced on disk with one carrying key 7, while
    // the index entry at position 0 still expects key 1.
    file.replace(256, 256, RawRecord("Başka", 7));
    QVERIFY(WriteFile(t.Path("cong.dat"), file));
    CCongregationTable &table = doc.Congregations();
    CongregationRecord rec;
    // A mismatched key makes the read return 0 and leave the name empty.
    QCOMPARE(table.ReadCongregation(0, rec), 0u);
    QCOMPARE(rec.name[0], '\0');
    QVERIFY(!table.UpdateCongregation(0, Named(QStringLiteral("A2"))));
    QVERIFY(doc.DeleteCongregation(0)); // leaves the index, keeps the record
    QCOMPARE(ReadFile(t.Path("cong.dat")), file);
    QCOMPARE(IndexNames(table), QStringList({"B"}));
  }

  // The positions are -1, one past the single entry, and far beyond it.
  void positionsOutsideTheIndex_data() {
    QTest::addColumn<int>("pos");
    QTest::newRow("none") << -1;
    QTest::newRow("past the end") << 1;
    QTest::newRow("far") << 40000;
  }
  void positionsOutsideTheIndex() {
    QFETCH(int, pos);
    TestDocument t;
    QVERIFY(WriteFile(t.Path("cong.dat"), CongFile({RawRecord("A", 1, 3, 3)})));
    CQrDoc &doc = t.Open();
    CCongregationTable &table = doc.Congregations();
    // Every accessor answers empty, null, 0 or false, and none of them changes the count.
    QCOMPARE(table.CongregationDisplayName(pos, true), QString());
    QCOMPARE(table.EntryAt(pos), nullptr);
    CongregationRecord rec;
    QCOMPARE(table.ReadCongregation(pos, rec), 0u);
    QVERIFY(!table.UpdateCongregation(pos, rec));
    QVERIFY(!doc.DeleteCongregation(pos));
    QCOMPARE(int(doc.MeetingDayOfWeek(pos, CQrDoc::OfIndex(1275))), 0);
    QCOMPARE(table.Count(), std::size_t(1));
  }

  void keyLookups() {
    TestDocument t;
    QVERIFY(WriteFile(t.Path("cong.dat"), CongFile({RawRecord("Zeytinlik", 1)})));
    CQrDoc &doc = t.Open();
    const CCongregationTable &table = doc.Congregations();
    // Key 0 never matches, even though free records carry it.
    QCOMPARE(table.FindCongregationByKey(0), 0);
    QCOMPARE(table.FindCongregationByKey(2), 0);
    QCOMPARE(table.FindCongregationByKey(1), 1);
    // Passing true adds the prefix shown; an unknown key gives an empty name in either form.
    QCOMPARE(table.CongregationNameByKey(1, true), QStringLiteral("Cemaat - Zeytinlik"));
    QCOMPARE(table.CongregationNameByKey(1, false), QStringLiteral("Zeytinlik"));
    QCOMPARE(table.CongregationNameByKey(0, true), QString());
    QCOMPARE(table.CongregationNameByKey(65535, false), QString());
  }

  // The key index answers what a scan from the start of the index would,
  // through additions, deletions, renames and sorts.
  void keyIndexMatchesScan() {
    // FindCongregationByKey must agree with a linear scan over the index after each kind of
    // change.
    TestDocument t;
    CQrDoc &doc = t.Open();
    CCongregationTable &table = doc.Congregations();
    const auto scan = [&table](int key) {
      for (std::size_t pos = 0; pos < table.Count(); ++pos)
        if (key != 0 && table.Entries()[pos].key == key)
          return int(pos) + 1;
      return 0;
    };
    const auto check = [&] {
      // Checking keys up to 40 also covers keys that were never given out.
      for (int key = 0; key <= 40; ++key)
        if (table.FindCongregationByKey(key) != scan(key))
          return false;
      return true;
    };
    for (int i = 0; i < 30; ++i) {
      // Because 7 and 30 share no factor, the names are the 30 distinct numbers 0..29 added in
      // scrambled order.
      CongregationRecord rec = Named(QString::number((i * 7) % 30));
      table.AddCongregation(rec);
    }
    QVERIFY(check());
    table.SortCongregations();
    QVERIFY(check());
    // Deleting position 5 twice removes two different entries, since the index closes up after
    // each deletion.
    for (int pos : {0, 5, 5, 20})
      QVERIFY(doc.DeleteCongregation(pos));
    QVERIFY(check());
    CongregationRecord rec = Named(QStringLiteral("yeni"));
    table.AddCongregation(rec);
    table.SortCongregations();
    QVERIFY(check());
  }

  // A result of 0 means no match, -1 means a duplicate was reported or the user refused, and a
  // positive value is the matching position plus one.
  void findByName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ask");
    QTest::addColumn<int>("skipPos");
    QTest::addColumn<QString>("prompt"); // empty: no prompt expected
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("result");
    // Index: 0 "Ilgaz", 1 "Merkez".
    QTest::newRow("no such name") << "Kuzey" << false << -1 << "" << false << 0;
    QTest::newRow("Turkish case") << "ılgaz" << false << 1 << "Ilgaz isminde bir kopya" << false
                                  << -1;
    QTest::newRow("dotted capital is not I") << "İlgaz" << false << 1 << "" << false << 0;
    QTest::newRow("itself while editing") << "MERKEZ" << false << 1 << "" << false << 0;
    // With ask true, a match triggers a question: answering yes returns the position plus one (2),
    // and answering no returns -1.
    QTest::newRow("new one, yes") << "merkez" << true << 1 << "Yeni bilgiler" << true << 2;
    QTest::newRow("new one, no") << "merkez" << true << 1 << "Yeni bilgiler" << false << -1;
    // QuietCheck reports the match as position plus one without any prompt.
    QTest::newRow("quiet") << "MERKEZ" << false << CCongregationTable::QuietCheck << "" << false
                           << 2;
    QTest::newRow("not trimmed") << "Merkez " << false << -1 << "" << false << 0;
  }
  void findByName() {
    QFETCH(QString, name);
    QFETCH(bool, ask);
    QFETCH(int, skipPos);
    QFETCH(QString, prompt);
    QFETCH(bool, answer);
    QFETCH(int, result);
    TestDocument t;
    QVERIFY(
        WriteFile(t.Path("cong.dat"), CongFile({RawRecord("Merkez", 1), RawRecord("Ilgaz", 2)})));
    CQrDoc &doc = t.Open();
    // The prompt is expected only when one is listed, so AllAnswered confirms it was shown.
    if (!prompt.isEmpty())
      t.prompter.Expect(prompt, answer);
    QCOMPARE(doc.Congregations().FindCongregationByName(name, ask, skipPos), result);
    QVERIFY(t.prompter.AllAnswered());
  }

  // The name check follows renames, additions, sorts and deletions made
  // after its first question.
  void findByNameAfterChanges() {
    TestDocument t;
    QVERIFY(
        WriteFile(t.Path("cong.dat"), CongFile({RawRecord("Merkez", 1), RawRecord("Ilgaz", 2)})));
    CCongregationTable &table = t.Open().Congregations();
    const auto quiet = [&](const char *name) {
      return table.FindCongregationByName(QString::fromUtf8(name), false,
                                          CCongregationTable::QuietCheck);
    };
    // The name check must follow renames, additions, sorts and deletions made after its first
    // question.
    QCOMPARE(quiet("MERKEZ"), 2);
    CongregationRecord rec;
    QVERIFY(table.ReadCongregation(1, rec));
    RecordText::Write(rec.name, QStringLiteral("Akçay"));
    QVERIFY(table.UpdateCongregation(1, rec));
    // After renaming position 1 to Akçay, the old name is gone and the new one is found at
    // position 1.
    QCOMPARE(quiet("merkez"), 0);
    QCOMPARE(quiet("AKÇAY"), 2);
    CongregationRecord added{};
    RecordText::Write(added.name, QStringLiteral("Zeytinli"));
    QVERIFY(table.AddCongregation(added));
    table.SortCongregations();
    // After adding Zeytinli and sorting, the order is Akçay, Ilgaz, Zeytinli.
    QCOMPARE(quiet("zeytinli"), 3);
    QCOMPARE(quiet("akçay"), 1);
    QVERIFY(table.FreeCongregation(0));
    // Freeing position 0 removes Akçay, which moves Ilgaz to the front.
    QCOMPARE(quiet("akçay"), 0);
    QCOMPARE(quiet("ılgaz"), 1);
  }

  // The quiet check's marker is also a real position in a large index.
  void quietCheckSkipsNobody() {
    TestDocument t;
    QList<QByteArray> records;
    // Creates 32212 records named 100000..132211; the searched name sorts last, at position 32211.
    for (int i = 0; i <= 32211; ++i)
      records << RawRecord(QByteArray::number(100000 + i), i + 1);
    QVERIFY(WriteFile(t.Path("cong.dat"), CongFile(records)));
    CQrDoc &doc = t.Open();
    // A result of 32212 shows the quiet check skips no entry, even at that position.
    QCOMPARE(doc.Congregations().FindCongregationByName(QStringLiteral("132211"), false,
                                                        CCongregationTable::QuietCheck),
             32212);
  }

  // Bir's talk coordinator is key 3, and Iki's coordinator key 9 names no brother.
  void brothersOfCongregations() {
    TestDocument t;
    QByteArray first = RawRecord("Bir", 1);
    first[186] = 3; // talk coordinator
    QByteArray second = RawRecord("Iki", 2);
    second[186] = 9; // no such brother
    QVERIFY(WriteFile(t.Path("cong.dat"), CongFile({first, second, RawRecord("Uc", 3)})));
    // Ali and Can belong to Bir and both have talk 12, Can also talk 5; Cem belongs to Iki with no
    // talks set; Dağ is given no congregation.
    SpeakerRecord ali = Brother(1, QStringLiteral("Ali"), QStringLiteral("Ak"), 1);
    ali.talks.Set(12, true);
    SpeakerRecord can = Brother(2, QStringLiteral("Can"), QStringLiteral("Ay"), 1);
    can.talks.Set(12, true);
    can.talks.Set(5, true);
    QVERIFY(
        WriteFile(t.Path("speakers.dat"),
                  SpeakerFile({ali, can, Brother(3, QStringLiteral("Cem"), QStringLiteral("Öz"), 2),
                               Brother(4, QStringLiteral("Dağ"), QStringLiteral("Er"))})));
    CQrDoc &doc = t.Open();
    const std::vector<int> counts = doc.CountSpeakersOfCongregations();
    // The vector is indexed by key and must match each per-key count.
    for (int key : {0, 1, 2, 3, 7})
      QCOMPARE(counts[std::size_t(key)], doc.CountSpeakersOfCongregation(key));
    QCOMPARE(doc.CountSpeakersOfCongregation(1), 2);
    // Dağ, given no congregation, is counted under key 0.
    QCOMPARE(doc.CountSpeakersOfCongregation(0), 1);
    const int bir = doc.Congregations().FindCongregationByKey(1) - 1;
    const int iki = doc.Congregations().FindCongregationByKey(2) - 1;
    QCOMPARE(doc.CountCongregationSpeakersWithTalk(bir, 12), 2);
    QCOMPARE(doc.CountCongregationSpeakersWithTalk(bir, 5), 1);
    // Talk 0 counts 2 for Bir, and 0 for Iki, whose only brother has no talks set.
    QCOMPARE(doc.CountCongregationSpeakersWithTalk(bir, 0), 2);
    QCOMPARE(doc.CountCongregationSpeakersWithTalk(iki, 0), 0);
    QCOMPARE(doc.CountCongregationSpeakersWithTalk(-1, 12), 0);
    // TalkCoordinatorIndex is the speaker index plus one; a missing brother or a bad position
    // gives 0.
    QCOMPARE(doc.TalkCoordinatorIndex(bir), doc.Speakers().SpeakerIndexOfKey(3) + 1);
    QCOMPARE(doc.TalkCoordinatorIndex(iki), 0);
    QCOMPARE(doc.TalkCoordinatorIndex(-1), 0);
  }

  void turkishOrderIgnoringCase() {
    TestDocument t;
    QList<QByteArray> records;
    int key = 1;
    // windows-1254: ç = \347, ı = \375, İ = \335
    for (const char *name : {"Zeytinlik", "\347aml\375k", "Cem", "\375l\375ca", "inci", "Ilgaz",
                             "\335nce", "  Akdere"})
      records << RawRecord(name, key++);
    QVERIFY(WriteFile(t.Path("cong.dat"), CongFile(records)));
    CQrDoc &doc = t.Open();
    QCOMPARE(IndexNames(doc.Congregations()), QStringList({"  Akdere", "Cem", "çamlık", "Ilgaz",
                                                           "ılıca", "İnce", "inci", "Zeytinlik"}));
  }

  void ourMeetingDays_data() {
    QTest::addColumn<int>("storedOdd");
    QTest::addColumn<int>("storedEven");
    QTest::addColumn<int>("odd");
    QTest::addColumn<int>("even");
    // Stored days shift down by one (1 to 0, 3 to 2, 6 to 5), while 0, 7 and an out-of-range 200
    // all read 6, which the row names call Sunday.
    QTest::newRow("Sunday and Monday") << 0 << 1 << 6 << 0;
    QTest::newRow("Saturday, old Sunday") << 6 << 7 << 5 << 6;
    QTest::newRow("damaged byte reads Sunday") << 200 << 3 << 6 << 2;
  }
  void ourMeetingDays() {
    QFETCH(int, storedOdd);
    QFETCH(int, storedEven);
    QFETCH(int, odd);
    QFETCH(int, even);
    TestDocument t;
    QVERIFY(WriteFile(t.Path("cong.dat"), CongFile({RawRecord("Biz", 1, storedOdd, storedEven),
                                                    RawRecord("Onlar", 2, 2, 2)})));
    CQrDoc &doc = t.Open();
    QCOMPARE(int(doc.ourMeetingDayOdd), 6); // no congregation of ours: Sunday
    QCOMPARE(int(doc.ourMeetingDayEven), 6);
    // Writing our congregation key copies its days at once, and reloading the table keeps them.
    QVERIFY(doc.WriteOurCongregation(1));
    QCOMPARE(int(doc.ourMeetingDayOdd), odd);
    QCOMPARE(int(doc.ourMeetingDayEven), even);
    doc.Congregations().LoadCongregations();
    QCOMPARE(int(doc.ourMeetingDayOdd), odd);
    QCOMPARE(int(doc.ourMeetingDayEven), even);
    // Another congregation's entry leaves our days alone.
    CongregationRecord other;
    const int pos = doc.Congregations().FindCongregationByKey(2) - 1;
    QVERIFY(doc.Congregations().ReadCongregation(pos, other));
    // Rewriting another congregation's entry must leave our days unchanged, and clearing our key
    // resets them to 6.
    QVERIFY(doc.Congregations().SetCongregationIndexEntry(pos, 2, other));
    QCOMPARE(int(doc.ourMeetingDayOdd), odd);
    QVERIFY(doc.WriteOurCongregation(0));
    QCOMPARE(int(doc.ourMeetingDayOdd), 6);
  }

  void meetingDayDiffers() {
    TestDocument t;
    // Stored days for odd and even years: Biz has 0 and 4, Aynı 7 and 4, Farklı 0 and 5.
    QVERIFY(WriteFile(t.Path("cong.dat"),
                      CongFile({RawRecord("Biz", 1, 0, 4), RawRecord("Aynı", 2, 7, 4),
                                RawRecord("Farklı", 3, 0, 5)})));
    CQrDoc &doc = t.Open();
    const int even = 1275, odd = 1275 - 52;
    std::uint8_t out = 99;
    // No congregation of ours: ours reads 0.
    QVERIFY(doc.MeetingDayDiffers(3, CQrDoc::OfIndex(even), out));
    QCOMPARE(int(out), 5);
    // Setting the key directly makes Biz's days the ones compared against.
    doc.ourCongregationKey = 1;
    QVERIFY(!doc.MeetingDayDiffers(2, CQrDoc::OfIndex(even), out));
    QCOMPARE(int(out), 4);
    // Odd-year 7 against our 0 counts as the same day, and out still receives the stored 7.
    QVERIFY(!doc.MeetingDayDiffers(2, CQrDoc::OfIndex(odd), out)); // 7 and 0 are both Sunday
    QCOMPARE(int(out), 7);
    QVERIFY(doc.MeetingDayDiffers(3, CQrDoc::OfIndex(even), out));
    QCOMPARE(int(out), 5);
    // An unknown key reports no difference and sets out to 4, our even-year day.
    QVERIFY(!doc.MeetingDayDiffers(42, CQrDoc::OfIndex(even), out));
    QCOMPARE(int(out), 4);
  }
};

QUORIL_TEST_GUILESS_MAIN(CongregationTest)
#include "test_congregations.moc"
