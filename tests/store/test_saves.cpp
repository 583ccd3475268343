#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "store/CongregationRecords.h"
#include "store/DataFiles.h"

#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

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

enum class Unreadable { Directory, NoPermission, DanglingLink };

// Puts something by the name of path that exists but cannot be read;
// false when this process could read it anyway (root ignores permissions).
bool MakeUnreadable(const QString &path, Unreadable how) {
  switch (how) {
  case Unreadable::Directory:
    return QDir().mkdir(path);
  case Unreadable::NoPermission:
    return WriteFile(path, QByteArray(256, '\x07')) && QFile::setPermissions(path, {}) &&
           geteuid() != 0;
  case Unreadable::DanglingLink:
    return QFile::link(path + QStringLiteral(".gone"), path);
  }
  return false;
}

} // namespace

Q_DECLARE_METATYPE(Unreadable)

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

  // A data file that is there but cannot be read is reported once and its
  // table refuses every write, so what the file holds is never replaced.
  void unreadableFileIsReportedOnceAndNeverWritten_data() {
    QTest::addColumn<Unreadable>("how");
    QTest::newRow("directory") << Unreadable::Directory;
    QTest::newRow("no read permission") << Unreadable::NoPermission;
    QTest::newRow("dangling link") << Unreadable::DanglingLink;
  }
  void unreadableFileIsReportedOnceAndNeverWritten() {
    QFETCH(Unreadable, how);
    TestDocument t;
    const QString cong = t.Path("cong.dat");
    if (!MakeUnreadable(cong, how))
      QSKIP("this process can read any file");
    const QFileInfo before(cong);
    const QString shown = QDir::toNativeSeparators(cong);
    t.prompter.Expect(shown + QStringLiteral(" var ama okunamıyor"));
    CQrDoc &doc = t.Open();
    QVERIFY(t.prompter.AllAnswered());
    QCOMPARE(doc.Congregations().Count(), 0);

    t.prompter.Expect(shown + QStringLiteral(" başlangıçta okunamadığı için değiştirilmedi"));
    CongregationRecord rec{};
    std::memcpy(rec.name, "Merkez", 6);
    QCOMPARE(doc.Congregations().AddCongregation(rec), std::uint16_t(0));
    QVERIFY(t.prompter.AllAnswered());
    QCOMPARE(doc.Congregations().Count(), 0);

    // A reload leaves the table closed without a second report.
    doc.ReloadAll();
    QCOMPARE(doc.Congregations().Count(), 0);
    const QFileInfo after(cong);
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.size(), before.size());
    QFile::setPermissions(cong, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (how == Unreadable::NoPermission)
      QCOMPARE(ReadFile(cong), QByteArray(256, '\x07'));
    // The other files are read and created as usual.
    QVERIFY(QFileInfo(t.Path("speakers.dat")).isFile());
  }

  // A table saved whole is refused the same way.
  void unreadableWholeFileTableIsNotSaved() {
    TestDocument t;
    QVERIFY(QDir().mkdir(t.Path("history.dat")));
    t.prompter.Expect(QStringLiteral("history.dat var ama okunamıyor"));
    CQrDoc &doc = t.Open();
    t.prompter.Expect(QStringLiteral("history.dat başlangıçta okunamadığı"));
    QVERIFY(!doc.SaveWeeks());
    QVERIFY(t.prompter.AllAnswered());
    QVERIFY(QFileInfo(t.Path("history.dat")).isDir());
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

QUORIL_TEST_GUILESS_MAIN(SavesTest)
#include "test_saves.moc"
