/*
 * Checks that the substitution file goes into a backup and comes back unchanged through a restore.
 * The test builds a document with two congregations and one brother in each, sets a visiting talk
 * four weeks ahead and substitutes our brother for it, then saves weeks and talks. A backup is
 * written to a temporary folder, and the substitution is then undone and saved. The restore must
 * bring back subst.dat byte for byte, and after a reload the same substitution record.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "exchange/BackupFolders.h"
#include "exchange/BackupWriter.h"
#include "exchange/FileActions.h"
#include "exchange/RestoreRunner.h"

#include <QTemporaryDir>
#include <QTest>

using namespace PlanningData;

class SubstitutionBackupTest : public QObject {
  Q_OBJECT
private slots:
  // The substitutions go into the backup with the weeks and come back
  // with them, byte for byte; the restored data shows them again.
  void backupAndRestoreCarryTheFile() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    const std::uint16_t ours = AddCongregation(doc, QStringLiteral("Ova"));
    const std::uint16_t dere = AddCongregation(doc, QStringLiteral("Dere"));
    doc.WriteOurCongregation(ours);
    const std::uint16_t ali =
        AddBrother(doc, QStringLiteral("Ali"), QStringLiteral("Ak"), ours, {3});
    const std::uint16_t veli =
        AddBrother(doc, QStringLiteral("Veli"), QStringLiteral("Uz"), dere, {3});
    const int week = doc.todayWeek + 4;
    SetLocalTalk(doc, week, veli, 3, dere);
    QVERIFY(doc.Substitute(CQrDoc::OfIndex(week), doc.Speakers().SpeakerIndexOfKey(ali), 0, 1));
    QVERIFY(doc.SaveWeeks());
    QVERIFY(doc.Talks().SaveTalks()); // a backup without talk.dat cannot be restored
    const QString file = t.Path(QStringLiteral("subst.dat"));
    const QByteArray saved = ReadFile(file);
    // The file holds the single substitution made above, and its size is pinned at 32 bytes.
    QCOMPARE(saved.size(), 32);

    QTemporaryDir usb;
    BackupWriter writer(FileActions::Plain(), BackupFolders::NameLocale());
    QStringList announced;
    // Collects each file name the writer reports, to show that subst.dat is part of the backup.
    writer.announce = [&](const QString &name) { announced << name; };
    const ExchangeResult backup =
        writer.Run({t.dir.path(), t.Path(QStringLiteral("quoril.INI")), usb.path(), false,
                    QDateTime(QDate(2024, 6, 12), QTime(14, 30))});
    QVERIFY2(backup.Done(), qPrintable(backup.message));
    QVERIFY(announced.contains(QStringLiteral("subst.dat")));
    QCOMPARE(ReadFile(QDir(writer.Folder()).filePath(QStringLiteral("subst.dat"))), saved);

    // Undone after the backup: the restore brings the substitution back.
    QVERIFY(doc.UndoSubstitution(CQrDoc::OfIndex(week)));
    QVERIFY(doc.SaveWeeks());
    // The undo must change the file on disk; otherwise the later comparison would pass without any
    // restore.
    QVERIFY(ReadFile(file) != saved);
    RestoreRunner restore(FileActions::Plain());
    const ExchangeResult restored = restore.Run(
        {writer.Folder(), t.dir.path(), t.Path(QStringLiteral("quoril.INI")), QDate(2024, 6, 12)});
    QVERIFY2(restored.Done(), qPrintable(restored.message));
    QCOMPARE(ReadFile(file), saved);
    doc.ReloadAll();
    const SubstitutionRecord *back = doc.SubstitutionOfWeek(CQrDoc::OfIndex(week));
    QVERIFY(back);
    QCOMPARE(back->invitedSpeakerKey, veli);
    // After the reload the substitution names veli as the invited speaker, while the week's
    // speaker is ali again.
    QCOMPARE(doc.GetWeek(CQrDoc::OfIndex(week)).speakerKey, ali);
  }
};

QUORIL_TEST_GUILESS_MAIN(SubstitutionBackupTest)
#include "test_substitution_backup.moc"
