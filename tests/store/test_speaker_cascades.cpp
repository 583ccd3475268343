/*
 * Checks how deleting, moving and editing speakers and congregations spreads through the raw
 * record files (speakers.dat, xtend.dat, blackout.dat, history.dat, cong.dat) and through the
 * document's in-memory tables. The free helpers build byte-exact records: 64-byte week records,
 * 8-byte blackout pairs, 256-byte congregation records and extra records. Fixture writes one fixed
 * set of four brothers in two congregations, then opens the document. Each test runs a single
 * document operation and reads the files back, comparing them with the indexes. Tests of failure
 * make a file read-only, expect the prompt it raises, and then confirm that neither the files nor
 * memory changed.
 */
#include "SpeakerFiles.h"
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// 2024-06-12: the window holds weeks 781..1780, today is week 1276.
constexpr int FirstWeek = 781;

using Fields = QList<QPair<int, int>>; // (byte offset in a week record, u16 value)
using Keys = QList<int>;

// Gives a 64-byte week record with little-endian u16 fields: offset 0 gets the week number
// FirstWeek + slot and offset 20 gets 1, and the given fields are written last, so they can
// override either one. For example, slot 3 gives week 784, stored as bytes 0x10 0x03.
QByteArray WeekBytes(int slot, const Fields &fields) {
  QByteArray r(64, '\0');
  const auto put = [&r](int offset, int value) {
    r[offset] = char(value & 0xFF);
    r[offset + 1] = char(value >> 8);
  };
  put(0, FirstWeek + slot);
  put(20, 1); // holds data
  for (const auto &[offset, value] : fields)
    put(offset, value);
  return r;
}

// Reads a little-endian u16. The quint8 casts keep a byte of 0x80 or more from sign-extending, so
// bytes 0x10 0x03 read back as 784.
int U16(const QByteArray &bytes, qsizetype offset) {
  return quint8(bytes[offset]) | quint8(bytes[offset + 1]) << 8;
}

// The record of a week in history.dat, empty when it is not there.
QByteArray StoredWeek(const QString &path, int week) {
  // Only whole 64-byte records are scanned, so a trailing partial record is ignored, and the first
  // record carrying the week wins.
  const QByteArray file = ReadFile(path);
  for (qsizetype at = 0; at + 64 <= file.size(); at += 64)
    if (U16(file, at) == week)
      return file.mid(at, 64);
  return {};
}

// Each pair becomes one 8-byte record: the key as a u16, the week as a u16, then four zero bytes.
// For example, {4, 1278} gives 04 00 FE 04 00 00 00 00. The tests treat an all-zero record as a
// cleared slot.
QByteArray Blackout(const QList<QPair<int, int>> &pairs) {
  QByteArray bytes;
  for (const auto &[key, week] : pairs) {
    const char r[8] = {char(key), char(key >> 8), char(week & 0xFF), char(week >> 8), 0, 0, 0, 0};
    bytes.append(r, 8);
  }
  return bytes;
}

// Returns the raw bytes of one extra record. The tests read extra record n at offset (n - 1) *
// 128, with the owner's key in its first two bytes and the note at offset 82.
QByteArray Extra(int key, const QString &phone2, const QString &phone3, const QString &email,
                 const QString &note) {
  SpeakerExtraRecord x;
  x.speakerKey = std::uint16_t(key);
  RecordText::Write(x.phone2, phone2);
  RecordText::Write(x.phone3, phone3);
  RecordText::Write(x.email, email);
  RecordText::Write(x.note, note);
  return QByteArray(reinterpret_cast<const char *>(&x), sizeof x);
}

// cong.dat with congregation key at record key: name and (elders
// coordinator, secretary, talk coordinator) at offsets 182, 184, 186.
struct Congregation {
  // The key also places the record at key * 256 and is stored again at offset 174; the circuit is
  // stored at offset 178.
  int key;
  QByteArray name;
  int elders, secretary, talk;
  int circuit = 0;
};

// Starts with one zeroed record, so key 0 stays empty, and grows the buffer to (key + 1) * 256.
// For example, key 7 makes the file 2048 bytes long, with its record at 1792. The name is copied
// without a terminator and relies on the zero fill; only the low 16 bits of each value are stored.
QByteArray CongregationFile(const QList<Congregation> &congregations) {
  QByteArray bytes(256, '\0');
  for (const Congregation &c : congregations) {
    if (bytes.size() < (c.key + 1) * 256)
      bytes.resize((c.key + 1) * 256, '\0');
    char *r = bytes.data() + c.key * 256;
    std::memcpy(r, c.name.constData(), std::size_t(c.name.size()));
    for (const auto &[offset, value] : {std::pair{174, c.key},
                                        {178, c.circuit},
                                        {182, c.elders},
                                        {184, c.secretary},
                                        {186, c.talk}}) {
      r[offset] = char(value);
      r[offset + 1] = char(value >> 8);
    }
  }
  return bytes;
}

