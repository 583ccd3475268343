/*
 * Drives the backup and restore dialog and its logic against real folders. A document with a map
 * picture is backed up to a second temporary folder under a fixed clock, and restores read such a
 * backup into a fresh document. Setup prepares the source data and the target folder, and its
 * Chooser gives a DialogRunner whose folder picker returns a given path, so Browse needs no user.
 * Messages go through the test prompter, which each test primes with Expect in the order they must
 * appear and checks with AllAnswered. A file-action set that fails writes shows that a broken
 * restore leaves the target as it was.
 */
#include "BackupData.h"
#include "TestDocument.h"
#include "TestMain.h"
#include "app/BackupCommands.h"
#include "app/BackupDlg.h"
#include "app/BackupLogic.h"
#include "app/CommandHandlers.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "exchange/BackupFolders.h"
#include "exchange/BackupSet.h"
#include "exchange/BackupWriter.h"
#include "store/IniFile.h"
#include "store/StringTable.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A fixed time, so the dated backup folder's name is known in advance as
// BackupFolders::NameFor(when).
const QDateTime when(QDate(2024, 6, 11), QTime(14, 30));

// A document whose congregation has a map picture, and a folder to back
// it up to.
struct Setup : TestDocument {
  QTemporaryDir usb;
  Setup() {
    Open();
    // The congregation file names harita.jpg as its map, which makes the map's 7000 bytes count
    // toward a backup with maps.
    WriteFile(Path(QStringLiteral("cong.dat")),
              CongregationsNaming({QStringLiteral("harita.jpg")}));
    WriteFile(Path(QStringLiteral("talk.dat")), QByteArray(154, '\0'));
    WriteFile(Path(QStringLiteral("harita.jpg")), QByteArray(7000, 'h'));
    // Reloaded so the document sees the files written after Open.
    doc->ReloadAll();
  }
  DialogRunner Chooser(const QString &folder) const {
    DialogRunner runner;
    // Whatever the dialog asks, the chooser returns this folder; an empty path is passed where no
    // browse is expected.
    runner.chooseFolder = [folder](QWidget *, const FileChoice &) { return folder; };
    return runner;
  }
};

} // namespace

class BackupDlgTest : public QObject {
  Q_OBJECT
private slots:
  // The folder comes from the chooser, the maps add their size, OK writes
  // the dated backup and the dialog stays open with its result; the folder
  // is remembered for the next time.
  void backupThroughTheDialog() {
    Setup s;
    CBackupDlg dlg(*s.doc, CBackupLogic::Mode::Backup, s.Chooser(s.usb.path()));
    dlg.clock = [] { return when; };
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Yedekleme"));
    // Before any choice, the folder starts at the document's own directory, in native separators.
    QCOMPARE(dlg.folderEdit->text(), QDir::toNativeSeparators(s.dir.path()));
    // The list of backups belongs to restore and stays hidden when backing up.
    QVERIFY(dlg.backupGroup->isHidden());
    const qint64 without = dlg.Logic().RequiredBytes();
    dlg.mapsCheck->click();
    // Ticking maps adds exactly the 7000 bytes of harita.jpg to the required space.
    QCOMPARE(dlg.Logic().RequiredBytes(), without + 7000);
    QCOMPARE(dlg.requiredLabel->text(),
             QStringLiteral("Gerekli alan: %1 bytes").arg(without + 7000));
    dlg.browseButton->click();
    QCOMPARE(dlg.folderEdit->text(), QDir::toNativeSeparators(s.usb.path()));
    QVERIFY(dlg.promptLabel->text().contains(QDir::toNativeSeparators(s.usb.path())));
    // OK writes the backup and the dialog stays open: the prompt reports completion, cancel turns
    // into Close and Browse is disabled.
    dlg.okButton->click();
    QVERIFY2(dlg.promptLabel->text().startsWith(LoadText(TextId::BackupComplete)),
             qPrintable(dlg.promptLabel->text()));
    // The backup folder is named from the fixed time, so its path is known in advance.
    const QString folder = QDir(s.usb.path()).filePath(BackupFolders::NameFor(when));
    QCOMPARE(ReadFile(QDir(folder).filePath(QStringLiteral("harita.jpg"))), QByteArray(7000, 'h'));
    QCOMPARE(dlg.cancelButton->text(), LoadText(TextId::Close));
    QVERIFY(!dlg.browseButton->isEnabled());

    IniFile ini(s.Path(QStringLiteral("quoril.INI")));
    QVERIFY(ini.Load());
    QCOMPARE(ini.ReadText(LoadText(TextId::BackUp), LoadText(TextId::FilePath), {}),
             QDir::toNativeSeparators(s.usb.path()));
    // The ini keeps the chosen folder under the backup section, together with 0 under the Diskette
    // key.
    QCOMPARE(ini.ReadInt(LoadText(TextId::BackUp), LoadText(TextId::Diskette), -1), 0);
    // A dialog opened later starts at the remembered folder without browsing.
    CBackupDlg again(*s.doc, CBackupLogic::Mode::Backup, s.Chooser({}));
    QCOMPARE(again.folderEdit->text(), QDir::toNativeSeparators(s.usb.path()));
  }

