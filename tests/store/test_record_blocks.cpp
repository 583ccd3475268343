// Records read a block at a time come out as a whole read gives them: every
// whole record once, in order, across block boundaries, capped, and a
// trailing partial record left out.
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "TestMain.h"
#include "store/DataDirectory.h"
#include "store/DataFiles.h"
#include "store/RecordBlocks.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr std::size_t Bytes = 256; // a record

// Record n is filled with bytes that name it.
QByteArray Records(int count, int extraBytes) {
  QByteArray file;
  for (int n = 0; n < count; ++n) {
    QByteArray record(Bytes, char(n % 251));
    std::memcpy(record.data(), &n, sizeof n);
    file += record;
  }
  return file + QByteArray(extraBytes, 'x');
}

} // namespace

class RecordBlocksTest : public QObject {
  Q_OBJECT

private slots:
  void recordsAsAWholeRead_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("extraBytes");
    QTest::addColumn<int>("maxRecords");
    // A block holds 1024 records of 256 bytes.
    QTest::newRow("empty") << 0 << 0 << 65536;
    QTest::newRow("partial record only") << 0 << 100 << 65536;
    QTest::newRow("one") << 1 << 0 << 65536;
    QTest::newRow("one block") << 1024 << 0 << 65536;
    QTest::newRow("one past a block") << 1025 << 0 << 65536;
    QTest::newRow("blocks and a partial record") << 2500 << 255 << 65536;
    QTest::newRow("capped inside a block") << 2500 << 0 << 1500;
    QTest::newRow("capped at a block") << 2500 << 0 << 2048;
  }

  void recordsAsAWholeRead() {
    QFETCH(int, records);
    QFETCH(int, extraBytes);
    QFETCH(int, maxRecords);
    const QTemporaryDir dir;
    ScriptedPrompter prompter;
    const DataDirectory files(dir.path(), prompter);
    QVERIFY(WriteFile(files.DataFilePath(DataFile::Speakers), Records(records, extraBytes)));
    const QByteArray whole = files.ReadRecords(DataFile::Speakers, Bytes, maxRecords);

    QByteArray seen;
    QList<std::uint32_t> starts;
    std::uint32_t next = 0;
    bool inOrder = true;
    const std::uint32_t count = ForEachRecord(
        files, DataFile::Speakers, Bytes, maxRecords,
        [&](std::uint32_t n, const char *record) {
          inOrder = inOrder && n == next++;
          seen.append(record, Bytes);
        },
        [&](std::uint32_t total) { starts << total; });
    QCOMPARE(count, std::uint32_t(whole.size() / Bytes));
    QCOMPARE(starts, QList<std::uint32_t>{count});
    QVERIFY(inOrder);
    QCOMPARE(seen, whole);
  }

  // A folder in the file's place gives no record, and the caller is still
  // told to start.
  void folderInPlaceOfTheFile() {
    const QTemporaryDir dir;
    ScriptedPrompter prompter;
    const DataDirectory files(dir.path(), prompter);
    QVERIFY(QDir(dir.path()).mkdir(QFileInfo(files.DataFilePath(DataFile::Speakers)).fileName()));
    QList<std::uint32_t> starts;
    int records = 0;
    QCOMPARE(ForEachRecord(
                 files, DataFile::Speakers, Bytes, 65536,
                 [&](std::uint32_t, const char *) { ++records; },
                 [&](std::uint32_t total) { starts << total; }),
             std::uint32_t(0));
    QCOMPARE(records, 0);
    QCOMPARE(starts, QList<std::uint32_t>{0});
  }
};

QUORIL_TEST_GUILESS_MAIN(RecordBlocksTest)
#include "test_record_blocks.moc"
