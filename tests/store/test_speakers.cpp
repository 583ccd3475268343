/*
 * Checks the speaker table of an opened document against speakers.dat files written byte by byte.
 * Each test writes 256-byte records after an all-zero record 0, opens a TestDocument, and compares
 * the in-memory index, its lookups and the bytes written back. The plain scans in the anonymous
 * namespace state the lookup rules by brute force, and the table's fast lookups must agree with
 * them through loads, renames, additions, sorts and deletions. A prompt that a step should show is
 * queued on t.prompter before that step and confirmed with AllAnswered after it. The last tests
 * build the local speaker list for a chosen congregation and follow role bits through re-sorts to
 * the role byte on disk.
 */
#include "SpeakerFiles.h"
#include "TestDocument.h"
#include "TestFiles.h"

#include "TestMain.h"
#include "store/NameSort.h"

#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

namespace {

using Keys = QList<int>;

// Collects the keys in the current index order, so a sort or deletion can be compared as one list.
Keys IndexKeys(const CSpeakerTable &speakers) {
  Keys keys;
  for (const SpeakerIndexEntry &entry : speakers.Entries())
    keys << entry.key;
  return keys;
}

// Adds a brother the way every caller does: the next free record is his key.
std::uint16_t Add(CSpeakerTable &speakers, SpeakerRecord rec) {
  // NextFreeRecord gives 0 when no key is left. In that case the && skips AppendSpeaker, and any
  // failure comes back as 0.
  const std::uint16_t n = speakers.NextFreeRecord();
  rec.key = n;
  return n && speakers.AppendSpeaker(n, rec) ? n : 0;
}

// The rules as stated, by plain scans of the index.
int PlainIndexOfKey(const CSpeakerTable &s, int key) {
  // The first index whose key matches wins, so a key repeated in a damaged file resolves to the
  // earlier entry. Key 0 never matches.
  for (int i = 0; i < s.Count(); ++i)
    if (key != 0 && s.Entry(i).key == key)
      return i;
  return CSpeakerTable::NotFound;
}

int PlainFindByName(const CSpeakerTable &s, const QString &name) {
  const QLocale tr(QStringLiteral("tr_TR"));
  for (int i = 0; i < s.Count(); ++i)
    if (tr.toLower(s.SpeakerName(i, 0)) == tr.toLower(name))
      return i + 1;
  return 0;
}

// Compares exactly with the 'last, first' form and returns the 0-based index of the first match,
// or -1.
int PlainFindByDisplayName(const CSpeakerTable &s, const QString &text) {
  for (int i = 0; i < s.Count(); ++i)
    if (s.SpeakerName(i, 1) == text)
      return i;
  return -1;
}

} // namespace

class SpeakersTest : public QObject {
  Q_OBJECT
private slots:
  // Offsets and values computed by hand from the record layout.
  void recordBytesOnDisk() {
    // A fresh document's speakers.dat holds only record 0, so the first brother lands at offset
    // 256 and the file grows to 512 bytes.
    TestDocument t;
    CSpeakerTable &speakers = t.Open().Speakers();
    // Congregation 0x0304 is stored little-endian as 04 03 at offset 202. Status 0x22 sets the two
    // bits that become index flags 0x10 and 0x20.
    SpeakerRecord rec = Brother(0, QStringLiteral("Ali"), QStringLiteral("Şahin"), 0x0304, 0x22);
    RecordText::Write(rec.phone1, QStringLiteral("0212 555"));
    // All 40 bytes are used, yet the index still reads the line whole, as the address check below
    // shows.
    std::memset(rec.address1, 'A', 40); // full width, no NUL
    RecordText::Write(rec.address2, QStringLiteral(" abc "));
    // Talk n is bit (n-1)%8 of byte 136+(n-1)/8. Talk 1 is 0x01 at 136, talk 10 is 0x02 at 137,
    // and talk 256 is 0x80 at 167, the last byte of the 32-byte bitmap.
    rec.talks.Set(1, true);
    rec.talks.Set(10, true);
    rec.talks.Set(256, true);
    rec.localRoles = 0x14;
    rec.extraRecord = 0x0201;
    // Key 1 is the first free record in a file that holds only record 0.
    QCOMPARE(Add(speakers, rec), std::uint16_t(1));
    const QByteArray file = ReadFile(t.Path("speakers.dat"));
    QCOMPARE(file.size(), 512);
    const QByteArray r = file.mid(256);
    // Names are NUL-terminated windows-1254 text in 20-byte fields: the first name at 0 and the
    // last name at 20.
    QCOMPARE(r.left(4), QByteArray("Ali\0", 4));
    QCOMPARE(r.mid(20, 6), QByteArray("\xde"
                                      "ahin\0",
                                      6)); // Ş is 0xDE in windows-1254
    QCOMPARE(r.mid(40, 40), QByteArray(40, 'A'));
    // Both address lines are 40 bytes wide, at 40 and 80, and the first phone starts at 120.
    QCOMPARE(r.mid(120, 9), QByteArray("0212 555\0", 9));
    QCOMPARE(quint8(r[136]), quint8(0x01)); // talk 1
    QCOMPARE(quint8(r[137]), quint8(0x02)); // talk 10
    QCOMPARE(quint8(r[167]), quint8(0x80)); // talk 256
    // Status sits at 200 and local roles at 201. From 202 come the congregation key, record key
    // and extra record as little-endian 16-bit values, and the final 48 bytes stay zero.
    QCOMPARE(quint8(r[200]), quint8(0x22));
    QCOMPARE(quint8(r[201]), quint8(0x14));
    QCOMPARE(r.mid(202, 6), QByteArray("\x04\x03\x01\x00\x01\x02", 6));
    QCOMPARE(r.mid(208), QByteArray(48, '\0'));
    // The index entry: elder and suspended, talks, address kept whole.
    const SpeakerIndexEntry &e = speakers.Entry(0);
    // 0x30 is 0x10 from status bit 0x02 plus 0x20 from the suspended bit 0x20; flagsFollowStatus
    // checks the same mapping.
    QCOMPARE(int(e.flags), 0x30);
    QCOMPARE(e.talks.Numbers(), std::vector<int>({1, 10, 256}));
    // Only the first line is listed; the padded ' abc ' second line does not appear.
    QCOMPARE(speakers.SpeakerAddress(0), QStringList({QString(40, u'A')})); // "abc" is too short
    // Talk 0 asks whether he has any talk at all, and numbers past 256 answer false.
    QVERIFY(speakers.SpeakerHasTalk(0, 0));
    QVERIFY(speakers.SpeakerHasTalk(0, 10));
    QVERIFY(!speakers.SpeakerHasTalk(0, 11));
    QVERIFY(!speakers.SpeakerHasTalk(0, 257));
    // The second brother takes record and key 2.
    QCOMPARE(Add(speakers, Brother(0, "Veli", "Can")), std::uint16_t(2));
    QVERIFY(!speakers.SpeakerHasTalk(1, 0)); // no talks at all
  }

