#include "BackupData.h"
#include "TestDocument.h"
#include "TestMain.h"
#include "exchange/BackupFolders.h"
#include "exchange/BackupSet.h"
#include "exchange/BackupWriter.h"
#include "exchange/RestoreRunner.h"
#include "store/StringTable.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QDateTime when(QDate(2024, 6, 11), QTime(14, 30));

// A data directory of its own inside a scratch folder, with every data
// file, the settings file and map pictures: one named twice, one by a free
// record, one outside the directory, one missing.
struct Fixture {
  QTemporaryDir root;
  QString data = QDir(root.path()).filePath(QStringLiteral("veri"));
  QString usb = QDir(root.path()).filePath(QStringLiteral("usb"));

  Fixture() {
    QDir(root.path()).mkdir(QStringLiteral("veri"));
    QDir(root.path()).mkdir(QStringLiteral("usb"));
    for (const QString &name : BackupSet::DataFileNames())
      WriteFile(Data(name), name.toUtf8().repeated(40));
    WriteFile(Data(LoadText(TextId::FileNameCongregations)),
              CongregationsNaming({QStringLiteral("harita.jpg"), QStringLiteral("-bos.jpg"),
                                   QStringLiteral("../disari.jpg"), QStringLiteral("harita.jpg"),
                                   QStringLiteral("eksik.jpg")}));
    WriteFile(Data(QStringLiteral("quoril.INI")), "[Yedekle]\nDisket=0\n");
    WriteFile(Data(QStringLiteral("harita.jpg")), QByteArray(5000, 'j'));
    WriteFile(Data(QStringLiteral("bos.jpg")), "free record");
    WriteFile(QDir(root.path()).filePath(QStringLiteral("disari.jpg")), "outside");
  }
  QString Data(const QString &name) const { return QDir(data).filePath(name); }

  // An earlier backup of the data set as a backup writes it, made without
  // pruning; returns its name.
  QString OldBackup(int daysAgo) const {
    const QString name = BackupFolders::NameFor(when.addDays(-daysAgo));
    QDir(usb).mkdir(name);
    for (const QString &file : QDir(data).entryList(QDir::Files))
      if (file != u"bos.jpg")
        QFile::copy(Data(file), QDir(usb).filePath(name + u'/' + file));
    WriteManifestOf(QDir(usb).filePath(name));
    return name;
  }

  BackupWriter::Request Request(QDateTime at = when, bool maps = true) const {
    return {data, Data(QStringLiteral("quoril.INI")), usb, maps, at};
  }
};

