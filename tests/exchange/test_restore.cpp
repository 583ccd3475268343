#include "BackupData.h"
#include "TestDocument.h"
#include "exchange/BackupFolders.h"
#include "exchange/BackupSet.h"
#include "exchange/BackupWriter.h"
#include "exchange/RestoreRecovery.h"
#include "exchange/RestoreRunner.h"
#include "store/FontSettings.h"
#include "store/StringTable.h"

#include "TestMain.h"
#include "store/SpeakerRecords.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

const QString settingsName = QStringLiteral("quoril.INI");

// A backup of a data set whose congregation names the map picture
// harita.jpg and which has no wish list; its settings file was stored in
// another case by an older copy. Every data file holds whole records. With
// a manifest it is what the program writes; without, what an older
// installation wrote or a hand copied.
struct Backup {
  QTemporaryDir root;
  QString folder = QDir(root.path()).filePath(QStringLiteral("Q1r_24163_1430_11Haz24"));

  explicit Backup(bool manifest = true) {
    QDir(root.path()).mkdir(QFileInfo(folder).fileName());
    for (const QString &name : BackupSet::DataFileNames())
      WriteFile(Path(name), QByteArray(qsizetype(RecordSizeOf(name)) * 3, name.at(0).toLatin1()));
    QFile::remove(Path(LoadText(TextId::FileNameWishList)));
    WriteFile(Path(QStringLiteral("subst.dat")),
              QByteArray("QSUB\x01\0\x10\0\0\0\0\0\0\0\0\0", 16));
    WriteFile(Path(LoadText(TextId::FileNameSpeakers)), QByteArray(512, '\0'));
    WriteFile(Path(LoadText(TextId::FileNameExtras)), QByteArray(256, '\0'));
    WriteFile(Path(LoadText(TextId::FileNameCongregations)),
              CongregationsNaming({QStringLiteral("harita.jpg")}));
    WriteFile(Path(QStringLiteral("QUORIL.ini")), "[Yedekle]\nDisket=0\n");
    WriteFile(Path(QStringLiteral("harita.jpg")), QByteArray(3000, 'h'));
    if (manifest)
      WriteManifestOf(folder);
  }
  QString Path(const QString &name) const { return QDir(folder).filePath(name); }
  // The backup's files but its manifest, each with its name in the data
  // directory.
  std::map<QString, QString> Files() const {
    std::map<QString, QString> out;
    for (const QString &name : QDir(folder).entryList(QDir::Files))
      if (name != BackupSet::ManifestName())
        out[name == u"QUORIL.ini" ? settingsName : name] = Path(name);
    return out;
  }
};

// A data directory in use: a document over its own data set, whose
// congregation names eski.jpg; it has a wish list and another picture.
struct Current : TestDocument {
  Current() {
    Open();
    WriteFile(Path(LoadText(TextId::FileNameCongregations)),
              CongregationsNaming({QStringLiteral("eski.jpg")}));
    WriteFile(Path(LoadText(TextId::FileNameWishList)), QByteArray(96, 'w'));
    WriteFile(Path(QStringLiteral("harita.jpg")), "the current picture");
    WriteFile(Path(QStringLiteral("eski.jpg")), "another picture");
    WriteFile(Path(settingsName), "[Yedekle]\nDisket=1\n");
    doc->ReloadAll();
  }
  RestoreRunner::Request Request(const Backup &backup) const {
    return {backup.folder, dir.path(), Path(settingsName), QDate(2024, 6, 12)};
  }
};

// Random bytes, the same in every run.
QByteArray Noise(qsizetype size, quint32 seed) {
  QRandomGenerator random(seed);
  QByteArray bytes(size, '\0');
  for (char &c : bytes)
    c = char(random.bounded(256));
  return bytes;
}