  void backupRefusesABackupFolderAsTarget() {
    Setup s;
    // A folder named like a dated backup, placed inside the backup target.
    const QString inner = QDir(s.usb.path()).filePath(QStringLiteral("Q1r_24163_1430_11Haz24"));
    QDir().mkpath(inner);
    CBackupDlg dlg(*s.doc, CBackupLogic::Mode::Backup, s.Chooser(inner));
    // Picking it is refused with a message that names the folder.
    s.prompter.Expect(QStringLiteral("Q1r_24163_1430_11Haz24 konumuna yedekleme yapılamıyor"));
    dlg.browseButton->click();
    QVERIFY(s.prompter.AllAnswered());
    // After the refusal, the folder is the parent of the refused one, not the starting document
    // folder.
    QCOMPARE(dlg.folderEdit->text(), QDir::toNativeSeparators(s.usb.path()));
  }

  // "Geri Yükle" lists the backups of the chosen folder; choosing one and
  // confirming puts it in place, and the document works on it.
  void restoreThroughTheMainWindow() {
    Setup source;
    BackupWriter::Request request{source.dir.path(), source.Path(QStringLiteral("quoril.INI")),
                                  source.usb.path(), true, when};
    // A real backup written to source.usb gives the restore a folder with exactly one backup in
    // it.
    QVERIFY(BackupWriter(FileActions::Plain(), BackupFolders::NameLocale()).Run(request).Done());

    TestDocument target;
    CQrDoc &doc = target.Open();
    CMainFrame frame(doc);
    InstallCommandHandlers(frame, DialogRunner::Modal());
    DialogRunner runner = source.Chooser(source.usb.path());
    // The runner expects only the restore dialog, with OK hidden until a backup is chosen.
    // Anything else is rejected, and the checks below then fail.
    runner.run = [&](QDialog &dialog) {
      auto &dlg = static_cast<CBackupDlg &>(dialog);
      if (dlg.windowTitle() != LoadText(TextId::Restore) || !dlg.okButton->isHidden())
        return int(QDialog::Rejected);
      // Browsing the parent folder lists its backups, and exactly one row is expected.
      dlg.browseButton->click();
      if (dlg.backupGroup->isHidden() || dlg.backupList->model()->rowCount() != 1)
        return int(QDialog::Rejected);
      dlg.backupList->setCurrentIndex(dlg.backupList->model()->index(0, 0));
      dlg.okButton->click();
      return dlg.result();
    };
    InstallBackupCommands(frame, doc, runner);
    // Answering yes to the restore question lets the restore go ahead.
    target.prompter.Expect(QStringLiteral("Geri yükleme yapılsın mı?"), true);
    QVERIFY(frame.RunCommand(Cmd::Restore));
    QVERIFY(target.prompter.AllAnswered());
    // The document now reads the restored congregation file, and the map picture is in the target
    // folder.
    QCOMPARE(MapOfFirstCongregation(doc), QStringLiteral("harita.jpg"));
    QCOMPARE(ReadFile(target.Path(QStringLiteral("harita.jpg"))), QByteArray(7000, 'h'));
  }

