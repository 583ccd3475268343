/*
 * Tests the document's start-up and its data-file layer: the week window derived from today's
 * date, whole-file and record-level reads and writes, the prompts shown when a save fails, the
 * renaming of old data file names, the upgrade of extend.dat into xtend.dat, and the collation
 * locale chosen from the language name. Each test runs in a TestDocument directory and checks the
 * files on disk as well as the returned values.
 */
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "store/DataFiles.h"
#include "store/FileMigrations.h"

#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

// A 32-byte record type, so LoadRecords counts whole 32-byte records.
struct Small {
  char bytes[32];
};

} // namespace

class DocumentTest : public QObject {
  Q_OBJECT
private slots:
  // Opening in an empty directory creates three files: a blank one-record cong.dat and blank
  // speakers.dat and xtend.dat.
  void startUpInEmptyDirectory() {
    TestDocument t;
    CQrDoc &doc = t.Open(QDate(2024, 6, 12));
    QCOMPARE(int(doc.windowFirst), 780);
    QCOMPARE(doc.todayWeek, 1276);
    QCOMPARE(int(doc.todayYear2), 24);
    QCOMPARE(doc.languageCode, QStringLiteral("turkish"));
    QCOMPARE(DirectoryListing(t.dir.path()),
             QStringList({"cong.dat=256", "speakers.dat=256", "xtend.dat=128"}));
    QCOMPARE(ReadFile(t.Path("cong.dat")), QByteArray(256, '\0'));
  }