// Only the note is set; the speaker key keeps the record's default.
SpeakerExtraRecord ExtraWithNote(const QString &note) {
  SpeakerExtraRecord x;
  RecordText::Write(x.note, note);
  return x;
}

// Four brothers: 1 Zafer Zor and 2 Bekir Bal of congregation 5 "Merkez"
// (ours), 3 Cem Can and 4 Deniz Dal of congregation 7 "Sahil". Bekir has
// extra record 1, is talk coordinator of Merkez and elders' coordinator of
// Sahil; Cem is secretary and talk coordinator of Sahil and (oddly) elders'
// coordinator of Merkez.
struct Fixture {
  TestDocument t;

  // All five files must exist before t.Open reads them. ourCongregationKey is set afterwards and
  // the local list is rebuilt, because that list depends on which congregation is ours. The caller
  // passes history.dat so that each test can place its own weeks.
  CQrDoc &Open(const QByteArray &history) {
    SpeakerRecord bekir = Brother(2, "Bekir", "Bal", 5);
    bekir.extraRecord = 1;
    WriteFile(t.Path("speakers.dat"),
              SpeakerFile({Brother(1, "Zafer", "Zor", 5), bekir, Brother(3, "Cem", "Can", 7),
                           Brother(4, "Deniz", "Dal", 7)}));
    WriteFile(t.Path("xtend.dat"), Extra(2, "0532 111 22", "", "", "Not"));
    // Brother 2 is blacked out in weeks 1277, 1280 and 1270, which lies before today's week, and
    // brother 4 in week 1278.
    WriteFile(t.Path("blackout.dat"), Blackout({{2, 1277}, {4, 1278}, {2, 1280}, {2, 1270}}));
    WriteFile(t.Path("history.dat"), history);
    // Congregations 1-4 and 6 fill the records between, so that a new
    // congregation takes a freed key.
    QList<Congregation> congregations = {{5, "Merkez", 3, 0, 2, 30001}, {7, "Sahil", 2, 3, 3}};
    for (int key : {1, 2, 3, 4, 6})
      congregations.append({key, "Dolgu " + QByteArray::number(key), 0, 0, 0});
    WriteFile(t.Path("cong.dat"), CongregationFile(congregations));
    CQrDoc &doc = t.Open(QDate(2024, 6, 12));
    doc.ourCongregationKey = 5;
    doc.BuildLocalSpeakers();
    return doc;
  }
  // A position in the speaker table changes after deletions and sorts, so it is looked up again at
  // each use.
  int IndexOf(int key) { return t.doc->Speakers().SpeakerIndexOfKey(key); }
  // (elders coordinator, secretary, talk coordinator) of a congregation, in
  // cong.dat and in the index; they must agree.
  Keys Roles(int key) {
    // Reads the three role keys at key * 256 + 182, 184 and 186, then checks them against the
    // index entry. Any missing entry or disagreement collapses to {-1}, so one QCOMPARE checks
    // both disk and memory. FindCongregationByKey is shifted by one before EntryAt, as the other
    // tests do.
    const QByteArray file = ReadFile(t.Path("cong.dat"));
    const Keys stored = {U16(file, key * 256 + 182), U16(file, key * 256 + 184),
                         U16(file, key * 256 + 186)};
    const CCongregationTable &table = t.doc->Congregations();
    const CongregationIndexEntry *e = table.EntryAt(table.FindCongregationByKey(key) - 1);
    if (!e || stored != Keys{e->eldersCoordinatorKey, e->secretaryKey, e->talkCoordinatorKey})
      return {-1};
    return stored;
  }
};

// Lists the local speakers' keys in the order the list keeps them. After any entry whose stored
// index no longer matches the speaker table, a -1 is added, so a single comparison catches both
// wrong membership and stale positions.
Keys LocalKeys(const CQrDoc &doc) {
  Keys keys;
  for (const LocalSpeakerEntry &e : doc.LocalSpeakers().Entries()) {
    keys << e.speakerKey;
    if (e.speakerIndex != doc.Speakers().SpeakerIndexOfKey(e.speakerKey))
      keys << -1; // a stale position
  }
  return keys;
}

} // namespace