QStringList Names(const QString &folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class BackupTest : public QObject {
  Q_OBJECT
private slots:
  // Every file of the backup equals its original; the settings file keeps
  // its own name; only the pictures of used records inside the data
  // directory are taken.
  void copiesTheDataSetByteForByte() {
    Fixture f;
    FailingActions actions;
    BackupWriter writer(actions, BackupFolders::NameLocale());
    QStringList announced;
    writer.announce = [&](const QString &name) { announced << name; };
    const ExchangeResult result = writer.Run(f.Request());
    QVERIFY2(result.Done(), qPrintable(result.message));
    QCOMPARE(result.notes, QStringList());
    QCOMPARE(writer.Folder(), QDir(f.usb).filePath(QStringLiteral("Q1r_24163_1430_11Haz24")));
    QStringList expected = BackupSet::DataFileNames()
                           << QStringLiteral("quoril.INI") << QStringLiteral("harita.jpg");
    QCOMPARE(announced, expected);
    // The manifest lists every file with its size and SHA-256.
    BackupManifest manifest;
    QString error;
    QVERIFY2(
        BackupManifest::Decode(ReadFile(QDir(writer.Folder()).filePath(BackupSet::ManifestName())),
                               &manifest, &error),
        qPrintable(error));
    QCOMPARE(qsizetype(manifest.entries.size()), expected.size());
    for (const QString &name : expected) {
      const QByteArray bytes = ReadFile(f.Data(name));
      QCOMPARE(ReadFile(QDir(writer.Folder()).filePath(name)), bytes);
      const BackupManifest::Entry *entry = manifest.Find(name);
      QVERIFY2(entry, qPrintable(name));
      QCOMPARE(entry->size, bytes.size());
      QCOMPARE(entry->sha256, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    }
    expected << BackupSet::ManifestName();
    expected.sort();
    QCOMPARE(Names(writer.Folder()), expected);

    // Without the maps: the thirteen data and settings files alone (with
    // subst.dat), and the manifest.
    const QDateTime later = when.addSecs(60);
    QVERIFY(writer.Run(f.Request(later, false)).Done());
    QCOMPARE(Names(writer.Folder()).size(), 14);
  }

  void refusesBeforeWritingAnything_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<qint64>("available");
    QTest::addColumn<QString>("message");
    QTest::newRow("no room") << QString() << qint64(1000) << QStringLiteral("yeterli boş alan");
    QTest::newRow("a backup folder as target")
        << QStringLiteral("Q1r_eski") << qint64(-1) << QStringLiteral("Q1r_eski konumuna");
    QTest::newRow("missing target")
        << QStringLiteral("yok/alt") << qint64(-1) << QStringLiteral("bulunamadı");
  }
  void refusesBeforeWritingAnything() {
    QFETCH(QString, target);
    QFETCH(qint64, available);
    QFETCH(QString, message);
    Fixture f;
    QDir(f.usb).mkdir(QStringLiteral("Q1r_eski"));
    BackupWriter::Request request = f.Request();
    if (!target.isEmpty())
      request.targetFolder = QDir(f.usb).filePath(target);
    const auto before = Snapshot(f.root.path());
    FailingActions actions;
    actions.available = available;
    const ExchangeResult result = BackupWriter(actions, BackupFolders::NameLocale()).Run(request);
    QCOMPARE(result.status, ExchangeResult::Status::Refused);
    QVERIFY2(result.message.contains(message), qPrintable(result.message));
    QCOMPARE(Snapshot(f.root.path()), before);
  }

  void secondBackupInTheSameMinuteIsRefused() {
    Fixture f;
    BackupWriter writer(FileActions::Plain(), BackupFolders::NameLocale());
    QVERIFY(writer.Run(f.Request()).Done());
    const auto before = Snapshot(f.root.path());
    const ExchangeResult again = writer.Run(f.Request(when.addSecs(20)));
    QCOMPARE(again.status, ExchangeResult::Status::Refused);
    QCOMPARE(again.message, LoadText(TextId::RetryBackupInAMinute));
    QCOMPARE(Snapshot(f.root.path()), before);
  }

  // The sixth backup leaves four: the new one and the three newest others.
  // The oldest two go, but a user's own file keeps its folder; folders
  // that only look like ours are never touched.
  void prunesOnlyOurOldestFolders() {
    Fixture f;
    QStringList made;
    for (int i = 0; i < 5; ++i)
      made << f.OldBackup(10 - i);
    WriteFile(QDir(f.usb).filePath(made[0] + QStringLiteral("/notlarim.txt")), "mine");
    const QStringList lookalikes = {QStringLiteral("Q1r_24163_1430_11Jun24"),
                                    QStringLiteral("Q1r_24163_1430_11Haz24.eski"),
                                    QStringLiteral("Q1r_benim")};
    for (const QString &name : lookalikes) {
      QDir(f.usb).mkdir(name);
      WriteFile(QDir(f.usb).filePath(name + QStringLiteral("/cong.dat")), "keep");
    }
    BackupWriter writer(FileActions::Plain(), BackupFolders::NameLocale());
    const ExchangeResult result = writer.Run(f.Request());
    QVERIFY(result.Done());
    QCOMPARE(result.notes.size(), 1);
    QVERIFY(result.notes[0].contains(made[0]));
    QStringList expected = lookalikes;
    expected << made[0] << made[2] << made[3] << made[4]
             << QStringLiteral("Q1r_24163_1430_11Haz24");
    expected.sort();
    QCOMPARE(Names(f.usb), expected);
    QCOMPARE(Names(QDir(f.usb).filePath(made[0])), QStringList{QStringLiteral("notlarim.txt")});
    for (const QString &name : lookalikes)
      QCOMPARE(ReadFile(QDir(f.usb).filePath(name + QStringLiteral("/cong.dat"))),
               QByteArray("keep"));
  }

  // A backup dated before the ones already there (the clock was set back)
  // is still the one kept.
  void newBackupIsKeptWhateverItsDate() {
    Fixture f;
    for (int i = 0; i < 5; ++i)
      f.OldBackup(-700 - i);
    BackupWriter writer(FileActions::Plain(), BackupFolders::NameLocale());
    QVERIFY(writer.Run(f.Request()).Done());
    QVERIFY(QFileInfo(writer.Folder()).isDir());
    QCOMPARE(BackupFolders::GeneratedIn(f.usb).size(), 4);
  }

  // A write refused at the first file (a read-only medium) or halfway (a
  // full one), or a copy that does not read back equal: the backup is
  // reported, what it wrote is gone and the old backups are all there.
  void failedCopyRemovesItsFolderAndPrunesNothing_data() {
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("failAt");
    QTest::addColumn<bool>("sticky");
    using Op = FailingActions::Op;
    QTest::newRow("read-only") << int(Op::Write) << 1 << true;
    QTest::newRow("full halfway") << int(Op::Write) << 7 << true;
    QTest::newRow("last file") << int(Op::Write) << 13 << false;
    QTest::newRow("copy differs") << int(Op::Corrupt) << 4 << false;
    QTest::newRow("manifest") << int(Op::Write) << 14 << false;
    QTest::newRow("naming the folder") << int(Op::Rename) << 1 << false;
  }
  void failedCopyRemovesItsFolderAndPrunesNothing() {
    QFETCH(int, op);
    QFETCH(int, failAt);
    QFETCH(bool, sticky);
    Fixture f;
    for (int i = 0; i < 5; ++i)
      f.OldBackup(10 - i);
    const auto before = Snapshot(f.root.path());
    FailingActions actions(FailingActions::Op(op), failAt, sticky);
    const ExchangeResult result =
        BackupWriter(actions, BackupFolders::NameLocale()).Run(f.Request());
    QCOMPARE(result.status, ExchangeResult::Status::Failed);
    QVERIFY2(result.message.contains(QStringLiteral("Yedekleme yapılamadı")),
             qPrintable(result.message));
    QCOMPARE(Snapshot(f.root.path()), before);
  }

  // A backup cut off by a crash (the machine stopped while copying, while
  // writing the manifest, or before the folder got its dated name) leaves
  // a folder that is never listed, restored or counted by pruning: the
  // next backup keeps four finished ones and leaves it alone.
  void backupCutOffIsNeverTakenForOne_data() {
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("at");
    using Op = FailingActions::Op;
    QTest::newRow("after the first file") << int(Op::Write) << 2;
    QTest::newRow("halfway") << int(Op::Write) << 7;
    QTest::newRow("writing the manifest") << int(Op::Write) << 14;
    QTest::newRow("naming the folder") << int(Op::Rename) << 1;
  }
  void backupCutOffIsNeverTakenForOne() {
    QFETCH(int, op);
    QFETCH(int, at);
    Fixture f;
    QStringList made;
    for (int i = 0; i < 4; ++i)
      made << f.OldBackup(10 - i);
    FailingActions crashing(FailingActions::Op(op), at);
    crashing.crash = true;
    QVERIFY_THROWS_EXCEPTION(FailingActions::Crash,
                             BackupWriter(crashing, BackupFolders::NameLocale()).Run(f.Request()));
    const QString unfinished = BackupFolders::UnfinishedNameFor(BackupFolders::NameFor(when));
    QVERIFY(QFileInfo(QDir(f.usb).filePath(unfinished)).isDir());
    QCOMPARE(BackupFolders::BackupsIn(f.usb), made);
    QCOMPARE(BackupFolders::GeneratedIn(f.usb), made);

    // Restoring it is refused, and nothing changes.
    TestDocument current;
    current.Open();
    const auto before = Snapshot(current.dir.path());
    const ExchangeResult restored =
        RestoreRunner(FileActions::Plain())
            .Run({QDir(f.usb).filePath(unfinished), current.dir.path(),
                  current.Path(QStringLiteral("quoril.INI")), when.date()});
    QCOMPARE(restored.status, ExchangeResult::Status::Refused);
    QVERIFY2(restored.message.contains(QStringLiteral("yarım kalmış")),
             qPrintable(restored.message));
    QCOMPARE(Snapshot(current.dir.path()), before);

    // The next backup, a minute later, prunes only the oldest finished one.
    BackupWriter writer(FileActions::Plain(), BackupFolders::NameLocale());
    QVERIFY(writer.Run(f.Request(when.addSecs(60))).Done());
    QStringList expected{made[1], made[2], made[3], QFileInfo(writer.Folder()).fileName(),
                         unfinished};
    expected.sort();
    QCOMPARE(Names(f.usb), expected);
  }

  void generatedNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ours");
    QTest::newRow("made by us") << QStringLiteral("Q1r_24163_1430_11Haz24") << true;
    QTest::newRow("new year's eve") << QStringLiteral("Q1r_24366_2359_31Ara24") << true;
    QTest::newRow("another locale's month") << QStringLiteral("Q1r_24163_1430_11Jun24") << false;
    QTest::newRow("day disagrees") << QStringLiteral("Q1r_24163_1430_12Haz24") << false;
    QTest::newRow("years disagree") << QStringLiteral("Q1r_24163_1430_11Haz25") << false;
    QTest::newRow("no such day") << QStringLiteral("Q1r_23366_1430_01Oca24") << false;
    QTest::newRow("no such hour") << QStringLiteral("Q1r_24163_2430_11Haz24") << false;
    QTest::newRow("suffix") << QStringLiteral("Q1r_24163_1430_11Haz24 (2)") << false;
    QTest::newRow("user's name") << QStringLiteral("Q1r_yedeklerim") << false;
  }
  void generatedNames() {
    QFETCH(QString, name);
    QFETCH(bool, ours);
    QCOMPARE(BackupFolders::IsGeneratedName(name), ours);
  }
};

QUORIL_TEST_GUILESS_MAIN(BackupTest)
#include "test_backup.moc"
