#include "BackupData.h"
#include "TestDocument.h"
#include "exchange/BackupFolders.h"
#include "exchange/BackupSet.h"
#include "exchange/BackupWriter.h"
#include "exchange/RestoreRecovery.h"
#include "exchange/RestoreRunner.h"
#include "store/FontSettings.h"
#include "store/StringTable.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QString settingsName = QStringLiteral("quoril.INI");

// A backup as the program writes it, of a data set whose congregation
// names the map picture harita.jpg and which has no wish list; its
// settings file was stored in another case by an older copy.
struct Backup {
  QTemporaryDir root;
  QString folder = QDir(root.path()).filePath(QStringLiteral("Q1r_24163_1430_11Haz24"));

  Backup() {
    QDir(root.path()).mkdir(QFileInfo(folder).fileName());
    for (const QString &name : BackupSet::DataFileNames())
      WriteFile(Path(name), QByteArray(64 * 3, name.at(0).toLatin1()));
    QFile::remove(Path(LoadText(1185)));
    WriteFile(Path(QStringLiteral("subst.dat")),
              QByteArray("QSUB\x01\0\x10\0\0\0\0\0\0\0\0\0", 16));
    WriteFile(Path(LoadText(1244)), QByteArray(512, '\0'));
    WriteFile(Path(LoadText(1296)), CongregationsNaming({QStringLiteral("harita.jpg")}));
    WriteFile(Path(QStringLiteral("QUORIL.ini")), "[Yedekle]\nDisket=0\n");
    WriteFile(Path(QStringLiteral("harita.jpg")), QByteArray(3000, 'h'));
  }
  QString Path(const QString &name) const { return QDir(folder).filePath(name); }
};

// A data directory in use: a document over its own data set, whose
// congregation names eski.jpg; it has a wish list and another picture.
struct Current : TestDocument {
  Current() {
    Open();
    WriteFile(Path(LoadText(1296)), CongregationsNaming({QStringLiteral("eski.jpg")}));
    WriteFile(Path(LoadText(1185)), QByteArray(96, 'w'));
    WriteFile(Path(QStringLiteral("harita.jpg")), "the current picture");
    WriteFile(Path(QStringLiteral("eski.jpg")), "another picture");
    WriteFile(Path(settingsName), "[Yedekle]\nDisket=1\n");
    doc->ReloadAll();
  }
  RestoreRunner::Request Request(const Backup &backup) const {
    return {backup.folder, dir.path(), Path(settingsName)};
  }
};

} // namespace

class RestoreTest : public QObject {
  Q_OBJECT
private slots:
  // Every file of the backup is in place, byte for byte; a data file the
  // backup lacks is gone, so that the two sets do not mix; pictures the
  // backup does not have stay; the document works on the restored data.
  void restoresTheBackupWhole() {
    Backup backup;
    Current current;
    QCOMPARE(MapOfFirstCongregation(*current.doc), QStringLiteral("eski.jpg"));
    FailingActions actions;
    RestoreRunner runner(actions);
    QStringList announced;
    runner.announce = [&](const QString &name) { announced << name; };
    const ExchangeResult result = runner.Run(current.Request(backup));
    QVERIFY2(result.Done(), qPrintable(result.message));
    QCOMPARE(result.notes, QStringList());
    QCOMPARE(announced.size(), 13);
    for (const QString &name : QDir(backup.folder).entryList(QDir::Files)) {
      const QString target = name == u"QUORIL.ini" ? settingsName : name;
      QCOMPARE(ReadFile(current.Path(target)), ReadFile(backup.Path(name)));
    }
    QVERIFY(!QFile::exists(current.Path(LoadText(1185))));
    QCOMPARE(ReadFile(current.Path(QStringLiteral("eski.jpg"))), QByteArray("another picture"));
    QVERIFY(!QFile::exists(current.Path(RestoreRunner::WorkFolderName())));
    RestoreRunner::ReloadDocument(*current.doc);
    QCOMPARE(MapOfFirstCongregation(*current.doc), QStringLiteral("harita.jpg"));
  }

