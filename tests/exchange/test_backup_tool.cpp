/*
 * Runs the command-line tool as a separate process through RunTool and checks backup, restore and
 * recovery from an interrupted restore by comparing Snapshot results of directories. All slots
 * share the temporary root. initTestCase fills its veri folder with the demo sample and creates
 * usb, so it must run before the other slots. Later slots copy from veri rather than rebuild it.
 * Each check takes a snapshot before the command and compares it afterwards: a backup must match
 * its source file for file, and a refused command must leave every file as it was.
 */
#include "BackupData.h"
#include "TestMain.h"
#include "ToolRun.h"
#include "exchange/BackupSet.h"
#include "exchange/RestoreRunner.h"

#include <QTemporaryDir>
#include <QTest>

// quoril-tool backup and restore on a whole sample data set.
class BackupToolTest : public QObject {
  Q_OBJECT
  QTemporaryDir root;
  // Every folder the slots share lives under root, and QTemporaryDir removes it when the test
  // object is destroyed.
  QString Path(const QString &name) const { return QDir(root.path()).filePath(name); }
  // The fixed --today makes two dumps of the same data comparable. A failed run gives an empty
  // array, so callers check for emptiness before comparing, because two failed dumps would also be
  // equal.
  QByteArray Dump(const QString &dir) {
    const ToolRun run = RunTool({QStringLiteral("dump"), QStringLiteral("--dir"), dir,
                                 QStringLiteral("--today"), QStringLiteral("2024-06-11")});
    return run.exitCode == 0 ? run.out : QByteArray();
  }

private slots:
  // Built once for all slots: the round trip and the refusals read veri and usb directly, while
  // the interrupted-restore rows copy veri into their own scratch folders.
  void initTestCase() {
    const ToolRun run =
        RunTool({QStringLiteral("sample"), QStringLiteral("--size"), QStringLiteral("demo"),
                 QStringLiteral("--dir"), Path(QStringLiteral("veri")), QStringLiteral("--today"),
                 QStringLiteral("2024-06-11")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(QDir().mkpath(Path(QStringLiteral("usb"))));
  }

  // The backup equals the data directory file for file; restored into an
  // empty directory, it gives the same document.
  void backupAndRestoreRoundTrip() {
    const QString data = Path(QStringLiteral("veri"));
    // Taken before the backup, so the later comparison against the data folder also shows that the
    // backup left its source unchanged.
    const auto before = Snapshot(data);
    const ToolRun backup =
        RunTool({QStringLiteral("backup"), QStringLiteral("--to"), Path(QStringLiteral("usb")),
                 QStringLiteral("--dir"), data, QStringLiteral("--today"),
                 QStringLiteral("2024-06-11"), QStringLiteral("--maps")});
    QCOMPARE(backup.exitCode, 0);
    // The tool prints the new backup folder's path on standard output, and trimming drops the line
    // end.
    const QString folder = QString::fromLocal8Bit(backup.out).trimmed();
    QVERIFY2(QFileInfo(folder).fileName().startsWith(QStringLiteral("Q1r_24163_")),
             qPrintable(folder));
    auto written = Snapshot(folder);
    // The manifest is the one file a backup adds beside the data files. The check fails if it is
    // absent, and once it is removed the rest must equal the data directory.
    QVERIFY(written.erase(BackupSet::ManifestName()));
    QCOMPARE(written, before);
    QCOMPARE(Snapshot(data), before);

    // A new, empty folder, so the restore has to write every file itself.
    const QString fresh = Path(QStringLiteral("yeni"));
    QVERIFY(QDir().mkpath(fresh));
    const ToolRun restore = RunTool({QStringLiteral("restore"), QStringLiteral("--backup"), folder,
                                     QStringLiteral("--dir"), fresh});
    QCOMPARE(restore.exitCode, 0);
    QCOMPARE(Snapshot(fresh), before);
    // Byte-equal files are checked above; equal dumps also show that the restored folder reads as
    // the same document.
    const QByteArray dump = Dump(data);
    QVERIFY(!dump.isEmpty());
    QCOMPARE(Dump(fresh), dump);
  }

  // A restore cut off at the sixth rename (three current files set aside)
  // is put right by every command that opens the data directory before it
  // reads anything: the dump and the backup see the whole old data set.
  // One that cannot be put right (its journal is gone) is refused.
  void commandsPutAnInterruptedRestoreRightFirst_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("journalLost");
    QTest::newRow("dump") << QStringLiteral("dump") << false;
    QTest::newRow("backup") << QStringLiteral("backup") << false;
    QTest::newRow("csv export") << QStringLiteral("csv") << false;
    QTest::newRow("dump, journal lost") << QStringLiteral("dump") << true;
    QTest::newRow("backup, journal lost") << QStringLiteral("backup") << true;
  }
  // Each row works on its own scratch copy of veri, so neither the crash nor any recovery touches
  // the shared sample.
  void commandsPutAnInterruptedRestoreRightFirst() {
    QFETCH(QString, command);
    QFETCH(bool, journalLost);
    QTemporaryDir scratch;
    const QString data = QDir(scratch.path()).filePath(QStringLiteral("veri"));
    const QString usb = QDir(scratch.path()).filePath(QStringLiteral("usb"));
    const QString source = Path(QStringLiteral("veri"));
    QDir().mkpath(data);
    QDir().mkpath(usb);
    for (const QString &name : QDir(source).entryList(QDir::Files))
      QFile::copy(QDir(source).filePath(name), QDir(data).filePath(name));
    const auto before = Snapshot(data);
    const QByteArray dump = Dump(data);
    // Another data set to restore: the sample's without its talks' titles.
    const QString backup = QDir(scratch.path()).filePath(QStringLiteral("Q1r_baska"));
    QDir().mkpath(backup);
    for (const QString &name : QDir(source).entryList(QDir::Files))
      QFile::copy(QDir(source).filePath(name), QDir(backup).filePath(name));
    // Zero-filling talk.dat makes the backup differ from the current data, so a restore carried
    // through to completion can be told apart from one that was rolled back.
    WriteFile(QDir(backup).filePath(QStringLiteral("talk.dat")), QByteArray(154 * 3, '\0'));
    // With crash set, the sixth rename throws FailingActions::Crash, which the check below
    // expects, and the restore's work folder is left behind in the data directory.
    FailingActions crashing(FailingActions::Op::Rename, 6);
    crashing.crash = true;
    QVERIFY_THROWS_EXCEPTION(
        FailingActions::Crash,
        RestoreRunner(crashing).Run(
            {backup, data, QDir(data).filePath(QStringLiteral("quoril.INI")), QDate(2024, 6, 11)}));
    const QString work = QDir(data).filePath(RestoreRunner::WorkFolderName());
    // Removing plan.txt from that work folder gives the case where the journal is gone.
    if (journalLost)
      QVERIFY(QFile::remove(QDir(work).filePath(QStringLiteral("plan.txt"))));
    // Covers the whole scratch tree, including the backup and usb folders, so a refusal can be
    // shown to change nothing anywhere.
    const auto crashed = Snapshot(scratch.path());

    // The csv command takes its own words and an --out file in usb, and gets no --today.
    QStringList arguments{command};
    if (command == u"backup")
      arguments << QStringLiteral("--to") << usb;
    if (command == u"csv")
      arguments << QStringLiteral("export") << QStringLiteral("brothers") << QStringLiteral("--out")
                << QDir(usb).filePath(QStringLiteral("b.csv"));
    arguments << QStringLiteral("--dir") << data;
    if (command != u"csv")
      arguments << QStringLiteral("--today") << QStringLiteral("2024-06-11");
    const ToolRun run = RunTool(arguments);
    // An interrupted restore without its journal must be refused with exit code 2 and a message on
    // standard error, leaving the scratch tree exactly as the crash left it.
    if (journalLost) {
      QCOMPARE(run.exitCode, 2);
      QVERIFY2(run.err.contains("düzeltilemedi"), run.err.constData());
      QCOMPARE(Snapshot(scratch.path()), crashed);
      return;
    }
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.contains(QStringLiteral("geri alındı").toUtf8()), run.err.constData());
    // Equal to the snapshot taken before the crash, so recovery undid the restore rather than
    // finishing it with the zeroed talk.dat.
    QCOMPARE(Snapshot(data), before);
    if (command == u"dump")
      QCOMPARE(run.out, dump);
    if (command == u"backup") {
      // As in the round trip, apart from its manifest the backup must equal the recovered data.
      auto written = Snapshot(QString::fromLocal8Bit(run.out).trimmed());
      QVERIFY(written.erase(BackupSet::ManifestName()));
      QCOMPARE(written, before);
    }
  }