  void windowByYear_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("windowFirst");
    QTest::newRow("2009") << QDate(2009, 12, 31) << 0;
    // 52 * 110 - 5668 = 52, one year of weeks past the first row's 0.
    QTest::newRow("2010") << QDate(2010, 1, 1) << 52 * 110 - 5668;
    QTest::newRow("2024") << QDate(2024, 6, 12) << 780;
  }
  void windowByYear() {
    QFETCH(QDate, today);
    QFETCH(int, windowFirst);
    TestDocument t;
    QCOMPARE(int(t.Open(today).windowFirst), windowFirst);
  }

  void wholeFileLoadIgnoresPartialRecord() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    // 81 bytes hold two whole 32-byte records and a 17-byte tail, which is ignored; a missing
    // Hosts file loads 0 records.
    QVERIFY(WriteFile(t.Path("circuit.dat"), QByteArray(32 * 2 + 17, 'a')));
    std::vector<Small> table;
    QCOMPARE(LoadRecords(doc.Files(), DataFile::Circuits, table, 100), std::size_t(2));
    // Never more than the table may hold.
    QCOMPARE(LoadRecords(doc.Files(), DataFile::Circuits, table, 1), std::size_t(1));
    QCOMPARE(LoadRecords(doc.Files(), DataFile::Hosts, table, 100), std::size_t(0));
  }

  void saveOverReadOnlyFileIsReported() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const QString path = t.Path("history.dat");
    QVERIFY(WriteFile(path, "old"));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    t.prompter.Expect(QDir::toNativeSeparators(path) +
                      QStringLiteral(" isimli dosya güncellenemedi"));
    // SaveWhole fails with the native-separator path in the prompt and leaves the old contents in
    // place.
    QVERIFY(!doc.Files().SaveWhole(DataFile::Weeks, QByteArray(64, '\1')));
    QVERIFY(t.prompter.AllAnswered());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(ReadFile(path), QByteArray("old"));
  }

  void saveIntoMissingDirectoryIsReported() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    QVERIFY(t.dir.remove());
    t.prompter.Expect(QStringLiteral("history.dat isimli dosya güncellenemedi"));
    QVERIFY(!doc.Files().SaveWhole(DataFile::Weeks, QByteArray(64, '\1')));
    QVERIFY(t.prompter.AllAnswered());
  }

  void recordWrites() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const char record[256] = "x";
    // Writing record 2 of a one-record file extends it to three records, and reading record 3,
    // past the end, fails.
    QVERIFY(doc.Files().WriteRecord(DataFile::Congregations, 256, 2, record));
    QCOMPARE(QFileInfo(t.Path("cong.dat")).size(), 3 * 256);
    char back[256] = {};
    QVERIFY(doc.Files().ReadRecord(DataFile::Congregations, 256, 2, back));
    QCOMPARE(back[0], 'x');
    QVERIFY(!doc.Files().ReadRecord(DataFile::Congregations, 256, 3, back));

    // A missing file is not created by a record write.
    t.prompter.Expect(QStringLiteral("talk.dat isimli dosya"));
    QVERIFY(!doc.Files().WriteRecord(DataFile::Talks, 154, 0, record));
    QVERIFY(!QFile::exists(t.Path("talk.dat")));
  }

  void htFileNames() {
    TestDocument t;
    QVERIFY(WriteFile(t.Path("Kong.dat"), QByteArray(256, 'k')));
    QVERIFY(WriteFile(t.Path("Istwa.dat"), QByteArray(64, 'h')));
    QVERIFY(WriteFile(t.Path("history.dat"), QByteArray(64, 'n')));
    // The old spelling with the code-page byte è.
    {
      // fopen with raw bytes gives the file a name byte that Qt's Unicode file names could not
      // express.
      const QByteArray raw = QFile::encodeName(t.dir.path()) + "/Sij\xe8.dat";
      std::FILE *f = std::fopen(raw.constData(), "wb");
      QVERIFY(f);
      std::fwrite(QByteArray(48, 's').constData(), 1, 48, f);
      std::fclose(f);
    }
    ScriptedPrompter prompter;
    DataDirectory files(t.dir.path(), prompter);
    FileMigrations::MigrateHtFileNames(files);
    // Kong.dat and the byte-named file are renamed; Istwa.dat stays because history.dat already
    // exists.
    QCOMPARE(ReadFile(t.Path("cong.dat")), QByteArray(256, 'k'));
    QVERIFY(!QFile::exists(t.Path("Kong.dat")));
    // The standard file exists already: the old one stays where it is.
    QCOMPARE(ReadFile(t.Path("history.dat")), QByteArray(64, 'n'));
    QVERIFY(QFile::exists(t.Path("Istwa.dat")));
    QCOMPARE(QFileInfo(t.Path("topic.dat")).size(), 48);
  }

  void italianSpeakers_data() {
    QTest::addColumn<int>("oldLength");
    QTest::addColumn<int>("standardLength");
    QTest::addColumn<int>("resultLength");
    // oratori.dat replaces speakers.dat only when it is longer or when speakers.dat is missing.
    QTest::newRow("longer replaces") << 512 << 256 << 512;
    QTest::newRow("equal stays") << 256 << 256 << 256;
    QTest::newRow("no standard file") << 256 << -1 << 256;
  }
  void italianSpeakers() {
    QFETCH(int, oldLength);
    QFETCH(int, standardLength);
    QFETCH(int, resultLength);
    TestDocument t;
    QVERIFY(WriteFile(t.Path("oratori.dat"), QByteArray(oldLength, 'o')));
    if (standardLength >= 0)
      QVERIFY(WriteFile(t.Path("speakers.dat"), QByteArray(standardLength, 's')));
    DataDirectory files(t.dir.path(), t.prompter);
    FileMigrations::MigrateItalianSpeakers(files);
    QCOMPARE(QFileInfo(t.Path("speakers.dat")).size(), resultLength);
  }

  void extendUpgrade() {
    TestDocument t;
    // Two 96-byte records plus a 5-byte tail; the upgrade writes two 128-byte records and drops
    // the tail.
    QByteArray old(96 * 2 + 5, '\0');
    old[0] = 7;
    std::memcpy(old.data() + 2, "0212 111", 8);
    std::memcpy(old.data() + 18, "0533 222", 8);
    std::memcpy(old.data() + 34, "a@b.tr", 6);
    old[96] = 9;
    std::memset(old.data() + 96 + 34, 'e', 62); // no NUL up to the end
    QVERIFY(WriteFile(t.Path("extend.dat"), old));
    t.Open();
    const QByteArray x = ReadFile(t.Path("xtend.dat"));
    QCOMPARE(x.size(), 256);
    QCOMPARE(x[0], '\7');
    QCOMPARE(x.mid(2, 9), QByteArray("0212 111\0", 9));
    QCOMPARE(x.mid(18, 9), QByteArray("0533 222\0", 9));
    QCOMPARE(x.mid(34, 7), QByteArray("a@b.tr\0", 7));
    QCOMPARE(x[128], '\x09');
    // The 62 bytes with no NUL become 47 bytes plus a NUL in the 48-byte field, and the new bytes
    // from 82 onward stay zero.
    QCOMPARE(x.mid(128 + 34, 48), QByteArray(47, 'e') + QByteArray(1, '\0'));
    QCOMPARE(x.mid(128 + 82, 46), QByteArray(46, '\0'));
    // The upgrade leaves the old file in place.
    QVERIFY(QFile::exists(t.Path("extend.dat")));
  }

  void collationLocale() {
    QCOMPARE(CQrDoc::CollationLocaleName(QStringLiteral("turkish")), QStringLiteral("tr_TR"));
    QCOMPARE(CQrDoc::CollationLocaleName(QStringLiteral("hrvatski")), QStringLiteral("hr_HR"));
    // An unrecognised language falls back to the C locale.
    QCOMPARE(CQrDoc::CollationLocaleName(QStringLiteral("eng")), QStringLiteral("C"));
    TestDocument t;
    const QCollator &c = t.Open().Collator();
    QVERIFY(c.compare(QStringLiteral("çam"), QStringLiteral("dut")) < 0);
    QVERIFY(c.compare(QStringLiteral("cam"), QStringLiteral("çam")) < 0);
    QVERIFY(c.compare(QStringLiteral("ılık"), QStringLiteral("iğne")) < 0);
    // The document's collator orders ç after c and ı before i, and ignores case.
    QCOMPARE(c.compare(QStringLiteral("ABC"), QStringLiteral("abc")), 0);
  }
};

QUORIL_TEST_GUILESS_MAIN(DocumentTest)
#include "test_document.moc"