// Each slot named with _data supplies rows for the slot of the same name without the suffix, which
// QTest runs once per row.
class SpeakerCascadesTest : public QObject {
  Q_OBJECT
private slots:
  // In each row, slot places the week record and before and after are its fields. In the outgoing
  // row, offsets 28/30, 40/42 and 52/54 behave as three parallel pairs. Removing key 2 from offset
  // 28 shifts the second entry of every pair into the first place and zeroes the second place. In
  // the visiting row, only the speaker at offset 2 is cleared, while the talk and congregation at
  // offsets 4 and 6 remain.
  void deleteSpeakerLeavesNoTrace_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<Fields>("before");
    QTest::addColumn<Fields>("after");
    QTest::newRow("chairman in the window's first week")
        << 0 << Fields{{14, 2}, {16, 4}} << Fields{{14, 0}, {16, 4}};
    QTest::newRow("visiting speaker: talk and congregation stay")
        << 1 << Fields{{2, 2}, {4, 5}, {6, 7}, {14, 4}} << Fields{{2, 0}, {4, 5}, {6, 7}, {14, 4}};
    QTest::newRow("reader in the window's last week")
        << 999 << Fields{{16, 2}, {2, 4}} << Fields{{16, 0}, {2, 4}};
    QTest::newRow("outgoing speaker: the next one moves up")
        << 496 << Fields{{28, 2}, {30, 4}, {40, 7}, {42, 9}, {52, 33}, {54, 44}}
        << Fields{{28, 4}, {30, 0}, {40, 9}, {42, 0}, {52, 44}, {54, 0}};
  }
  void deleteSpeakerLeavesNoTrace() {
    QFETCH(int, slot);
    QFETCH(Fields, before);
    QFETCH(Fields, after);
    Fixture f;
    CQrDoc &doc = f.Open(WeekBytes(slot, before));
    // Precondition: brothers 2 and 1 are local before the deletion.
    QCOMPARE(LocalKeys(doc), Keys({2, 1}));
    QVERIFY(doc.DeleteSpeaker(f.IndexOf(2)));

    const QByteArray week = StoredWeek(f.t.Path("history.dat"), FirstWeek + slot);
    QCOMPARE(week.size(), 64);
    for (const auto &[offset, value] : after)
      QCOMPARE(U16(week, offset), value);
    // Speaker record 2 sits at offset 512 and must be entirely zeroed.
    QCOMPARE(ReadFile(f.t.Path("speakers.dat")).mid(2 * 256, 256), QByteArray(256, '\0'));
    // xtend.dat held only brother 2's extra record 1, so the whole file is now zeros.
    QCOMPARE(ReadFile(f.t.Path("xtend.dat")), QByteArray(128, '\0'));
    // blackout.dat keeps only the other brother's week; the past one of
    // brother 2, never loaded, is gone as well (cleared slots are zeros).
    const QByteArray blackout = ReadFile(f.t.Path("blackout.dat"));
    // The file keeps its four 8-byte slots. Only the slot at byte 8, brother 4's week 1278,
    // survives, and brother 2's three slots, including week 1270, are zeroed.
    QCOMPARE(blackout.size(), 32);
    for (qsizetype at = 0; at < 32; at += 8)
      QCOMPARE(blackout.mid(at, 8), at == 8 ? Blackout({{4, 1278}}) : QByteArray(8, '\0'));
    QVERIFY(doc.IsAvailable(2, CWeek::OfNumber(1277)));
    QVERIFY(doc.IsAvailable(2, CWeek::OfNumber(1280)));
    QVERIFY(!doc.IsAvailable(4, CWeek::OfNumber(1278)));
    QCOMPARE(LocalKeys(doc), Keys({1}));
    QCOMPARE(doc.Speakers().SpeakerIndexOfKey(2), CSpeakerTable::NotFound);
    // Brother 2 was talk coordinator of Merkez and elders coordinator of Sahil; only those roles
    // drop to 0, and brother 3's roles remain.
    QCOMPARE(f.Roles(5), Keys({3, 0, 0}));
    QCOMPARE(f.Roles(7), Keys({0, 3, 3}));

    // The next brother gets key 2 and inherits nothing.
    SpeakerRecord rec = Brother(0, "Yeni", "Birader");
    // A key of 0 in the record lets AddSpeaker choose one; getting 2 shows that the freed key is
    // reused.
    QCOMPARE(doc.AddSpeaker(rec, SpeakerExtraRecord{}), std::uint16_t(2));
    doc.SortSpeakers();
    QCOMPARE(doc.SpeakerNote(f.IndexOf(2)), QString());
    // In these tests OfIndex(i) addresses week i + 1, so 780 + s walks weeks 781 to 1780, the
    // whole window, and must find no assignment left over for key 2.
    for (int s = 0; s < 1000; ++s)
      QCOMPARE(doc.AssignmentOf(2, CQrDoc::OfIndex(780 + s), 0), 0);
    QVERIFY(doc.IsAvailable(2, CWeek::OfNumber(1277)));
    QVERIFY(f.t.prompter.AllAnswered());
  }

  // Every record of his goes, however far into the file it stands.
  void deletionReachesTheWholeBlackoutFile() {
    Fixture f;
    CQrDoc &doc = f.Open({});
    QList<QPair<int, int>> pairs;
    for (int n = 0; n < 1100; ++n)
      pairs.append({4, 1277 + n % 400});
    pairs.append({2, 1300});
    QVERIFY(WriteFile(f.t.Path("blackout.dat"), Blackout(pairs)));
    doc.Availability().LoadAvailability(doc.Files(), doc.todayWeek);
    QVERIFY(!doc.IsAvailable(2, CWeek::OfNumber(1300)));
    QVERIFY(doc.DeleteSpeaker(f.IndexOf(2)));
    QVERIFY(doc.IsAvailable(2, CWeek::OfNumber(1300)));
    const QByteArray blackout = ReadFile(f.t.Path("blackout.dat"));
    // The file keeps its size; only the last slot is zeroed, and every earlier byte stays
    // identical.
    QCOMPARE(blackout.size(), 1101 * 8);
    QCOMPARE(blackout.mid(1100 * 8), QByteArray(8, '\0'));
    QCOMPARE(blackout.left(1100 * 8), Blackout(pairs).left(1100 * 8));
  }

  // Freeing the record comes first: when it cannot be written, nothing
  // else changes.
  void failedDeletionChangesNothing() {
    Fixture f;
    // Brother 2 is chairman (offset 14) in week 784, which is OfIndex(783).
    CQrDoc &doc = f.Open(WeekBytes(3, {{14, 2}}));
    const QByteArray history = ReadFile(f.t.Path("history.dat"));
    // With speakers.dat read-only, the first write fails, and the prompt must name that file.
    QFile::setPermissions(f.t.Path("speakers.dat"), QFileDevice::ReadOwner);
    f.t.prompter.Expect(QStringLiteral("speakers.dat isimli dosya güncellenemedi"));
    QVERIFY(!doc.DeleteSpeaker(f.IndexOf(2)));
    QVERIFY(f.t.prompter.AllAnswered());
    QCOMPARE(doc.Speakers().Count(), 4);
    QCOMPARE(LocalKeys(doc), Keys({2, 1}));
    QCOMPARE(f.Roles(5), Keys({3, 0, 2}));
    QVERIFY(!doc.IsAvailable(2, CWeek::OfNumber(1277)));
    QCOMPARE(doc.AssignmentOf(2, CQrDoc::OfIndex(783), 0), 3);
    QCOMPARE(ReadFile(f.t.Path("history.dat")), history);
    // The extra record still starts with brother 2's key, so it was not freed.
    QCOMPARE(ReadFile(f.t.Path("xtend.dat")).left(2), QByteArray("\x02\x00", 2));
  }

  // A key is given out again only when no congregation still names its
  // brother in a role.
  void deletedBrotherLeavesNoRole_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("cong.dat read-only: refused") << true;
    // In this row, Merkez's record no longer carries key 5 at offset 174. Its bytes are therefore
    // left untouched on disk, while the index entry still loses brother 2 as talk coordinator.
    QTest::newRow("a record failing its key check: its entry forgets him") << false;
  }
  void deletedBrotherLeavesNoRole() {
    QFETCH(bool, readOnly);
    Fixture f;
    CQrDoc &doc = f.Open({});
    QByteArray cong = ReadFile(f.t.Path("cong.dat"));
    if (readOnly) {
      QFile::setPermissions(f.t.Path("cong.dat"), QFileDevice::ReadOwner);
      f.t.prompter.Expect(QStringLiteral("cong.dat isimli dosya güncellenemedi"));
    } else {
      // This writes only the low byte of the key field; the high byte stays 0 from key 5.
      cong[5 * 256 + 174] = char(99); // Merkez's record now carries another key
      QVERIFY(WriteFile(f.t.Path("cong.dat"), cong));
    }
    QCOMPARE(doc.DeleteSpeaker(f.IndexOf(2)), !readOnly);
    QVERIFY(f.t.prompter.AllAnswered());
    // After a refusal, brother 2 keeps key 2, so the next addition gets 5, the first key above the
    // four in use.
    QCOMPARE(doc.Speakers().Count(), readOnly ? 4 : 3);
    QCOMPARE(ReadFile(f.t.Path("cong.dat")).mid(5 * 256, 256), cong.mid(5 * 256, 256));
    QCOMPARE(int(doc.Congregations().TalkCoordinatorOf(5)), readOnly ? 2 : 0);

    SpeakerRecord rec = Brother(0, "Yeni", "Birader");
    const std::uint16_t key = doc.AddSpeaker(rec, SpeakerExtraRecord{});
    QCOMPARE(int(key), readOnly ? 5 : 2);
    // However the deletion ended, no congregation entry may name the newly issued key in any role.
    for (const CongregationIndexEntry &e : doc.Congregations().Entries())
      QVERIFY(e.eldersCoordinatorKey != key && e.talkCoordinatorKey != key &&
              e.secretaryKey != key);
  }

  void moveSpeaker_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("ask");
    // When a question is given, the prompter expects it and replies with answer; otherwise no
    // prompt may appear.
    QTest::addColumn<QString>("question"); // empty: no question
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("congregation"); // his congregation afterwards
    QTest::addColumn<Keys>("locals");
    QTest::newRow("asked, yes") << 3 << 5 << true << "Cem Can, Sahil cemaatinde hizmet ediyor."
                                << true << 5 << Keys{2, 1};
    QTest::newRow("asked, no") << 3 << 5 << true << "Cem Can, " << false << 7 << Keys{2, 1};
    // Congregation 9 has no record in cong.dat, and the move still succeeds.
    QTest::newRow("not asked") << 3 << 9 << false << "" << false << 9 << Keys{2, 1};
    // Brother 1 leaves congregation 5, ours, so he drops out of the local list.
    QTest::newRow("one of ours leaves") << 1 << 7 << false << "" << false << 7 << Keys{2};
  }
  void moveSpeaker() {
    QFETCH(int, key);
    QFETCH(int, to);
    QFETCH(bool, ask);
    QFETCH(QString, question);
    QFETCH(bool, answer);
    QFETCH(int, congregation);
    QFETCH(Keys, locals);
    Fixture f;
    // His local talks in the window's first week and later, and a talk of
    // another brother of his congregation.
    const int from = key == 3 ? 7 : 5;
    // Slots 0 and 10 hold his talk as speaker (offset 2) with his congregation (offset 6). Slot 11
    // holds brother 4 of Sahil and must keep congregation 7.
    CQrDoc &doc = f.Open(WeekBytes(0, {{2, key}, {6, from}}) +
                         WeekBytes(10, {{2, key}, {6, from}}) + WeekBytes(11, {{2, 4}, {6, 7}}));
    if (!question.isEmpty())
      f.t.prompter.Expect(question, answer);
    // MoveSpeaker reports success exactly when he ends up in the target congregation.
    QCOMPARE(doc.MoveSpeaker(f.IndexOf(key), std::uint16_t(to), ask), congregation == to);
    QVERIFY(f.t.prompter.AllAnswered());
    QCOMPARE(int(doc.Speakers().Entry(f.IndexOf(key)).congregationKey), congregation);
    // The speaker record keeps its congregation key at offset 202.
    QCOMPARE(U16(ReadFile(f.t.Path("speakers.dat")), key * 256 + 202), congregation);
    for (int slot : {0, 10})
      QCOMPARE(U16(StoredWeek(f.t.Path("history.dat"), FirstWeek + slot), 6), congregation);
    QCOMPARE(U16(StoredWeek(f.t.Path("history.dat"), FirstWeek + 11), 6), 7);
    QCOMPARE(LocalKeys(doc), locals);
    // Only the roles he held in the congregation he left.
    QCOMPARE(f.Roles(5), Keys({3, 0, 2}));
    if (key == 3)
      QCOMPARE(f.Roles(7), congregation == 7 ? Keys({2, 3, 3}) : Keys({2, 0, 0}));
  }

  void deleteCongregation_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<Fields>("before");
    QTest::addColumn<Fields>("after");
    // Each row deletes Sahil (7). Only fields holding congregation 7 drop to 0, and nothing
    // shifts: in the outgoing row, offset 40 clears while its neighbour at 42 stays.
    QTest::newRow("visiting congregation in the window's first week")
        << 0 << Fields{{2, 3}, {4, 12}, {6, 7}} << Fields{{2, 3}, {4, 12}, {6, 0}};
    QTest::newRow("outgoing congregations")
        << 5 << Fields{{28, 1}, {30, 2}, {40, 7}, {42, 9}, {52, 1}, {54, 2}}
        << Fields{{28, 1}, {30, 2}, {40, 0}, {42, 9}, {52, 1}, {54, 2}};
    QTest::newRow("visiting congregation in the last week")
        << 999 << Fields{{6, 7}, {14, 4}} << Fields{{6, 0}, {14, 4}};
  }
  void deleteCongregation() {
    QFETCH(int, slot);
    QFETCH(Fields, before);
    QFETCH(Fields, after);
    Fixture f;
    CQrDoc &doc = f.Open(WeekBytes(slot, before));
    // FindCongregationByKey is shifted by one to give the position DeleteCongregation takes.
    QVERIFY(doc.DeleteCongregation(doc.Congregations().FindCongregationByKey(7) - 1));
    const QByteArray week = StoredWeek(f.t.Path("history.dat"), FirstWeek + slot);
    QCOMPARE(week.size(), 64);
    for (const auto &[offset, value] : after)
      QCOMPARE(U16(week, offset), value);
    const QByteArray speakers = ReadFile(f.t.Path("speakers.dat"));
    for (int key : {1, 2, 3, 4}) {
      // Brothers 1 and 2 stay in Merkez; Sahil's brothers 3 and 4 are detached to congregation 0,
      // both on disk and in the index.
      const int expected = key <= 2 ? 5 : 0;
      QCOMPARE(U16(speakers, key * 256 + 202), expected);
      QCOMPARE(int(doc.Speakers().Entry(f.IndexOf(key)).congregationKey), expected);
    }
    // The deleted record is zeroed and is still the last one in the file.
    QCOMPARE(ReadFile(f.t.Path("cong.dat")).mid(7 * 256), QByteArray(256, '\0'));
    // A congregation that gets key 7 again starts without brothers or weeks.
    CongregationRecord rec{};
    // Five bytes copy the terminator as well.
    std::memcpy(rec.name, "Yeni", 5);
    // Keys 1 to 6 are all taken, so the freed key 7 is the one handed out.
    QCOMPARE(doc.Congregations().AddCongregation(rec), std::uint16_t(7));
    for (const SpeakerIndexEntry &e : doc.Speakers().Entries())
      QVERIFY(e.congregationKey != 7);
    QVERIFY(doc.LastWeekFromCongregation(7, doc.TodayWeek()).IsNone());
    QVERIFY(f.t.prompter.AllAnswered());
  }

  // The brothers are detached first: a speakers.dat that cannot be written
  // stops the deletion before anything changed.
  void failedCongregationDeletionChangesNothing() {
    Fixture f;
    // Week 781 holds brother 3 of Sahil as speaker, so a deletion would have to change
    // history.dat.
    CQrDoc &doc = f.Open(WeekBytes(0, {{2, 3}, {6, 7}}));
    const QByteArray cong = ReadFile(f.t.Path("cong.dat"));
    const QByteArray history = ReadFile(f.t.Path("history.dat"));
    QFile::setPermissions(f.t.Path("speakers.dat"), QFileDevice::ReadOwner);
    f.t.prompter.Expect(QStringLiteral("speakers.dat isimli dosya güncellenemedi"));
    QVERIFY(!doc.DeleteCongregation(doc.Congregations().FindCongregationByKey(7) - 1));
    QVERIFY(f.t.prompter.AllAnswered());
    QCOMPARE(ReadFile(f.t.Path("cong.dat")), cong);
    QCOMPARE(ReadFile(f.t.Path("history.dat")), history);
    // The index must still list congregation 7 after the refusal.
    QCOMPARE(doc.Congregations().FindCongregationByKey(7) > 0, true);
    QCOMPARE(int(doc.Speakers().Entry(f.IndexOf(3)).congregationKey), 7);
    // OfIndex(780) is week 781, the week written above, and its congregation is still 7.
    QCOMPARE(int(doc.GetWeek(CQrDoc::OfIndex(780)).speakerCongregationKey), 7);
  }

  // Our own congregation stays: its key would pass to the next
  // congregation added, with our meeting days and local brothers.
  void ourCongregationCannotBeDeleted() {
    Fixture f;
    CQrDoc &doc = f.Open({});
    const QByteArray cong = ReadFile(f.t.Path("cong.dat"));
    f.t.prompter.Expect(QStringLiteral("Merkez kendi cemaatimiz olduğu için silinemez"));
    QVERIFY(!doc.DeleteCongregation(doc.Congregations().FindCongregationByKey(5) - 1));
    QVERIFY(f.t.prompter.AllAnswered());
    QCOMPARE(ReadFile(f.t.Path("cong.dat")), cong);
    // Both Merkez brothers keep their congregation and their local entries.
    QCOMPARE(doc.CountSpeakersOfCongregation(5), 2);
    QCOMPARE(LocalKeys(doc), Keys({2, 1}));
  }

  // A cong.dat that cannot be written stops the deletion before the
  // brothers are detached: they still name their congregation afterwards.
  void congregationDeletionNeedsCongDat() {
    Fixture f;
    CQrDoc &doc = f.Open({});
    SpeakerRecord third = Brother(0, "Emre", "Ekin", 7);
    // A third Sahil brother is added with key 5, so that the counts checked later come from the
    // files written now.
    QCOMPARE(doc.AddSpeaker(third, SpeakerExtraRecord{}), std::uint16_t(5));
    const QByteArray speakers = ReadFile(f.t.Path("speakers.dat"));
    QFile::setPermissions(f.t.Path("cong.dat"), QFileDevice::ReadOwner);
    f.t.prompter.Expect(QStringLiteral("cong.dat isimli dosya güncellenemedi"));
    QVERIFY(!doc.DeleteCongregation(doc.Congregations().FindCongregationByKey(7) - 1));
    QVERIFY(f.t.prompter.AllAnswered());
    QCOMPARE(ReadFile(f.t.Path("speakers.dat")), speakers);
    // A fresh open reads only what is on disk, which shows that no detachment reached
    // speakers.dat.
    CQrDoc &reopened = f.t.Open(QDate(2024, 6, 12));
    QCOMPARE(reopened.CountSpeakersOfCongregation(7), 3);
    QVERIFY(reopened.Congregations().FindCongregationByKey(7) > 0);
  }

  // Extra records: linked when a text is given, written in place, unlinked
  // (not freed) when every text is emptied.
  void extraRecordLinks() {
    Fixture f;
    CQrDoc &doc = f.Open({});
    SpeakerRecord rec = Brother(0, "Emre", "Ekin", 7);
    // An empty extra record creates no link, and xtend.dat keeps its single record of 128 bytes.
    QCOMPARE(doc.AddSpeaker(rec, SpeakerExtraRecord{}), std::uint16_t(5));
    QCOMPARE(rec.extraRecord, std::uint16_t(0));
    QCOMPARE(ReadFile(f.t.Path("xtend.dat")).size(), 128);

    SpeakerRecord second = Brother(0, "Fikret", "Fil", 7);
    QCOMPARE(doc.AddSpeaker(second, ExtraWithNote("  ilk not ")), std::uint16_t(6));
    // AddSpeaker writes the new link back into the record it was given; the note goes to extra
    // record 2, at byte 128.
    QCOMPARE(second.extraRecord, std::uint16_t(2));
    QByteArray xtend = ReadFile(f.t.Path("xtend.dat"));
    QCOMPARE(U16(xtend, 128), 6);
    // The note is stored as written, spaces included, and followed by a zero.
    QCOMPARE(xtend.mid(128 + 82, 11), QByteArray("  ilk not \0", 11));

    doc.SortSpeakers();
    QVERIFY(doc.UpdateSpeaker(f.IndexOf(6), second, ExtraWithNote("ikinci")));
    QCOMPARE(doc.SpeakerNote(f.IndexOf(6)), QStringLiteral("ikinci"));
    // The file does not grow, so the update rewrote record 2 in place.
    QCOMPARE(ReadFile(f.t.Path("xtend.dat")).size(), 256); // in place

    SpeakerExtraRecord blank;
    // An e-mail of only spaces counts as empty, so every text is empty.
    RecordText::Write(blank.email, QStringLiteral("   "));
    QVERIFY(doc.UpdateSpeaker(f.IndexOf(6), second, blank));
    QCOMPARE(doc.Speakers().Entry(f.IndexOf(6)).extraRecord, std::uint16_t(0));
    // The link at offset 206 of speaker record 6 is cleared on disk and in the index.
    QCOMPARE(U16(ReadFile(f.t.Path("speakers.dat")), 6 * 256 + 206), 0);
    // The record itself remains in the file and still carries key 6.
    QCOMPARE(U16(ReadFile(f.t.Path("xtend.dat")), 128), 6); // left in the file
    QCOMPARE(doc.SpeakerNote(f.IndexOf(6)), QString());
    QVERIFY(f.t.prompter.AllAnswered());
  }

  void failedAdditionFreesItsExtraRecord() {
    Fixture f;
    CQrDoc &doc = f.Open({});
    QFile::setPermissions(f.t.Path("speakers.dat"), QFileDevice::ReadOwner);
    f.t.prompter.Expect(QStringLiteral("speakers.dat isimli dosya güncellenemedi"));
    SpeakerRecord rec = Brother(0, "Emre", "Ekin", 7);
    // A failed addition returns key 0; the update that follows raises the same prompt and fails
    // too.
    QCOMPARE(doc.AddSpeaker(rec, ExtraWithNote("not")), std::uint16_t(0));
    f.t.prompter.Expect(QStringLiteral("speakers.dat isimli dosya güncellenemedi"));
    QVERIFY(!doc.UpdateSpeaker(f.IndexOf(3), rec, ExtraWithNote("not")));
    QVERIFY(f.t.prompter.AllAnswered());
    QCOMPARE(doc.Speakers().Count(), 4);
    QCOMPARE(doc.Speakers().SpeakerName(f.IndexOf(3), 0), QStringLiteral("Cem Can"));
    const QByteArray xtend = ReadFile(f.t.Path("xtend.dat"));
    // Any extra record reserved during the failed addition was zeroed again; only the first
    // record, brother 2's, keeps data.
    QCOMPARE(xtend.mid(128), QByteArray(xtend.size() - 128, '\0'));
  }

  void speakerPhones_data() {
    QTest::addColumn<QString>("phone1");
    // Only when owner is 3 and link is 1 is the extra record really his; otherwise its texts must
    // be ignored.
    QTest::addColumn<int>("owner");         // key in his extra record
    QTest::addColumn<int>("link");          // his extra record number
    QTest::addColumn<QStringList>("extra"); // phone2, phone3, email
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("count");
    QTest::newRow("all four") << "0212 555 11" << 3 << 1
                              << QStringList{"0532 111 22", "0533 222 33", "ali@kaya.tr"}
                              << QStringList{"0212 555 11", "0532 111 22", "0533 222 33",
                                             "ali@kaya.tr"}
                              << 4;
    // Both "12345" entries are left out, the trimmed " 0533 2 " takes the first slot, the e-mail
    // does not appear, and the count is 1.
    QTest::newRow("short texts left out, the next moves up")
        << "12345" << 3 << 1 << QStringList{"12345", " 0533 2 ", "a@b.tr"}
        << QStringList{"0533 2", "", "", ""} << 1;
    // An e-mail alone still lands in the fourth slot rather than moving up.
    QTest::newRow("e-mail always fourth") << "" << 3 << 1 << QStringList{"", "", "veli@can.tr"}
                                          << QStringList{"", "", "", "veli@can.tr"} << 1;
    // The extra record belongs to key 4, so only brother 3's trimmed first phone remains.
    QTest::newRow("extra record of another brother")
        << "  0212 5 " << 4 << 1 << QStringList{"0532 111 22", "", "veli@can.tr"}
        << QStringList{"0212 5", "", "", ""} << 1;
    // Record 4000 lies beyond xtend.dat's single record, so it is treated as absent.
    QTest::newRow("extra record past the end of xtend.dat")
        << "0212 5" << 3 << 4000 << QStringList{"0532 111 22", "", "veli@can.tr"}
        << QStringList{"0212 5", "", "", ""} << 1;
  }
  void speakerPhones() {
    QFETCH(QString, phone1);
    QFETCH(int, owner);
    QFETCH(int, link);
    QFETCH(QStringList, extra);
    QFETCH(QStringList, texts);
    QFETCH(int, count);
    TestDocument t;
    // Brother 3 is the only speaker, so his table index is 0.
    SpeakerRecord rec = Brother(3, "Cem", "Can");
    RecordText::Write(rec.phone1, phone1);
    rec.extraRecord = std::uint16_t(link);
    QVERIFY(WriteFile(t.Path("speakers.dat"), SpeakerFile({rec})));
    QVERIFY(WriteFile(t.Path("xtend.dat"), Extra(owner, extra[0], extra[1], extra[2], "not")));
    const CQrDoc &doc = t.Open();
    std::array<QString, 4> out;
    QCOMPARE(doc.SpeakerPhonesOfKey(3, out), count);
    QCOMPARE(QStringList(out.begin(), out.end()), texts);
    // SpeakerPhone returns the first phone untrimmed, unlike SpeakerPhonesOfKey.
    QCOMPARE(doc.Speakers().SpeakerPhone(3), phone1);
    QCOMPARE(doc.SpeakerNote(0), owner == 3 && link == 1 ? QStringLiteral("not") : QString());
    // out still holds the previous texts, so this also checks that an invalid index clears all
    // four slots.
    QCOMPARE(doc.SpeakerPhones(-1, out), 0);
    QCOMPARE(QStringList(out.begin(), out.end()), QStringList({"", "", "", ""}));
  }

  void circuitOfSpeaker() {
    Fixture f;
    CQrDoc &doc = f.Open({});
    // Brother 1's congregation, Merkez, was written with circuit 30001; Sahil has circuit 0.
    QCOMPARE(doc.CircuitOfSpeaker(f.IndexOf(1)), std::uint16_t(30001));
    QCOMPARE(doc.CircuitOfSpeaker(f.IndexOf(3)), std::uint16_t(0));
    QCOMPARE(doc.CircuitOfSpeaker(-1), std::uint16_t(0));
    // A congregation key that points nowhere.
    SpeakerRecord rec = Brother(0, "Emre", "Ekin", 99);
    QVERIFY(doc.AddSpeaker(rec, SpeakerExtraRecord{}));
    // AddSpeaker stores the issued key in rec.key.
    QCOMPARE(doc.CircuitOfSpeaker(f.IndexOf(rec.key)), std::uint16_t(0));
  }

  // The answer for every key at once equals the week-by-week rule.
  void lastWeekOfSpeaker() {
    QByteArray history;
    // The fixed seed makes the history the same on every run. About one week in three gets a
    // speaker key from 1 to 11 at offset 2.
    QRandomGenerator random(11);
    for (int slot = 0; slot < 1000; ++slot)
      if (random.bounded(3) == 0)
        history += WeekBytes(slot, {{2, random.bounded(1, 12)}});
    TestDocument t;
    QVERIFY(WriteFile(t.Path("history.dat"), history));
    const CQrDoc &doc = t.Open(QDate(2024, 6, 12));
    // The starting indexes lie before the window, at its edges, at today's week and beyond its
    // end.
    for (int last : {0, 780, 781, 800, 1296, 1779, 1780, 1900}) {
      const int start = last;
      const std::vector<WeekNumber> all = doc.LastWeeksOfSpeakers(CQrDoc::OfIndex(last));
      // Key 0 and key 12, which never appears, are checked as well.
      for (int s = 0; s <= 12; ++s) {
        WeekNumber plain = 0;
        // The reference scans from last downward while the index is above windowFirst. The
        // window's first week is thus never examined, and key 0 always gives 0.
        for (int i = start; s != 0 && i > int(doc.windowFirst) && plain == 0; --i)
          if (doc.GetWeek(CQrDoc::OfIndex(i)).speakerKey == s)
            plain = doc.GetWeek(CQrDoc::OfIndex(i)).week;
        QCOMPARE(doc.LastWeekOfSpeaker(s, CQrDoc::OfIndex(last)).Number(), int(plain));
        // LastWeeksOfSpeakers returns a vector indexed by speaker key, so entry s must match the
        // week-by-week scan.
        QCOMPARE(s == 0 ? WeekNumber(0) : all[std::size_t(s)], plain);
      }
    }
    // The window's first week is never the answer.
    TestDocument first;
    // The only talk by speaker 5 lies in the window's first week.
    QVERIFY(WriteFile(first.Path("history.dat"), WeekBytes(0, {{2, 5}})));
    QVERIFY(first.Open(QDate(2024, 6, 12)).LastWeekOfSpeaker(5, CQrDoc::OfIndex(1296)).IsNone());
  }
};

QUORIL_TEST_GUILESS_MAIN(SpeakerCascadesTest)
#include "test_speaker_cascades.moc"