// Damages a backup as a crash, a bad disk or a hostile sender would.
void Damage(const QString &how, Backup &backup) {
  const QString speakers = backup.Path(QStringLiteral("speakers.dat"));
  const QString topics = backup.Path(QStringLiteral("topic.dat"));
  const QString manifest = backup.Path(BackupSet::ManifestName());
  if (how == u"truncated") {
    WriteFile(speakers, Noise(256 * 400, 1).left(1000));
  } else if (how == u"random") {
    quint32 seed = 2;
    for (const QString &name : QDir(backup.folder).entryList(QDir::Files))
      if (name != BackupSet::ManifestName())
        WriteFile(backup.Path(name), Noise(4000 + seed, seed)), ++seed;
  } else if (how == u"random records") {
    for (const QString &name : BackupSet::DataFileNames())
      WriteFile(backup.Path(name), Noise(qsizetype(RecordSizeOf(name)) * 40, 7));
  } else if (how == u"one byte") {
    for (const char *name : {"cong.dat", "speakers.dat", "talk.dat"})
      WriteFile(backup.Path(QString::fromLatin1(name)), "x");
  } else if (how == u"name runs over") {
    QByteArray bytes = ReadFile(backup.Path(QStringLiteral("cong.dat")));
    bytes.replace(256, 50, QByteArray(50, 'A'));
    WriteFile(backup.Path(QStringLiteral("cong.dat")), bytes);
  } else if (how == u"wrong key") {
    QByteArray bytes(256 * 3, '\0');
    bytes[256 + qsizetype(offsetof(SpeakerRecord, key))] = 5;
    bytes[256] = 'A';
    WriteFile(speakers, bytes);
  } else if (how == u"partial extra record") {
    WriteFile(backup.Path(QStringLiteral("xtend.dat")), QByteArray(200, '\0'));
  } else if (how == u"link") {
    QFile::remove(speakers);
    QFile::link(QStringLiteral("/etc/passwd"), speakers);
  } else if (how == u"settings link") {
    QFile::remove(backup.Path(QStringLiteral("QUORIL.ini")));
    QFile::link(QStringLiteral("/etc/hostname"), backup.Path(QStringLiteral("QUORIL.ini")));
  } else if (how == u"pipe") {
    QFile::remove(topics);
    QVERIFY(::mkfifo(QFile::encodeName(topics).constData(), 0600) == 0);
  } else if (how == u"unfinished") {
    const QString unfinished =
        QDir(backup.root.path())
            .filePath(BackupFolders::UnfinishedNameFor(QFileInfo(backup.folder).fileName()));
    QVERIFY(QDir().rename(backup.folder, unfinished));
    backup.folder = unfinished;
  } else if (how == u"size") {
    WriteFile(topics, ReadFile(topics) + QByteArray(48, 't'));
  } else if (how == u"digest") {
    QByteArray bytes = ReadFile(topics);
    bytes[10] = 'x';
    WriteFile(topics, bytes);
  } else if (how == u"missing") {
    QFile::remove(backup.Path(QStringLiteral("history.dat")));
  } else if (how == u"foreign name") {
    WriteFile(backup.Path(QStringLiteral("notes.txt")), "mine");
    WriteManifestOf(backup.folder);
  } else if (how == u"garbage manifest") {
    WriteFile(manifest, Noise(300, 9));
  } else if (how == u"manifest path") {
    WriteFile(manifest, ReadFile(manifest).replace("talk.dat", "../talk.dat"));
  }
}

} // namespace

class RestoreTest : public QObject {
  Q_OBJECT
private slots:
  // Every file of the backup is in place, byte for byte; pictures the
  // backup does not have stay; the document works on the restored data.
  // A data file the backup lacks goes when the backup has a manifest (the
  // two sets do not mix); without one, it stays and the result names it.
  void restoresTheBackupWhole_data() {
    QTest::addColumn<bool>("manifest");
    QTest::newRow("written with a manifest") << true;
    QTest::newRow("older backup without one") << false;
  }
  void restoresTheBackupWhole() {
    QFETCH(bool, manifest);
    Backup backup(manifest);
    Current current;
    QCOMPARE(MapOfFirstCongregation(*current.doc), QStringLiteral("eski.jpg"));
    const QByteArray wishes = ReadFile(current.Path(LoadText(TextId::FileNameWishList)));
    FailingActions actions;
    RestoreRunner runner(actions);
    QStringList announced;
    runner.announce = [&](const QString &name) { announced << name; };
    const ExchangeResult result = runner.Run(current.Request(backup));
    QVERIFY2(result.Done(), qPrintable(result.message));
    QCOMPARE(announced.size(), 13);
    for (const auto &[target, source] : backup.Files())
      QCOMPARE(ReadFile(current.Path(target)), ReadFile(source));
    if (manifest) {
      QCOMPARE(result.notes, QStringList());
      QVERIFY(!QFile::exists(current.Path(LoadText(TextId::FileNameWishList))));
    } else {
      QCOMPARE(result.notes.size(), 1);
      QVERIFY2(result.notes[0].contains(LoadText(TextId::FileNameWishList)),
               qPrintable(result.notes[0]));
      QCOMPARE(ReadFile(current.Path(LoadText(TextId::FileNameWishList))), wishes);
    }
    QCOMPARE(ReadFile(current.Path(QStringLiteral("eski.jpg"))), QByteArray("another picture"));
    QVERIFY(!QFile::exists(current.Path(RestoreRunner::WorkFolderName())));
    RestoreRunner::ReloadDocument(*current.doc);
    QCOMPARE(MapOfFirstCongregation(*current.doc), QStringLiteral("harita.jpg"));
  }