  // Only paths are built here; refusalsChangeNothing creates the folders they name before the tool
  // runs.
  void refusalsChangeNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    const QString data = Path(QStringLiteral("veri"));
    const QString broken = Path(QStringLiteral("Q1r_eksik"));
    QTest::newRow("backup without cong.dat")
        << QStringList{QStringLiteral("restore"), QStringLiteral("--backup"), broken,
                       QStringLiteral("--dir"), data};
    QTest::newRow("unfinished backup") << QStringList{
        QStringLiteral("restore"), QStringLiteral("--backup"),
        Path(QStringLiteral("yarim_Q1r_24163_1430_11Haz24")), QStringLiteral("--dir"), data};
    QTest::newRow("restore without a backup")
        << QStringList{QStringLiteral("restore"), QStringLiteral("--dir"), data};
    QTest::newRow("backup to a missing folder")
        << QStringList{QStringLiteral("backup"), QStringLiteral("--to"),
                       Path(QStringLiteral("yok")), QStringLiteral("--dir"), data};
    // Month 13 cannot form a valid date.
    QTest::newRow("bad date") << QStringList{QStringLiteral("backup"),
                                             QStringLiteral("--to"),
                                             Path(QStringLiteral("usb")),
                                             QStringLiteral("--dir"),
                                             data,
                                             QStringLiteral("--today"),
                                             QStringLiteral("2024-13-01")};
  }
  // Every row expects exit code 2, a message on standard error and an unchanged root tree.
  void refusalsChangeNothing() {
    QFETCH(QStringList, arguments);
    const QString broken = Path(QStringLiteral("Q1r_eksik"));
    // The broken backup gets every data file of the sample except cong.dat.
    QDir().mkpath(broken);
    for (const QString &name : QDir(Path(QStringLiteral("veri"))).entryList(QDir::Files))
      if (name != u"cong.dat")
        QFile::copy(QDir(Path(QStringLiteral("veri"))).filePath(name), QDir(broken).filePath(name));
    // A whole backup, but cut off before it got its dated name.
    const QString unfinished = Path(QStringLiteral("yarim_Q1r_24163_1430_11Haz24"));
    QDir().mkpath(unfinished);
    for (const QString &name : QDir(Path(QStringLiteral("veri"))).entryList(QDir::Files))
      QFile::copy(QDir(Path(QStringLiteral("veri"))).filePath(name),
                  QDir(unfinished).filePath(name));
    // Taken after the folders above are made, so only what the tool itself does is compared.
    const auto before = Snapshot(root.path());
    const ToolRun run = RunTool(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(!run.err.isEmpty());
    QCOMPARE(Snapshot(root.path()), before);
  }
};

QUORIL_TEST_GUILESS_MAIN(BackupToolTest)
#include "test_backup_tool.moc"
