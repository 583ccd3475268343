#include "TestDocument.h"
#include "TestFiles.h"
#include "store/DataFiles.h"

#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// Files this process writes may not grow past limit bytes while it lives,
// as on a full disk: the write that crosses it fails.
class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t limit) {
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit lowered = previous;
    lowered.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
  }

private:
  rlimit previous{};
  void (*previousHandler)(int) = nullptr;
};

} // namespace

class SavesTest : public QObject {
  Q_OBJECT
private slots:
  // A whole-file save that fails halfway leaves the previous file whole
  // and no temporary file behind.
  void failingWholeFileSaveKeepsPreviousFile() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const QByteArray previous(64 * 3, '\x11');
    QVERIFY(doc.Files().SaveWhole(DataFile::Weeks, previous));
    const QStringList before = DirectoryListing(t.dir.path());

    t.prompter.Expect(QDir::toNativeSeparators(t.Path("history.dat")));
    {
      FileSizeLimit limit(100);
      QVERIFY(!doc.Files().SaveWhole(DataFile::Weeks, QByteArray(64 * 40, '\x22')));
    }
    QVERIFY(t.prompter.AllAnswered());
    QCOMPARE(ReadFile(t.Path("history.dat")), previous);
    QCOMPARE(DirectoryListing(t.dir.path()), before);
  }

  // A record written into a read-only or missing file is reported and
  // changes nothing.
  void recordWriteToReadOnlyFile() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const QString path = t.Path("cong.dat");
    const QByteArray before = ReadFile(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    t.prompter.Expect(QDir::toNativeSeparators(path));
    const char record[256] = "changed";
    QVERIFY(!doc.Files().WriteRecord(DataFile::Congregations, 256, 0, record));
    QVERIFY(t.prompter.AllAnswered());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(ReadFile(path), before);

    QVERIFY(QFile::remove(path));
    t.prompter.Expect(QDir::toNativeSeparators(path));
    QVERIFY(!doc.Files().WriteRecord(DataFile::Congregations, 256, 1, record));
    QVERIFY(!QFile::exists(path));
  }

  // A record write that fails halfway is reported too.
  void failingRecordWriteIsReported() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    t.prompter.Expect(QStringLiteral("speakers.dat"));
    const char record[256] = {};
    FileSizeLimit limit(256 + 100);
    QVERIFY(!doc.Files().WriteRecord(DataFile::Speakers, 256, 1, record));
  }
};

QTEST_GUILESS_MAIN(SavesTest)
#include "test_saves.moc"