  // A 40-character first address line fills its field; a brother read with
  // one is written back unchanged. The second line keeps its NUL.
  void fullFirstAddressLine() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    // Ç is 0xC7 in windows-1254, so 39 of them plus 'x' fill exactly 40 bytes.
    const QString line = QString(39, u'Ç') + u'x';
    SpeakerRecord rec = Brother(0, QStringLiteral("Ali"), QStringLiteral("Kaya"));
    // WriteAddress1 accepts a line filling all 40 bytes and refuses 41. RecordText::Write on the
    // second line refuses even 40, because it needs room for the NUL.
    QVERIFY(WriteAddress1(rec, line));
    QVERIFY(!WriteAddress1(rec, line + u'y'));
    QVERIFY(!RecordText::Write(rec.address2, line));
    QCOMPARE(doc.AddSpeaker(rec, SpeakerExtraRecord{}), std::uint16_t(1));
    const QByteArray file = ReadFile(t.Path("speakers.dat"));
    QCOMPARE(file.mid(256 + 40, 40), QByteArray(39, '\xc7') + 'x');
    QCOMPARE(file.mid(256 + 80, 40), QByteArray(40, '\0'));

    // The record is rebuilt from what was read and rewritten through the document. Identical bytes
    // show that a first line without a NUL survives the read and write round trip.
    SpeakerRecord read;
    QVERIFY(doc.Speakers().ReadSpeaker(0, read));
    SpeakerRecord edited =
        Brother(1, RecordText::Read(read.firstName), RecordText::Read(read.lastName));
    QVERIFY(WriteAddress1(edited, RecordText::Read(read.address1)));
    QVERIFY(doc.UpdateSpeaker(0, edited, SpeakerExtraRecord{}));
    QCOMPARE(ReadFile(t.Path("speakers.dat")), file);
  }

  void loadKeepsOnlyWhatCanBeRead() {
    TestDocument t;
    // Both names fill their 20-byte fields with no NUL, and the congregation key is 999; this
    // record must still load.
    SpeakerRecord noNul = Brother(3, QString(), QString(), 999);
    std::memset(noNul.firstName, 'F', 20);
    std::memset(noNul.lastName, 'L', 20);
    noNul.extraRecord = 4000; // past the end of xtend.dat
    QByteArray file =
        SpeakerFile({Brother(1, QStringLiteral("Ali"), QStringLiteral("Kaya")), noNul});
    // A trailing partial record that reaches its key field is still not a brother.
    QByteArray partial(210, '\0');
    std::memcpy(partial.data(), "Yarim", 5);
    // Byte 204 is the low byte of the key field, so the partial record claims key 4.
    partial[204] = 4;
    file += partial;
    QVERIFY(WriteFile(t.Path("speakers.dat"), file));
    const CSpeakerTable &speakers = t.Open().Speakers();
    // The file is 256 + 2*256 + 210 bytes, and RecordCount rounds it up to 4 records, counting
    // record 0 and the partial tail. Only the two complete brothers enter the index.
    QCOMPARE(speakers.RecordCount(), 4u);
    QCOMPARE(speakers.Count(), 2);
    QCOMPARE(IndexKeys(speakers), Keys({1, 3}));
    // Without NULs, each name is read to its full 20-character width.
    QCOMPARE(speakers.SpeakerName(1, 1), QString(20, u'L') + ", " + QString(20, u'F'));
    QCOMPARE(speakers.Entry(1).congregationKey, 999);
    QCOMPARE(speakers.SpeakerIndexOfKey(4), CSpeakerTable::NotFound);
    QCOMPARE(QFileInfo(t.Path("speakers.dat")).size(), file.size()); // nothing rewritten
  }

  void flagsFollowStatus_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("newStatus");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("newFlags");
    // Status bit 0x01 becomes flag 0x08, 0x02 becomes 0x10 and 0x20 becomes 0x20, and other bits
    // are dropped. For example 0x21 gives 0x28, and 0xC4 gives 0x00.
    QTest::newRow("elder becomes servant") << 2 << 1 << 0x10 << 0x08;
    QTest::newRow("suspended servant returns") << 0x21 << 0x01 << 0x28 << 0x08;
    QTest::newRow("other status bits ignored") << 0xC4 << 0x02 << 0x00 << 0x10;
  }
  void flagsFollowStatus() {
    QFETCH(int, status);
    QFETCH(int, newStatus);
    QFETCH(int, flags);
    QFETCH(int, newFlags);
    TestDocument t;
    QVERIFY(WriteFile(t.Path("speakers.dat"),
                      SpeakerFile({Brother(1, "Ali", "Kaya", 0, std::uint8_t(status))})));
    CSpeakerTable &speakers = t.Open().Speakers();
    QCOMPARE(int(speakers.Entry(0).flags), flags);
    // IsSuspended is called with the key 1, and the table holds a single brother at index 0.
    QCOMPARE(speakers.IsSuspended(1), bool(status & 0x20));
    SpeakerRecord rec;
    QCOMPARE(speakers.ReadSpeaker(0, rec), std::uint16_t(1));
    rec.status = std::uint8_t(newStatus);
    // The rewrite must recompute the index flags from the new status and write the status byte at
    // offset 200 of record 1.
    QVERIFY(speakers.RewriteSpeaker(0, rec));
    QCOMPARE(int(speakers.Entry(0).flags), newFlags);
    QCOMPARE(quint8(ReadFile(t.Path("speakers.dat"))[256 + 200]), quint8(newStatus));
  }

  void namesAndPositionsOutsideTheIndex() {
    TestDocument t;
    QVERIFY(WriteFile(t.Path("speakers.dat"), SpeakerFile({Brother(1, "Ali", "Kaya")})));
    const CSpeakerTable &speakers = t.Open().Speakers();
    // Form 0 is 'first last' and form 1 is 'last, first'. SpeakerNameByKey takes a key, while
    // SpeakerName takes an index position.
    QCOMPARE(speakers.SpeakerName(0, 0), QStringLiteral("Ali Kaya"));
    QCOMPARE(speakers.SpeakerName(0, 1), QStringLiteral("Kaya, Ali"));
    QCOMPARE(speakers.SpeakerNameByKey(1, 0), QStringLiteral("Ali Kaya"));
    SpeakerRecord rec;
    rec.key = 77;
    // With one brother, positions -1, 1 and NotFound are all out of range and give empty results.
    // ReadSpeaker also resets rec.key, set to 77 beforehand, to 0.
    for (int i : {-1, 1, CSpeakerTable::NotFound}) {
      QCOMPARE(speakers.SpeakerName(i, 0), QString());
      QCOMPARE(speakers.SpeakerKeyAt(i), std::uint16_t(0));
      QCOMPARE(speakers.ReadSpeaker(i, rec), std::uint16_t(0));
      QCOMPARE(rec.key, std::uint16_t(0));
      QVERIFY(!speakers.SpeakerHasTalk(i, 0));
      QVERIFY(speakers.SpeakerAddress(i).isEmpty());
    }
    // Key 0 and the unknown key 2 give empty names.
    QCOMPARE(speakers.SpeakerNameByKey(0, 0), QString());
    QCOMPARE(speakers.SpeakerNameByKey(2, 1), QString());
    QCOMPARE(speakers.SpeakerPhone(2), QString());
  }

  // The record on disk no longer carries the key the index expects.
  void readSpeakerChecksTheKey() {
    TestDocument t;
    QVERIFY(WriteFile(t.Path("speakers.dat"), SpeakerFile({Brother(1, "Ali", "Kaya")})));
    const CSpeakerTable &speakers = t.Open().Speakers();
    // The file is replaced under the open table, so record 1 now holds key 2 while the index
    // expects key 1. ReadSpeaker returns 0 and leaves the first name empty.
    QVERIFY(WriteFile(t.Path("speakers.dat"), SpeakerFile({Brother(2, "Veli", "Kaya")})));
    SpeakerRecord rec;
    QCOMPARE(speakers.ReadSpeaker(0, rec), std::uint16_t(0));
    QCOMPARE(RecordText::Read(rec.firstName), QString());
  }

  void sortOrder_data() {
    QTest::addColumn<QStringList>("names"); // "first|last", keys 1, 2, ...
    QTest::addColumn<bool>("byFirstName");
    QTest::addColumn<Keys>("order");
    const QStringList turkish = {"Ali|Zeytin", "Zeki|Cem",   "Can|Çelik",
                                 "Ömer|ılgın", "Veli|Ilgaz", "Ali|İnce"};
    QTest::newRow("surname first") << turkish << false << Keys{2, 3, 5, 4, 6, 1};
    // By first name the whole 'first last' form decides, so the two Alis order by surname: İnce
    // before Zeytin.
    QTest::newRow("first name first") << turkish << true << Keys{6, 1, 3, 4, 5, 2};
    // 'kaya, Ali', 'KAYA, ALİ' and ' Kaya, Ali' are equal once lowered in Turkish and trimmed.
    // Keys 1, 2 and 3 therefore keep file order, after Ahmet's 4.
    QTest::newRow("equal names keep file order")
        << QStringList{"Ali|kaya", "ALİ|KAYA", "Ali| Kaya", "Ahmet|Kaya"} << false
        << Keys{4, 1, 2, 3};
  }
  void sortOrder() {
    QFETCH(QStringList, names);
    QFETCH(bool, byFirstName);
    QFETCH(Keys, order);
    TestDocument t;
    // Record 0 stays zero, and records 1..n follow with keys 1..n in the order of the names list.
    QByteArray file(256, '\0');
    for (int k = 1; k <= names.size(); ++k) {
      const QStringList parts = names[k - 1].split(u'|');
      const SpeakerRecord rec = Brother(std::uint16_t(k), parts[0], parts[1]);
      file.append(reinterpret_cast<const char *>(&rec), 256);
    }
    QVERIFY(WriteFile(t.Path("speakers.dat"), file));
    CSpeakerTable &speakers = t.Open().Speakers();
    speakers.SortSpeakers(byFirstName);
    QCOMPARE(IndexKeys(speakers), order);
  }

  void keyAllocation_data() {
    QTest::addColumn<int>("records"); // records 1..records hold brothers with their key
    QTest::addColumn<Keys>("freeInFile");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<int>("newKey");
    // With all five records empty, the lowest free record, 1, is used instead of appending record
    // 6.
    QTest::newRow("first brother, free records in the file") << 5 << Keys{1, 2, 3, 4, 5} << 0 << 1;
    QTest::newRow("appends") << 3 << Keys{} << 0 << 4;
    // Records 3 and 5 are empty, and the lower one, 3, is chosen.
    QTest::newRow("lowest free record") << 6 << Keys{5, 3} << 0 << 3;
    QTest::newRow("deleted key 7 is given again") << 9 << Keys{} << 7 << 7;
    // With records 1..65535 all taken no 16-bit key remains, so Add returns 0 after a prompt
    // showing 65.535. Freeing key 300 makes its record the next one handed out.
    QTest::newRow("every key taken") << 65535 << Keys{} << 0 << 0;
    QTest::newRow("a deletion makes room again") << 65535 << Keys{} << 300 << 300;
  }
  void keyAllocation() {
    QFETCH(int, records);
    QFETCH(Keys, freeInFile);
    QFETCH(int, deleted);
    QFETCH(int, newKey);
    TestDocument t;
    // There are records+1 slots so that record 0 stays zero. Records listed as free stay all zero
    // bytes.
    QByteArray file(256 * (records + 1), '\0');
    for (int n = 1; n <= records; ++n)
      if (!freeInFile.contains(n)) {
        const SpeakerRecord rec = Brother(std::uint16_t(n), "B", QString::number(n));
        std::memcpy(file.data() + 256 * n, &rec, 256);
      }
    QVERIFY(WriteFile(t.Path("speakers.dat"), file));
    CSpeakerTable &speakers = t.Open().Speakers();
    // The key is turned into its index position before freeing, which leaves its record free for
    // the next Add.
    if (deleted)
      QVERIFY(speakers.FreeSpeaker(speakers.SpeakerIndexOfKey(deleted)));
    // Only the full-file row expects a prompt; AllAnswered then confirms it was shown.
    if (!newKey)
      t.prompter.Expect(QStringLiteral("65.535"));
    const int before = speakers.Count();
    QCOMPARE(int(Add(speakers, Brother(0, "Yeni", "Birader"))), newKey);
    QVERIFY(t.prompter.AllAnswered());
    // The index grows only when a key was handed out.
    QCOMPARE(speakers.Count(), before + (newKey ? 1 : 0));
    if (newKey)
      QCOMPARE(speakers.SpeakerNameByKey(newKey, 0), QStringLiteral("Yeni Birader"));
  }

  // Record 4 of a damaged file holds key 3: free record 3 is not given out.
  void keyClaimedByAnotherRecord() {
    TestDocument t;
    QByteArray file = SpeakerFile({Brother(1, "Ali", "Kaya"), Brother(2, "Veli", "Can")});
    const SpeakerRecord odd = Brother(3, "Tek", "Kayit");
    // Record 3 is left empty while record 4 carries key 3. Record 3 is passed over because its key
    // is taken, and record 4 is occupied, so Add appends record 5.
    file += QByteArray(256, '\0') + QByteArray(reinterpret_cast<const char *>(&odd), 256);
    QVERIFY(WriteFile(t.Path("speakers.dat"), file));
    CSpeakerTable &speakers = t.Open().Speakers();
    // The index entry keeps the record number apart from the key.
    QCOMPARE(speakers.Entry(speakers.SpeakerIndexOfKey(3)).recordNumber, std::uint16_t(4));
    QCOMPARE(Add(speakers, Brother(0, "Yeni", "Birader")), std::uint16_t(5));
  }

  void failedWritesChangeNothing() {
    TestDocument t;
    QVERIFY(WriteFile(t.Path("speakers.dat"), SpeakerFile({Brother(1, "Ali", "Kaya")})));
    CSpeakerTable &speakers = t.Open().Speakers();
    const QByteArray before = ReadFile(t.Path("speakers.dat"));
    // Without write permission each write fails, and each failure shows one message naming
    // speakers.dat.
    QFile::setPermissions(t.Path("speakers.dat"), QFileDevice::ReadOwner);
    t.prompter.Expect(QStringLiteral("speakers.dat isimli dosya güncellenemedi"));
    QCOMPARE(Add(speakers, Brother(0, "Veli", "Can")), std::uint16_t(0));
    t.prompter.Expect(QStringLiteral("speakers.dat isimli dosya güncellenemedi"));
    QVERIFY(!speakers.RewriteSpeaker(0, Brother(1, "Değişti", "Kaya")));
    t.prompter.Expect(QStringLiteral("speakers.dat isimli dosya güncellenemedi"));
    QVERIFY(!speakers.FreeSpeaker(0));
    QVERIFY(t.prompter.AllAnswered());
    // After the three failures the index, the name and the next free record are as before, and the
    // file's bytes are unchanged.
    QCOMPARE(IndexKeys(speakers), Keys{1});
    QCOMPARE(speakers.SpeakerName(0, 0), QStringLiteral("Ali Kaya"));
    QCOMPARE(speakers.NextFreeRecord(), std::uint16_t(2));
    QFile::setPermissions(t.Path("speakers.dat"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(ReadFile(t.Path("speakers.dat")), before);
  }

  void recordZeroIsNeverWritten() {
    TestDocument t;
    CSpeakerTable &speakers = t.Open().Speakers();
    t.prompter.Expect(QStringLiteral("issue tracker"));
    // Record 0 is refused: a prompt mentioning the issue tracker is shown and contains no '@'. The
    // 256 zero bytes of record 0 stay as they were.
    QVERIFY(!speakers.WriteSpeakerAt(0, Brother(5, "Ali", "Kaya")));
    QVERIFY(t.prompter.AllAnswered());
    QVERIFY(!t.prompter.shown.first().contains(u'@'));
    QCOMPARE(ReadFile(t.Path("speakers.dat")), QByteArray(256, '\0'));
  }

  void findSpeakerByName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ask");
    QTest::addColumn<int>("skip");
    QTest::addColumn<QString>("prompt"); // expected prompt fragment, empty: none
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("result");
    // Index order: 0 Ali Kaya, 1 Işık Öz.
    QTest::newRow("ask, yes") << "ALİ KAYA" << true << 0 << "Ali Kaya isminde bir kopya zaten var."
                              << true << 1;
    // When asking, a yes returns the match's 1-based position (Ali Kaya at index 0 gives 1), and a
    // no returns -1.
    QTest::newRow("ask, no") << "ali kaya" << true << 0 << "Yeni bilgiler" << false << -1;
    // Without asking, skip is the index being edited. A match on himself (index 0) returns 0,
    // while a match on another brother still prompts and returns -1.
    QTest::newRow("editing himself") << "ali kaya" << false << 0 << "" << false << 0;
    QTest::newRow("editing another")
        << "ali kaya" << false << 1 << "isminde bir kopya" << false << -1;
    // Rows with skip 32211 expect no prompt and return the 1-based position of the match, or 0.
    QTest::newRow("quiet check") << "Ali Kaya" << false << 32211 << "" << false << 1;
    // 'işık' lowers differently from 'Işık' in Turkish, so it finds nothing. 'ıŞIK ÖZ' lowers to
    // 'ışık öz' and finds index 1, which is position 2.
    QTest::newRow("Turkish dotless i") << "işık öz" << false << 32211 << "" << false << 0;
    QTest::newRow("Turkish capital I") << "ıŞIK ÖZ" << false << 32211 << "" << false << 2;
    QTest::newRow("no trimming") << " Ali Kaya" << false << 32211 << "" << false << 0;
  }
  void findSpeakerByName() {
    QFETCH(QString, name);
    QFETCH(bool, ask);
    QFETCH(int, skip);
    QFETCH(QString, prompt);
    QFETCH(bool, answer);
    QFETCH(int, result);
    TestDocument t;
    // Loading sorts the index, so Ali Kaya (key 2) stands before Işık Öz (key 1) despite the file
    // order.
    QVERIFY(WriteFile(t.Path("speakers.dat"),
                      SpeakerFile({Brother(1, "Işık", "Öz"), Brother(2, "Ali", "Kaya")})));
    CSpeakerTable &speakers = t.Open().Speakers();
    if (!prompt.isEmpty())
      t.prompter.Expect(prompt, answer);
    QCOMPARE(speakers.FindSpeakerByName(name, ask, skip), result);
    QVERIFY(t.prompter.AllAnswered());
  }

  // The indexes beside the table answer exactly as scans of it would,
  // through loads, sorts, edits, additions and deletions; also when only
  // look-ups by key were asked (they build no name tables) until the end.
  void fastLookupsMatchThePlainRule_data() {
    QTest::addColumn<bool>("namesEachStep");
    QTest::newRow("keys and names each step") << true;
    QTest::newRow("keys each step, names at the end") << false;
  }

  void fastLookupsMatchThePlainRule() {
    QFETCH(bool, namesEachStep);
    TestDocument t;
    const QStringList firsts = {"Ali", "ALİ", "ali", "Işık", "ışık", "İsa", "isa", "Can"};
    const QStringList lasts = {"Kaya", "KAYA", "Öz", "Irmak", "ırmak", "Demir"};
    // The fixed seed makes the random names the same on every run.
    QRandomGenerator random(5);
    QByteArray file(256, '\0');
    for (int n = 1; n <= 300; ++n) {
      // Every tenth record repeats an earlier key, as a damaged file might.
      const std::uint16_t key = std::uint16_t(n % 10 == 0 ? n / 10 : n);
      const SpeakerRecord rec =
          Brother(key, firsts[random.bounded(firsts.size())], lasts[random.bounded(lasts.size())]);
      file.append(reinterpret_cast<const char *>(&rec), 256);
    }
    QVERIFY(WriteFile(t.Path("speakers.dat"), file));
    CSpeakerTable &speakers = t.Open().Speakers();
    QStringList names;
    // Every first and last name pair in both display forms, including case variants that only
    // Turkish lower-casing makes equal.
    for (const QString &f : firsts)
      for (const QString &l : lasts)
        names << f + u' ' + l << l + QStringLiteral(", ") + f;
    const auto check = [&](const char *step) {
      // Keys 0 to 310 cover key 0, every key in the file and some beyond it.
      for (int key = 0; key <= 310; ++key)
        QVERIFY2(speakers.SpeakerIndexOfKey(key) == PlainIndexOfKey(speakers, key), step);
      QVERIFY2(speakers.SpeakerIndexOfKey(65535) == CSpeakerTable::NotFound, step);
      // In the second row, name lookups first run after the deletions, so the name tables are
      // built from an index already changed by key-only steps.
      if (!namesEachStep && qstrcmp(step, "deleted") != 0)
        return;
      for (const QString &name : names) {
        QVERIFY2(speakers.FindSpeakerByName(name, false, CSpeakerTable::QuietCheck) ==
                     PlainFindByName(speakers, name),
                 qPrintable(QStringLiteral("%1: %2").arg(step, name)));
        QVERIFY2(speakers.FindSpeakerByDisplayName(name) == PlainFindByDisplayName(speakers, name),
                 qPrintable(QStringLiteral("%1: %2").arg(step, name)));
      }
    };
    check("loaded");
    SpeakerRecord rec;
    // Renaming positions 0, 17 and 150 to İSA changes names without touching keys.
    for (int i : {0, 17, 150}) {
      QVERIFY(speakers.ReadSpeaker(i, rec));
      RecordText::Write(rec.firstName, QStringLiteral("İSA"));
      QVERIFY(speakers.RewriteSpeaker(i, rec));
    }
    check("renamed");
    QVERIFY(Add(speakers, Brother(0, "ışık", "IRMAK")));
    check("added");
    speakers.SortSpeakers(false);
    check("sorted");
    // Key 3 appears twice, and freeing its index position removes only the entry that the key
    // lookup returns.
    QVERIFY(speakers.FreeSpeaker(speakers.SpeakerIndexOfKey(3)));
    QVERIFY(speakers.FreeSpeaker(0));
    check("deleted");
  }

  // The loaded index, and the index sorted after a few renames, additions
  // or deletions, stand exactly where a stable sort of the whole index
  // would, equal names included: for a short index keyed by the collator,
  // a long one sorted by ranks (keys made at the first change), and a long
  // one with a letter that has no rank.
  void sortAfterChangesMatchesAWholeSort_data() {
    QTest::addColumn<int>("brothers");
    QTest::addColumn<QString>("extraFirst");
    QTest::newRow("short index") << 200 << QString();
    QTest::newRow("long index") << 400 << QStringLiteral(" Ali Rıza");
    QTest::newRow("long index, a letter without rank") << 400 << QStringLiteral("Kâmil");
  }
  void sortAfterChangesMatchesAWholeSort() {
    QFETCH(int, brothers);
    QFETCH(QString, extraFirst);
    TestDocument t;
    QStringList firsts = {"Ali", "ALİ", "Işık", "ışık", "Can", "Zeki"};
    if (!extraFirst.isEmpty())
      firsts << extraFirst;
    const QStringList lasts = {
        "Kaya", "KAYA", "Öz", "Irmak", "Çelik", "Karaosmanoğlu Uz", "Karaosmanoğlu Uzun"};
    // The seed fixes the names. Each randomBrother call draws two numbers, so the sequence depends
    // on the order of calls.
    QRandomGenerator random(11);
    const auto randomBrother = [&](std::uint16_t key) {
      return Brother(key, firsts[random.bounded(firsts.size())],
                     lasts[random.bounded(lasts.size())]);
    };
    QByteArray file(256, '\0');
    for (int n = 1; n <= brothers; ++n) {
      const SpeakerRecord rec = randomBrother(std::uint16_t(n));
      file.append(reinterpret_cast<const char *>(&rec), 256);
    }
    QVERIFY(WriteFile(t.Path("speakers.dat"), file));
    CQrDoc &doc = t.Open();
    CSpeakerTable &speakers = doc.Speakers();
    const auto checkSorted = [&](bool byFirstName) {
      // The expected order is a stable collator sort of the current entries by the same name form,
      // taken before SortSpeakers reorders the table.
      std::vector<SpeakerIndexEntry> expected = speakers.Entries();
      SortByCollatedName(expected, doc.Collator(), [byFirstName](const SpeakerIndexEntry &e) {
        return SpeakerNameOf(e, byFirstName ? 0 : 1);
      });
      speakers.SortSpeakers(byFirstName);
      Keys want;
      for (const SpeakerIndexEntry &e : expected)
        want << e.key;
      QCOMPARE(IndexKeys(speakers), want);
      // Key lookups at the first, middle and last positions must follow the new order.
      for (std::uint16_t key : {want.front(), want[want.size() / 2], want.back()})
        QCOMPARE(speakers.SpeakerIndexOfKey(key), int(want.indexOf(key)));
    };
    checkSorted(false);
    for (int round = 0; round < 40; ++round) {
      // Every third round makes two changes. A round with round%5==4 adds, otherwise one with
      // round%7==6 frees a random position, and otherwise a brother is renamed keeping his key;
      // round 34 therefore adds.
      const int changes = round % 3 == 0 ? 2 : 1;
      for (int c = 0; c < changes; ++c) {
        if (round % 5 == 4) {
          QVERIFY(Add(speakers, randomBrother(0)));
          continue;
        }
        const int i = random.bounded(speakers.Count());
        if (round % 7 == 6) {
          QVERIFY(speakers.FreeSpeaker(i));
          continue;
        }
        SpeakerRecord rec;
        QVERIFY(speakers.ReadSpeaker(i, rec));
        const SpeakerRecord renamed = randomBrother(rec.key);
        // Only the two name fields are copied, so the rest of the record stays as read.
        std::memcpy(rec.firstName, renamed.firstName, sizeof rec.firstName);
        std::memcpy(rec.lastName, renamed.lastName, sizeof rec.lastName);
        QVERIFY(speakers.RewriteSpeaker(i, rec));
      }
      // Rounds 0..29 check surname order and later rounds first-name order, so a change of form
      // after edits is covered too.
      checkSorted(round >= 30);
      if (QTest::currentTestFailed())
        return;
    }
  }

  void localSpeakerList_data() {
    QTest::addColumn<int>("ourKey");
    QTest::addColumn<Keys>("locals");
    // Index order: 1 Ahmet Ak (cong 5), 4 Bekir Bal (none), 2 Cem Can (5), 3 Deniz Dal (7)
    QTest::newRow("our congregation") << 5 << Keys{1, 2};
    // When no congregation is chosen, brothers with congregation 0 are the local ones. An unknown
    // congregation gives an empty list.
    QTest::newRow("no congregation chosen") << 0 << Keys{4};
    QTest::newRow("unknown congregation") << 9 << Keys{};
  }
  void localSpeakerList() {
    QFETCH(int, ourKey);
    QFETCH(Keys, locals);
    TestDocument t;
    SpeakerRecord cem = Brother(2, "Cem", "Can", 5);
    cem.localRoles = 0x12; // outgoing and reader
    SpeakerRecord bekir = Brother(4, "Bekir", "Bal");
    // 0x04 is the chairman bit, as SaveLocalRoles writes it in localRolesFollowTheBrother.
    bekir.localRoles = 0x04;
    QVERIFY(WriteFile(t.Path("speakers.dat"), SpeakerFile({Brother(1, "Ahmet", "Ak", 5), cem,
                                                           Brother(3, "Deniz", "Dal", 7), bekir})));
    CQrDoc &doc = t.Open();
    // The key is set before BuildLocalSpeakers, so the list is built for that congregation.
    doc.ourCongregationKey = ourKey;
    doc.BuildLocalSpeakers();
    Keys keys;
    for (const LocalSpeakerEntry &e : doc.LocalSpeakers().Entries()) {
      keys << e.speakerKey;
      // Each list entry stores the brother's current index position next to his key.
      QCOMPARE(int(e.speakerIndex), doc.Speakers().SpeakerIndexOfKey(e.speakerKey));
    }
    QCOMPARE(keys, locals);
    const CLocalSpeakerList &list = doc.LocalSpeakers();
    // Role counts come only from brothers on the list. Cem's outgoing and reader bits count for
    // congregation 5, and Bekir's chairman bit counts only when no congregation is chosen.
    QCOMPARE(list.CountLocalSpeakersWithRole(LocalRole::Outgoing), ourKey == 5 ? 1 : 0);
    QCOMPARE(list.CountLocalSpeakersWithRole(LocalRole::Chairman), ourKey == 0 ? 1 : 0);
    QCOMPARE(list.CountLocalSpeakersWithRole(LocalRole::Reader), ourKey == 5 ? 1 : 0);
    // Deniz (key 3) is in congregation 7 and is never local here, and -1 is no brother.
    QCOMPARE(doc.IsLocalOutgoingSpeaker(doc.Speakers().SpeakerIndexOfKey(2)), ourKey == 5);
    QVERIFY(!doc.IsLocalOutgoingSpeaker(doc.Speakers().SpeakerIndexOfKey(3)));
    QVERIFY(!doc.IsLocalOutgoingSpeaker(-1));
  }

  // Roles are written to the brother who holds them, even after the index
  // was re-sorted under the list; a suspended brother does not go out.
  void localRolesFollowTheBrother() {
    TestDocument t;
    QVERIFY(WriteFile(t.Path("speakers.dat"),
                      SpeakerFile({Brother(1, "Ahmet", "Ak", 5), Brother(2, "Cem", "Can", 5),
                                   Brother(3, "Deniz", "Dal", 5, 0x20)})));
    CQrDoc &doc = t.Open();
    doc.ourCongregationKey = 5;
    doc.BuildLocalSpeakers();
    CLocalSpeakerList &list = doc.LocalSpeakers();
    // LocalSpeakerPosition returns a 1-based list position for a key (0 when absent), hence the
    // -1.
    const int cem = list.LocalSpeakerPosition(2) - 1;
    list.SetRole(cem, LocalRole::Chairman, true);
    // Deniz is suspended: his outgoing role is still saved (0x02 below), but
    // IsLocalOutgoingSpeaker answers false.
    list.SetRole(list.LocalSpeakerPosition(3) - 1, LocalRole::Outgoing, true);
    QVERIFY(!doc.IsLocalOutgoingSpeaker(doc.Speakers().SpeakerIndexOfKey(3)));
    // Ahmet is renamed to sort last: positions move under the list.
    SpeakerRecord rec;
    QVERIFY(doc.Speakers().ReadSpeaker(0, rec));
    RecordText::Write(rec.firstName, QStringLiteral("Zafer"));
    RecordText::Write(rec.lastName, QStringLiteral("Zor"));
    QVERIFY(doc.Speakers().RewriteSpeaker(0, rec));
    // Re-sorting moves Cem from index 1 to 0. His list entry stays in place and its stored index
    // position follows.
    doc.SortSpeakers();
    QCOMPARE(int(list.Entries()[std::size_t(cem)].speakerIndex), 0);
    QVERIFY(doc.SaveLocalRoles());
    const QByteArray file = ReadFile(t.Path("speakers.dat"));
    // Byte 201 of each record is its role byte: Ahmet has none, Cem 0x04 (chairman) and Deniz 0x02
    // (outgoing).
    QCOMPARE(quint8(file[256 * 1 + 201]), quint8(0x00));
    QCOMPARE(quint8(file[256 * 2 + 201]), quint8(0x04));
    QCOMPARE(quint8(file[256 * 3 + 201]), quint8(0x02));
    // Removing list entry 0 drops Ahmet, so key 1 is absent and Cem moves to position 1. Removing
    // position 5 is ignored.
    list.RemoveLocalSpeaker(0);
    QCOMPARE(list.LocalSpeakerPosition(1), 0);
    QCOMPARE(list.LocalSpeakerPosition(2), 1);
    list.RemoveLocalSpeaker(5);
    QCOMPARE(list.Count(), 2);
  }

  void localListHoldsEveryBrother() {
    TestDocument t;
    QByteArray file(256, '\0');
    for (int n = 1; n <= 250; ++n) {
      const SpeakerRecord rec = Brother(std::uint16_t(n), "B", QString::number(n), 5);
      file.append(reinterpret_cast<const char *>(&rec), 256);
    }
    QVERIFY(WriteFile(t.Path("speakers.dat"), file));
    CQrDoc &doc = t.Open();
    doc.ourCongregationKey = 5;
    doc.BuildLocalSpeakers();
    // All 250 brothers of congregation 5 enter the list, and the last key is still found.
    QCOMPARE(doc.LocalSpeakers().Count(), 250);
    QCOMPARE(doc.LocalSpeakers().LocalSpeakerPosition(250) > 0, true);
  }
};

QUORIL_TEST_GUILESS_MAIN(SpeakersTest)
#include "test_speakers.moc"
