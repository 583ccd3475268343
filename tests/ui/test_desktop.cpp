/*
 * Tests start-up and desktop behaviour: parsing the command line into StartOptions, preparing the
 * data folder, running the built program without a display, Qt's Turkish texts, placing a window
 * beside another, the help window's keys, the Ctrl+Q rules and saving window geometry to
 * QSettings. Some slots show real windows and wait until they are exposed or active, so they need
 * a platform that does that. One slot changes XDG_DATA_HOME and unsets it again before returning.
 */
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "app/CommandHandlers.h"
#include "app/CommandIds.h"
#include "app/HelpWindow.h"
#include "app/MainFrame.h"
#include "app/QtTranslations.h"
#include "app/StartOptions.h"
#include "app/WindowPlacement.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTest>

using Action = StartOptions::Action;
using Folder = StartOptions::Folder;

// Lets the two enums serve as QTest columns and be read back with QFETCH.
Q_DECLARE_METATYPE(StartOptions::Action)
Q_DECLARE_METATYPE(StartOptions::Folder)

class DesktopTest : public QObject {
  Q_OBJECT
private slots:
  void startOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<Folder>("folder");
    QTest::addColumn<QString>("detail"); // the directory, or a part of the error
    QTest::newRow("none") << QStringList() << Action::Run << Folder::Current << "";
    QTest::newRow("dir") << QStringList({"--dir", "a b"}) << Action::Run << Folder::Given << "a b";
    QTest::newRow("dir=") << QStringList({"--dir=x"}) << Action::Run << Folder::Given << "x";
    QTest::newRow("user data") << QStringList({"--user-data"}) << Action::Run << Folder::UserData
                               << "";
    // Qt's own options pass through in both "--style=x" and "--style fusion" forms without being
    // taken as errors.
    QTest::newRow("qt options") << QStringList({"-platform", "offscreen", "--style=x", "-reverse"})
                                << Action::Run << Folder::Current << "";
    QTest::newRow("qt options, both forms")
        << QStringList({"-platform", "offscreen", "--style", "fusion", "-reverse", "--dir", "d"})
        << Action::Run << Folder::Given << "d";
    // The unknown option before --help decides the result: Error, naming "--bogus".
    QTest::newRow("unknown option before --help")
        << QStringList({"--bogus", "--help"}) << Action::Error << Folder::Current << "--bogus";
    QTest::newRow("help") << QStringList({"--dir", "d", "-h"}) << Action::Help << Folder::Given
                          << "d";
    QTest::newRow("version") << QStringList({"--version"}) << Action::Version << Folder::Current
                             << "";
    QTest::newRow("unknown") << QStringList({"--data", "x"}) << Action::Error << Folder::Current
                             << "--data";
    QTest::newRow("word") << QStringList({"veriler"}) << Action::Error << Folder::Current
                          << "veriler";
    // A bare "--dir" and an empty "--dir=" both fail naming --dir; a second folder choice fails
    // naming that option.
    QTest::newRow("dir without value")
        << QStringList({"--dir"}) << Action::Error << Folder::Current << "--dir";
    QTest::newRow("empty dir") << QStringList({"--dir="}) << Action::Error << Folder::Current
                               << "--dir";
    QTest::newRow("two folders") << QStringList({"--dir", "d", "--user-data"}) << Action::Error
                                 << Folder::Current << "--user-data";
    QTest::newRow("qt option without value")
        << QStringList({"-style"}) << Action::Error << Folder::Current << "-style";
  }
  // Error rows check only the message, Run rows the folder and directory; Help and Version rows
  // check the action alone.
  void startOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(Folder, folder);
    QFETCH(QString, detail);
    const StartOptions options = StartOptions::Parse(arguments);
    QCOMPARE(options.action, action);
    if (action == Action::Error) {
      QVERIFY2(options.error.contains(detail), qPrintable(options.error));
      return;
    }
    if (action == Action::Run) {
      QCOMPARE(options.folder, folder);
      QCOMPARE(options.directory, detail);
    }
  }

  // --dir makes the folder when it is missing and refuses what cannot be
  // one; the user's data folder is created the same way.
  void preparedDataDirectory() {
    QTemporaryDir root;
    const QString nested = QDir(root.path()).filePath(QStringLiteral("a/b"));
    QString error;
    // a/b does not exist yet; preparing creates both levels and returns the path.
    StartOptions options = StartOptions::Parse({QStringLiteral("--dir"), nested});
    QCOMPARE(PrepareDataDirectory(options, &error), nested);
    QVERIFY(QFileInfo(nested).isDir());

    const QString file = QDir(root.path()).filePath(QStringLiteral("dosya"));
    QVERIFY(WriteFile(file, "x"));
    // A path that is a file and a path beneath a file are both refused with an empty result and an
    // error naming the native path.
    for (const QString &path : {file, file + QStringLiteral("/alt")}) {
      error.clear();
      options = StartOptions::Parse({QStringLiteral("--dir"), path});
      QVERIFY(PrepareDataDirectory(options, &error).isEmpty());
      QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    }

    // XDG_DATA_HOME redirects the user's data folder into the temporary root, giving xdg/quoril;
    // it is unset afterwards so later slots see the real environment.
    qputenv("XDG_DATA_HOME", QDir(root.path()).filePath(QStringLiteral("xdg")).toLocal8Bit());
    options = StartOptions::Parse({QStringLiteral("--user-data")});
    const QString user = QDir(root.path()).filePath(QStringLiteral("xdg/quoril"));
    QCOMPARE(PrepareDataDirectory(options, &error), user);
    QVERIFY(QFileInfo(user).isDir());
    qunsetenv("XDG_DATA_HOME");
  }

  // The program answers --help and --version, and refuses a bad option,
  // without a display.
  void commandLineWithoutDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::newRow("help") << QStringList({"--help"}) << 0 << "--user-data";
    QTest::newRow("version") << QStringList({"--version"}) << 0 << "quoril ";
    QTest::newRow("unknown") << QStringList({"--bogus"}) << 2 << "--bogus";
  }
  void commandLineWithoutDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    // Runs the built program with DISPLAY and WAYLAND_DISPLAY removed and xcb forced, so these
    // answers must come before any display is opened.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUORIL_PROGRAM_PATH), arguments);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    // A nonzero exit code writes to standard error, help and version to standard output.
    const QString text = QString::fromUtf8(exitCode ? process.readAllStandardError()
                                                    : process.readAllStandardOutput());
    QVERIFY2(text.contains(output), qPrintable(text));
  }

  // Qt's own texts are Turkish: a message box's standard button.
  void qtTextsInTurkish() {
    const QString catalogue =
        QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath("qtbase_tr.qm");
    // Without the catalogue the check is skipped rather than failed.
    if (!QFileInfo::exists(catalogue))
      QSKIP(qPrintable(QStringLiteral("Qt's Turkish translations are not installed (%1; Debian "
                                      "package qt6-translations-l10n)")
                           .arg(catalogue)));
    QVERIFY(InstallQtTranslations(*qApp));
    QMessageBox box(QMessageBox::Information, QStringLiteral("Quoril"), QStringLiteral("Bilgi"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    // & marks the mnemonic letter and is removed before comparing.
    QCOMPARE(box.button(QMessageBox::Ok)->text().remove(u'&'), QStringLiteral("Tamam"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("İptal"));
  }

  // Every row uses a 1200x800 screen; a window goes to the right of the anchor when it fits there.
  void placeBeside_data() {
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("placed");
    const QRect main(100, 50, 400, 300);
    QTest::newRow("right") << main << QSize(300, 200) << QRect(500, 50, 300, 200);
    // Anchor 600..1000 leaves 200 on the right, less than 300, so the window goes left at x 600 -
    // 300 = 300.
    QTest::newRow("left") << QRect(600, 50, 400, 300) << QSize(300, 200)
                          << QRect(300, 50, 300, 200);
    // Right has 700 and left 100, so width 800 is narrowed to the wider side's 700 at x 500.
    QTest::newRow("narrowed on the wider side")
        << QRect(100, 50, 400, 300) << QSize(800, 560) << QRect(500, 50, 700, 560);
    // Only 200 is free, so 640 wide overlaps the anchor and is held inside the screen at x 1200 -
    // 640 = 560.
    QTest::newRow("no room: overlaps inside the screen")
        << QRect(0, 0, 1000, 300) << QSize(640, 560) << QRect(560, 0, 640, 560);
    // 5000x5000 is cut to the 1000 left of the anchor's right edge and the screen's 800 height.
    QTest::newRow("never larger than the screen")
        << QRect(0, 0, 200, 200) << QSize(5000, 5000) << QRect(200, 0, 1000, 800);
    // Top 700 plus 200 passes 800, so the window moves up to y 600.
    QTest::newRow("kept above the bottom")
        << QRect(100, 700, 400, 100) << QSize(300, 200) << QRect(500, 600, 300, 200);
  }
  void placeBeside() {
    QFETCH(QRect, anchor);
    QFETCH(QSize, wanted);
    QFETCH(QRect, placed);
    const QRect available(0, 0, 1200, 800);
    QCOMPARE(PlaceBeside(anchor, wanted, available), placed);
  }

  // Esc and Ctrl+W close the help window; it opens within the screen.
  void helpWindowKeys() {
    TestDocument t;
    CMainFrame frame(t.Open());
    InstallCommandHandlers(frame, DialogRunner::Modal());
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    for (const QKeySequence &keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(QStringLiteral("Ctrl+W"))}) {
      // The frame hands back the same help window each time, so the second key is tried after the
      // first has closed it.
      CHelpWindow *help = frame.Help();
      help->ShowContents();
      QVERIFY(QTest::qWaitForWindowExposed(help));
      // The whole frame, title bar included, must be inside the screen's available area.
      QVERIFY(help->screen()->availableGeometry().contains(help->frameGeometry()));
      help->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(help));
      // Keys go to the browser inside the window, so closing must work while the browser holds
      // focus.
      QTest::keySequence(help->browser, keys);
      QVERIFY2(!help->isVisible(), qPrintable(keys.toString()));
    }
  }

  // Ctrl+Q is the exit command: it goes back to the panel from a report,
  // is refused while printing, and closes the panel.
  void ctrlQFollowsClosingRules() {
    TestDocument t;
    CMainFrame frame(t.Open());
    InstallCommandHandlers(frame, DialogRunner::Modal());
    QCOMPARE(frame.Action(Cmd::Exit)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    frame.show();
    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    // With a report shown and printing on, Ctrl+Q raises the expected prompt and the report stays.
    frame.SetReportShown(true);
    frame.SetPrinting(true);
    t.prompter.Expect(QStringLiteral("Use Close Button"));
    QTest::keyClick(&frame, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(t.prompter.AllAnswered());
    QVERIFY(frame.ReportShown());
    frame.SetPrinting(false);
    // The first Ctrl+Q only goes back to the panel; the next one closes the frame.
    QTest::keyClick(&frame, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(frame.isVisible());
    QVERIFY(!frame.ReportShown());
    QTest::keyClick(&frame, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!frame.isVisible());
  }

  // The report mode's size is the user's: kept when the panel shows, used
  // when a report shows again, and between runs with the window's
  // position; a position on no screen is not used.
  void windowMemory() {
    QTemporaryDir dir;
    // Settings go to a temporary ini file, so the user's own settings are untouched.
    QSettings settings(QDir(dir.path()).filePath(QStringLiteral("quoril.ini")),
                       QSettings::IniFormat);
    TestDocument t;
    {
      CMainFrame frame(t.Open());
      InstallCommandHandlers(frame, DialogRunner::Modal());
      frame.show();
      QVERIFY(QTest::qWaitForWindowExposed(&frame));
      const QSize panelSize = frame.size();
      frame.SetReportShown(true);
      // The report size is changed while a report shows; the panel's size comes back on leaving,
      // and 700x500 on showing a report again.
      frame.resize(700, 500);
      frame.SetReportShown(false);
      QCOMPARE(frame.size(), panelSize);
      frame.SetReportShown(true);
      QCOMPARE(frame.size(), QSize(700, 500));
      frame.SetReportShown(false);
      frame.move(30, 40);
      // Saved before the frame's scope ends, while the frame still exists.
      CWindowMemory(settings).Save(frame);
    }
    CMainFrame again(*t.doc);
    InstallCommandHandlers(again, DialogRunner::Modal());
    CWindowMemory(settings).Restore(again);
    QCOMPARE(again.pos(), QPoint(30, 40));
    QCOMPARE(again.ReportSize(), QSize(700, 500));

    // A position on no screen is stored; Restore leaves the new frame where it was.
    settings.setValue(QStringLiteral("MainWindow/position"), QPoint(-9000, -9000));
    CMainFrame lost(*t.doc);
    InstallCommandHandlers(lost, DialogRunner::Modal());
    const QPoint before = lost.pos();
    CWindowMemory(settings).Restore(lost);
    QCOMPARE(lost.pos(), before);
  }
};

QUORIL_TEST_MAIN(DesktopTest)
#include "test_desktop.moc"
