#include "BackupData.h"
#include "ToolRun.h"

#include <QTemporaryDir>
#include <QTest>

// quoril-tool backup and restore on a whole sample data set.
class BackupToolTest : public QObject {
  Q_OBJECT
  QTemporaryDir root;
  QString Path(const QString &name) const { return QDir(root.path()).filePath(name); }
  QByteArray Dump(const QString &dir) {
    const ToolRun run = RunTool({QStringLiteral("dump"), QStringLiteral("--dir"), dir,
                                 QStringLiteral("--today"), QStringLiteral("2024-06-11")});
    return run.exitCode == 0 ? run.out : QByteArray();
  }

private slots:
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
    const auto before = Snapshot(data);
    const ToolRun backup =
        RunTool({QStringLiteral("backup"), QStringLiteral("--to"), Path(QStringLiteral("usb")),
                 QStringLiteral("--dir"), data, QStringLiteral("--today"),
                 QStringLiteral("2024-06-11"), QStringLiteral("--maps")});
    QCOMPARE(backup.exitCode, 0);
    const QString folder = QString::fromLocal8Bit(backup.out).trimmed();
    QVERIFY2(QFileInfo(folder).fileName().startsWith(QStringLiteral("Q1r_24163_")),
             qPrintable(folder));
    QCOMPARE(Snapshot(folder), before);
    QCOMPARE(Snapshot(data), before);

    const QString fresh = Path(QStringLiteral("yeni"));
    QVERIFY(QDir().mkpath(fresh));
    const ToolRun restore = RunTool({QStringLiteral("restore"), QStringLiteral("--backup"), folder,
                                     QStringLiteral("--dir"), fresh});
    QCOMPARE(restore.exitCode, 0);
    QCOMPARE(Snapshot(fresh), before);
    const QByteArray dump = Dump(data);
    QVERIFY(!dump.isEmpty());
    QCOMPARE(Dump(fresh), dump);
  }

  void refusalsChangeNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    const QString data = Path(QStringLiteral("veri"));
    const QString broken = Path(QStringLiteral("Q1r_eksik"));
    QTest::newRow("backup without cong.dat")
        << QStringList{QStringLiteral("restore"), QStringLiteral("--backup"), broken,
                       QStringLiteral("--dir"), data};
    QTest::newRow("restore without a backup")
        << QStringList{QStringLiteral("restore"), QStringLiteral("--dir"), data};
    QTest::newRow("backup to a missing folder")
        << QStringList{QStringLiteral("backup"), QStringLiteral("--to"),
                       Path(QStringLiteral("yok")), QStringLiteral("--dir"), data};
    QTest::newRow("bad date") << QStringList{QStringLiteral("backup"),
                                             QStringLiteral("--to"),
                                             Path(QStringLiteral("usb")),
                                             QStringLiteral("--dir"),
                                             data,
                                             QStringLiteral("--today"),
                                             QStringLiteral("2024-13-01")};
  }
  void refusalsChangeNothing() {
    QFETCH(QStringList, arguments);
    const QString broken = Path(QStringLiteral("Q1r_eksik"));
    QDir().mkpath(broken);
    for (const QString &name : QDir(Path(QStringLiteral("veri"))).entryList(QDir::Files))
      if (name != u"cong.dat")
        QFile::copy(QDir(Path(QStringLiteral("veri"))).filePath(name), QDir(broken).filePath(name));
    const auto before = Snapshot(root.path());
    const ToolRun run = RunTool(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(!run.err.isEmpty());
    QCOMPARE(Snapshot(root.path()), before);
  }
};

QTEST_GUILESS_MAIN(BackupToolTest)
#include "test_backup_tool.moc"