  void refusesAnIncompleteBackup_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::newRow("no cong.dat") << QStringLiteral("cong.dat") << QStringLiteral("cong.dat yok");
    QTest::newRow("empty talk.dat") << QStringLiteral("talk.dat") << QStringLiteral("talk.dat yok");
    QTest::newRow("a folder for a data file")
        << QStringLiteral("topic.dat") << QStringLiteral("topic.dat okunamıyor");
    QTest::newRow("interrupted restore") << QString() << QStringLiteral("yarıda kesilen");
    QTest::newRow("no room") << QStringLiteral("room") << QStringLiteral("yeterli boş alan");
  }
  void refusesAnIncompleteBackup() {
    QFETCH(QString, damage);
    QFETCH(QString, message);
    Backup backup;
    Current current;
    FailingActions actions;
    if (damage == u"cong.dat")
      QFile::remove(backup.Path(damage));
    else if (damage == u"talk.dat")
      WriteFile(backup.Path(damage), QByteArray());
    else if (damage == u"topic.dat")
      QFile::remove(backup.Path(damage)), QDir(backup.folder).mkdir(damage);
    else if (damage == u"room")
      actions.available = 100;
    else
      QDir(current.dir.path()).mkdir(RestoreRunner::WorkFolderName());
    const auto before = Snapshot(current.dir.path());
    const ExchangeResult result = RestoreRunner(actions).Run(current.Request(backup));
    QCOMPARE(result.status, ExchangeResult::Status::Refused);
    QVERIFY2(result.message.contains(message), qPrintable(result.message));
    QCOMPARE(Snapshot(current.dir.path()), before);
  }

  // A restore that fails at any point leaves the data directory exactly as
  // it was: while copying (a read-only or full data directory, a copy that
  // reads back wrong), while setting the current files aside, or while
  // moving the new ones in.
  void failureLeavesTheDataDirectoryAsItWas_data() {
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("failAt");
    QTest::addColumn<bool>("sticky");
    using Op = FailingActions::Op;
    QTest::newRow("read-only") << int(Op::Write) << 1 << true;
    QTest::newRow("full halfway") << int(Op::Write) << 6 << true;
    QTest::newRow("copy differs") << int(Op::Corrupt) << 12 << false;
    QTest::newRow("setting aside") << int(Op::Rename) << 5 << false;
    // Six current files are set aside, then twelve move in.
    QTest::newRow("moving in") << int(Op::Rename) << 9 << false;
    QTest::newRow("last move") << int(Op::Rename) << 18 << false;
  }
  void failureLeavesTheDataDirectoryAsItWas() {
    QFETCH(int, op);
    QFETCH(int, failAt);
    QFETCH(bool, sticky);
    Backup backup;
    Current current;
    const auto before = Snapshot(current.dir.path());
    FailingActions actions(FailingActions::Op(op), failAt, sticky);
    const ExchangeResult result = RestoreRunner(actions).Run(current.Request(backup));
    QCOMPARE(result.status, ExchangeResult::Status::Failed);
    QVERIFY2(result.message.contains(QStringLiteral("Önceki dosyalar yerinde")),
             qPrintable(result.message));
    QCOMPARE(Snapshot(current.dir.path()), before);
  }

  // A restore cut off anywhere (the machine stopped) is put right at the
  // next start: before every new file was in place, the data directory
  // becomes what it was; after, the restored set stays whole.
  void interruptedRestoreIsPutRight_data() {
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("restored");
    using Op = FailingActions::Op;
    // Writes: the journal, twelve staged files, the staged and done marks.
    QTest::newRow("staging") << int(Op::Write) << 5 << false;
    QTest::newRow("staged mark") << int(Op::Write) << 14 << false;
    QTest::newRow("setting aside") << int(Op::Rename) << 4 << false;
    QTest::newRow("moving in") << int(Op::Rename) << 10 << false;
    QTest::newRow("done mark") << int(Op::Write) << 15 << false;
    QTest::newRow("removing the old files") << int(Op::Remove) << 3 << true;
    QTest::newRow("removing the journal") << int(Op::Remove) << 8 << true;
  }
  void interruptedRestoreIsPutRight() {
    QFETCH(int, op);
    QFETCH(int, at);
    QFETCH(bool, restored);
    Backup backup;
    Current current;
    const auto before = Snapshot(current.dir.path());
    FailingActions crashing(FailingActions::Op(op), at);
    crashing.crash = true;
    QVERIFY_THROWS_EXCEPTION(FailingActions::Crash,
                             RestoreRunner(crashing).Run(current.Request(backup)));
    QVERIFY(QFileInfo::exists(current.Path(RestoreRunner::WorkFolderName())));
    QCOMPARE(RestoreRunner(FileActions::Plain()).Run(current.Request(backup)).status,
             ExchangeResult::Status::Refused);

    const ExchangeResult recovered = RestoreRecovery::Run(FileActions::Plain(), current.dir.path());
    QVERIFY2(recovered.Done() && !recovered.message.isEmpty(), qPrintable(recovered.message));
    QCOMPARE(recovered.notes, QStringList());
    if (!restored) {
      QCOMPARE(Snapshot(current.dir.path()), before);
      return;
    }
    QVERIFY(!QFileInfo::exists(current.Path(RestoreRunner::WorkFolderName())));
    QVERIFY(!QFile::exists(current.Path(LoadText(1185))));
    for (const QString &name : QDir(backup.folder).entryList(QDir::Files)) {
      const QString target = name == u"QUORIL.ini" ? settingsName : name;
      QCOMPARE(ReadFile(current.Path(target)), ReadFile(backup.Path(name)));
    }
  }

  void nothingToPutRightWithoutAWorkFolder() {
    Current current;
    const auto before = Snapshot(current.dir.path());
    const ExchangeResult result = RestoreRecovery::Run(FileActions::Plain(), current.dir.path());
    QVERIFY(result.Done() && result.message.isEmpty());
    QCOMPARE(Snapshot(current.dir.path()), before);
  }

  // The restored settings hold the report fonts; reloading reads them, and
  // the write at exit leaves the restored file as it is, even when the
  // fonts before were defaults (which are otherwise all written at exit).
  void restoredFontsSurviveTheExitWrite() {
    Backup backup;
    QByteArray ini;
    for (int i = 0; i < StoredFontSlots; ++i)
      ini += QStringLiteral("[%1]\n%2=-%3\n")
                 .arg(LoadText(FontSectionId(FontSlot(i))), LoadText(1102))
                 .arg(20 + i)
                 .toUtf8();
    WriteFile(backup.Path(QStringLiteral("QUORIL.ini")), ini);
    Current current;
    current.doc->ReadFonts(false);
    QVERIFY(current.doc->fonts.defaultsApplied);
    QVERIFY(RestoreRunner(FileActions::Plain()).Run(current.Request(backup)).Done());
    RestoreRunner::ReloadDocument(*current.doc);
    QCOMPARE(current.doc->fonts[FontSlot::Title].height, -21);
    QVERIFY(current.doc->WriteFonts());
    QCOMPARE(ReadFile(current.Path(settingsName)), ini);
  }
};

QTEST_GUILESS_MAIN(RestoreTest)
#include "test_restore.moc"