  // A damaged backup is refused before anything changes, naming the file
  // (and the record) at fault: the data directory stays byte for byte.
  // "after" rows write the manifest after the damage (the data set was
  // damaged when it was backed up), so the set's own checks must catch it.
  void refusesADamagedBackup_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("manifest");
    QTest::addColumn<QString>("message");
    QTest::newRow("speakers.dat cut to 1,000 bytes")
        << QStringLiteral("truncated") << false << QStringLiteral("speakers.dat: 1000 bayt");
    QTest::newRow("cut, then listed")
        << QStringLiteral("truncated") << true << QStringLiteral("speakers.dat: 1000 bayt");
    QTest::newRow("random bytes in every file")
        << QStringLiteral("random") << false << QStringLiteral("tam kayıtlardan oluşmuyor");
    QTest::newRow("random whole records")
        << QStringLiteral("random records") << true << QStringLiteral("cong.dat, kayıt 0: anahtar");
    QTest::newRow("three 1-byte files")
        << QStringLiteral("one byte") << false << QStringLiteral(": 1 bayt");
    QTest::newRow("a name without its end")
        << QStringLiteral("name runs over") << true
        << QStringLiteral("cong.dat, kayıt 1: ad alanı sonlanmıyor");
    QTest::newRow("a key that is not the record number")
        << QStringLiteral("wrong key") << false
        << QStringLiteral("speakers.dat, kayıt 1: anahtar 5");
    QTest::newRow("a partial extra record")
        << QStringLiteral("partial extra record") << true << QStringLiteral("xtend.dat: 200 bayt");
    QTest::newRow("speakers.dat a link to a system file")
        << QStringLiteral("link") << false << QStringLiteral("speakers.dat düz bir dosya değil");
    QTest::newRow("the settings a link") << QStringLiteral("settings link") << true
                                         << QStringLiteral("QUORIL.ini düz bir dosya değil");
    QTest::newRow("topic.dat a named pipe")
        << QStringLiteral("pipe") << false << QStringLiteral("topic.dat düz bir dosya değil");
    QTest::newRow("a backup cut off while written")
        << QStringLiteral("unfinished") << true << QStringLiteral("yarım kalmış bir yedek");
    QTest::newRow("a file of another size")
        << QStringLiteral("size") << true << QStringLiteral("topic.dat 192 bayt, listede 144");
    QTest::newRow("a file with another digest")
        << QStringLiteral("digest") << true << QStringLiteral("topic.dat listedekinden farklı");
    QTest::newRow("a listed file missing")
        << QStringLiteral("missing") << true << QStringLiteral("history.dat yok");
    QTest::newRow("a listed file that is not ours")
        << QStringLiteral("foreign name") << true
        << QStringLiteral("notes.txt bir yedek dosyasının adı değil");
    QTest::newRow("a damaged manifest")
        << QStringLiteral("garbage manifest") << true << QStringLiteral("bozuk: liste yarım");
    QTest::newRow("a manifest naming a path")
        << QStringLiteral("manifest path") << true << QStringLiteral("dosya adı geçersiz");
  }
  void refusesADamagedBackup() {
    QFETCH(QString, damage);
    QFETCH(bool, manifest);
    QFETCH(QString, message);
    // Rows that damage a listed file keep the manifest written before.
    const bool listedFirst = QStringList{QStringLiteral("size"),
                                         QStringLiteral("digest"),
                                         QStringLiteral("missing"),
                                         QStringLiteral("settings link"),
                                         QStringLiteral("garbage manifest"),
                                         QStringLiteral("manifest path"),
                                         QStringLiteral("foreign name"),
                                         QStringLiteral("unfinished")}
                                 .contains(damage);
    Backup backup(listedFirst);
    Damage(damage, backup);
    if (manifest && !listedFirst)
      WriteManifestOf(backup.folder);
    Current current;
    const auto before = Snapshot(current.dir.path());
    const ExchangeResult result = RestoreRunner(FileActions::Plain()).Run(current.Request(backup));
    QCOMPARE(result.status, ExchangeResult::Status::Refused);
    QVERIFY2(result.message.contains(message), qPrintable(result.message));
    QVERIFY2(result.message.contains(QStringLiteral("dokunulmadı")), qPrintable(result.message));
    QCOMPARE(Snapshot(current.dir.path()), before);
  }

  // Map names come from the backup's records: only bare .jpg and .jpeg
  // names are restored, and never over a folder, a link or a special file.
  void mapNamesReplaceOnlyPictures() {
    Backup backup(false);
    const QStringList maps = {QStringLiteral("harita.jpg"), QStringLiteral("notes.txt"),
                              QStringLiteral(".bashrc"),    QStringLiteral("klasor.jpg"),
                              QStringLiteral("bag.jpg"),    QStringLiteral("../disari.jpg"),
                              QStringLiteral("PLAN.JPEG"),  QStringLiteral("hazir.jpg/x")};
    WriteFile(backup.Path(LoadText(TextId::FileNameCongregations)), CongregationsNaming(maps));
    for (const QString &name : maps)
      if (!name.contains(u'/'))
        WriteFile(backup.Path(name), "from the backup: " + name.toUtf8());
    Current current;
    WriteFile(current.Path(QStringLiteral("notes.txt")), "my notes");
    WriteFile(current.Path(QStringLiteral(".bashrc")), "my shell");
    QDir(current.dir.path()).mkpath(QStringLiteral("klasor.jpg/icinde"));
    WriteFile(current.Path(QStringLiteral("bag-hedef")), "linked");
    QFile::link(current.Path(QStringLiteral("bag-hedef")), current.Path(QStringLiteral("bag.jpg")));
    const ExchangeResult result = RestoreRunner(FileActions::Plain()).Run(current.Request(backup));
    QVERIFY2(result.Done(), qPrintable(result.message));
    QCOMPARE(ReadFile(current.Path(QStringLiteral("harita.jpg"))),
             QByteArray("from the backup: harita.jpg"));
    QCOMPARE(ReadFile(current.Path(QStringLiteral("PLAN.JPEG"))),
             QByteArray("from the backup: PLAN.JPEG"));
    QCOMPARE(ReadFile(current.Path(QStringLiteral("notes.txt"))), QByteArray("my notes"));
    QCOMPARE(ReadFile(current.Path(QStringLiteral(".bashrc"))), QByteArray("my shell"));
    QVERIFY(QFileInfo(current.Path(QStringLiteral("klasor.jpg/icinde"))).isDir());
    QVERIFY(QFileInfo(current.Path(QStringLiteral("bag.jpg"))).isSymLink());
    QCOMPARE(ReadFile(current.Path(QStringLiteral("bag-hedef"))), QByteArray("linked"));
    const QString notes = result.notes.join(u'\n');
    QVERIFY2(notes.contains(QStringLiteral("klasor.jpg")) &&
                 notes.contains(QStringLiteral("bag.jpg")),
             qPrintable(notes));
  }

  // Without a manifest a data file the backup lacks stays, but for the
  // extra-record file, which belongs to speakers.dat: it is set aside, or
  // replaced by the backup's old extend.dat converted as at start-up. The
  // question asked before says the same.
  void backupWithoutManifestKeepsWhatItLacks_data() {
    QTest::addColumn<bool>("manifest");
    QTest::addColumn<bool>("oldExtras");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("kept");
    const QStringList none;
    QTest::newRow("without a manifest")
        << false << false << QStringList{QStringLiteral("xtend.dat")}
        << QStringList{QStringLiteral("wishlist.dat"), settingsName};
    QTest::newRow("with an old extend.dat")
        << false << true << none << QStringList{QStringLiteral("wishlist.dat"), settingsName};
    QTest::newRow("with a manifest")
        << true << false
        << QStringList{QStringLiteral("wishlist.dat"), QStringLiteral("xtend.dat"), settingsName}
        << none;
  }
  void backupWithoutManifestKeepsWhatItLacks() {
    QFETCH(bool, manifest);
    QFETCH(bool, oldExtras);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, kept);
    Backup backup(false);
    QFile::remove(backup.Path(QStringLiteral("xtend.dat")));
    QFile::remove(backup.Path(QStringLiteral("QUORIL.ini")));
    // Brother 1's old extra record: his key, phone 2 and an e-mail.
    QByteArray old(96, '\0');
    old[0] = 1;
    old.replace(2, 4, "5551");
    old.replace(34, 5, "a@b.c");
    if (oldExtras)
      WriteFile(backup.Path(QStringLiteral("extend.dat")), old);
    if (manifest)
      WriteManifestOf(backup.folder);
    Current current;
    WriteFile(current.Path(QStringLiteral("xtend.dat")), QByteArray(128, '\0'));
    const QByteArray settings = ReadFile(current.Path(settingsName));
    const QByteArray wishes = ReadFile(current.Path(QStringLiteral("wishlist.dat")));

    const RestoreRunner::Outlook outlook =
        RestoreRunner(FileActions::Plain()).Look(current.Request(backup));
    QCOMPARE(outlook.refusal, QString());
    QCOMPARE(outlook.verified, manifest);
    QCOMPARE(outlook.removed, removed);
    QCOMPARE(outlook.kept, kept);

    const ExchangeResult result = RestoreRunner(FileActions::Plain()).Run(current.Request(backup));
    QVERIFY2(result.Done(), qPrintable(result.message));
    for (const QString &name : removed)
      QVERIFY2(!QFile::exists(current.Path(name)), qPrintable(name));
    if (!kept.isEmpty()) {
      QCOMPARE(ReadFile(current.Path(settingsName)), settings);
      QCOMPARE(ReadFile(current.Path(QStringLiteral("wishlist.dat"))), wishes);
      QVERIFY(result.notes.join(u'\n').contains(QStringLiteral("wishlist.dat")));
    }
    if (oldExtras) {
      const QByteArray converted = ReadFile(current.Path(QStringLiteral("xtend.dat")));
      QCOMPARE(converted.size(), 128);
      QCOMPARE(converted.left(6), QByteArray("\x01\x00"
                                             "5551",
                                             6));
      QCOMPARE(converted.mid(34, 5), QByteArray("a@b.c"));
      QVERIFY(!QFile::exists(current.Path(QStringLiteral("extend.dat"))));
    }
  }

  void refusesAnIncompleteBackup_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::newRow("no cong.dat") << QStringLiteral("cong.dat") << QStringLiteral("cong.dat yok");
    QTest::newRow("empty talk.dat") << QStringLiteral("talk.dat") << QStringLiteral("talk.dat yok");
    QTest::newRow("a folder for a data file")
        << QStringLiteral("topic.dat") << QStringLiteral("topic.dat düz bir dosya değil");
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
    // Writes: twelve staged files, the journal, the staged and done marks.
    QTest::newRow("staging") << int(Op::Write) << 5 << false;
    QTest::newRow("journal") << int(Op::Write) << 13 << false;
    QTest::newRow("staged mark") << int(Op::Write) << 14 << false;
    QTest::newRow("setting aside") << int(Op::Rename) << 4 << false;
    QTest::newRow("sixth rename") << int(Op::Rename) << 6 << false;
    QTest::newRow("moving in") << int(Op::Rename) << 10 << false;
    QTest::newRow("done mark") << int(Op::Write) << 15 << false;
    // Then six set-aside files go, the staged mark and the journal, the
    // two sub-folders, the done mark and the work folder.
    QTest::newRow("removing the old files") << int(Op::Remove) << 3 << true;
    QTest::newRow("removing the journal") << int(Op::Remove) << 8 << true;
    QTest::newRow("removing the set-aside folder") << int(Op::RemoveFolder) << 2 << true;
    QTest::newRow("removing the done mark") << int(Op::Remove) << 9 << true;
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

    // The message says which data set is in place.
    const ExchangeResult recovered = RestoreRecovery::Run(FileActions::Plain(), current.dir.path());
    QVERIFY2(recovered.Done(), qPrintable(recovered.message));
    QVERIFY2(recovered.message.contains(restored ? QStringLiteral("yedekteki veriler yerinde")
                                                 : QStringLiteral("önceki veriler yerinde")),
             qPrintable(recovered.message));
    QCOMPARE(recovered.notes, QStringList());
    if (!restored) {
      QCOMPARE(Snapshot(current.dir.path()), before);
      return;
    }
    QVERIFY(!QFileInfo::exists(current.Path(RestoreRunner::WorkFolderName())));
    QVERIFY(!QFile::exists(current.Path(LoadText(TextId::FileNameWishList))));
    for (const auto &[target, source] : backup.Files())
      QCOMPARE(ReadFile(current.Path(target)), ReadFile(source));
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
                 .arg(LoadText(FontSectionId(FontSlot(i))), LoadText(TextId::FontKeyHeight))
                 .arg(20 + i)
                 .toUtf8();
    WriteFile(backup.Path(QStringLiteral("QUORIL.ini")), ini);
    WriteManifestOf(backup.folder);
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

QUORIL_TEST_GUILESS_MAIN(RestoreTest)
#include "test_restore.moc"