  // The question before a restore says what the chosen backup will do: a
  // backup the program wrote replaces the whole set, so a data file it
  // lacks goes; an older one without a manifest leaves such a file alone;
  // one cut off while written is not offered at all.
  void restoreQuestionSaysWhatHappens_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("says");
    QTest::newRow("written by the program")
        << QStringLiteral("manifest")
        << QStringLiteral("şu veri dosyaları kaldırılacak: wishlist.dat");
    QTest::newRow("older, without a manifest")
        << QStringLiteral("older") << QStringLiteral("olduğu gibi kalacak: wishlist.dat");
    QTest::newRow("cut off while written") << QStringLiteral("unfinished") << QString();
  }
  void restoreQuestionSaysWhatHappens() {
    QFETCH(QString, kind);
    QFETCH(QString, says);
    Setup source;
    BackupWriter::Request request{source.dir.path(), source.Path(QStringLiteral("quoril.INI")),
                                  source.usb.path(), false, when};
    BackupWriter writer(FileActions::Plain(), BackupFolders::NameLocale());
    QVERIFY(writer.Run(request).Done());
    QString folder = writer.Folder();
    // The backup loses wishlist.dat while the target below has one, so the question has a file to
    // speak about.
    QFile::remove(QDir(folder).filePath(QStringLiteral("wishlist.dat")));
    if (kind == u"older")
      QVERIFY(QFile::remove(QDir(folder).filePath(BackupSet::ManifestName())));
    if (kind == u"unfinished") {
      // Renaming the folder to the unfinished name marks a backup cut off while it was being
      // written.
      const QString renamed =
          QDir(source.usb.path())
              .filePath(BackupFolders::UnfinishedNameFor(QFileInfo(folder).fileName()));
      QVERIFY(QDir().rename(folder, renamed));
      folder = renamed;
    }
    TestDocument target;
    target.Open();
    WriteFile(target.Path(QStringLiteral("wishlist.dat")), QByteArray(96, 'w'));
    // Restore mode is driven straight through the logic, with no dialog.
    CBackupLogic logic(CBackupLogic::Mode::Restore, target.dir.path(),
                       target.Path(QStringLiteral("quoril.INI")), FileActions::Plain());
    logic.ChooseFolder(folder);
    const QString question = logic.RestoreQuestion();
    // An unfinished backup yields an empty question, because it is not offered.
    if (says.isEmpty()) {
      QCOMPARE(question, QString());
      return;
    }
    QVERIFY2(question.contains(says), qPrintable(question));
    // Every question ends by asking whether to restore.
    QVERIFY(question.endsWith(QStringLiteral("Geri yükleme yapılsın mı?")));
  }

  // A restore that fails says so and stays open; the files are as before.
  void failedRestoreKeepsTheDialogOpen() {
    Setup source;
    // The backup folder itself is chosen, not its parent, so no list is shown and the prompt names
    // the folder.
    const QString folder = QDir(source.usb.path()).filePath(BackupFolders::NameFor(when));
    BackupWriter::Request request{source.dir.path(), source.Path(QStringLiteral("quoril.INI")),
                                  source.usb.path(), false, when};
    QVERIFY(BackupWriter(FileActions::Plain(), BackupFolders::NameLocale()).Run(request).Done());
    TestDocument target;
    target.Open();
    const auto before = Snapshot(target.dir.path());
    // File actions set to fail writes, passed to the dialog for the restore.
    FailingActions full(FailingActions::Op::Write, 3, true);
    CBackupDlg dlg(*target.doc, CBackupLogic::Mode::Restore, source.Chooser(folder), nullptr,
                   &full);
    dlg.browseButton->click();
    QVERIFY(dlg.backupGroup->isHidden());
    QVERIFY(dlg.promptLabel->text().contains(QDir::toNativeSeparators(folder)));
    // The restore question is answered yes, and the failure message then reports that the previous
    // files are in place.
    target.prompter.Expect(QStringLiteral("Geri yükleme yapılsın mı?"), true);
    target.prompter.Expect(QStringLiteral("Önceki dosyalar yerinde"));
    dlg.okButton->click();
    QVERIFY(target.prompter.AllAnswered());
    // The failed restore leaves the dialog's result at rejected, and the target folder's snapshot
    // unchanged.
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(Snapshot(target.dir.path()), before);
  }
};

QUORIL_TEST_MAIN(BackupDlgTest)
#include "test_backup_dlg.moc"
