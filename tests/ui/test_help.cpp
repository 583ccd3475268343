#include "TestDocument.h"
#include "TestMain.h"
#include "app/CommandHandlers.h"
#include "app/CommandIds.h"
#include "app/ConsoleCommands.h"
#include "app/FirstStartPage.h"
#include "app/HelpPages.h"
#include "app/HelpWindow.h"
#include "app/MainFrame.h"
#include "app/MainPanel.h"
#include "console/ConsoleDlg.h"
#include "console/ConsolePages.h"
#include "console/PlanningWeek.h"
#include "console/SchedulePage.h"
#include "editors/OptionsDlg.h"

#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QWhatsThis>
#include <QWindow>

namespace {

DialogRunner NoDialogs() {
  DialogRunner runner;
  runner.run = [](QDialog &) { return int(QDialog::Rejected); };
  runner.chooseFile = [](QWidget *, const FileChoice &) { return QString(); };
  runner.chooseFolder = runner.chooseFile;
  runner.chooseSaveFile = runner.chooseFile;
  return runner;
}

// Every class of the sources that is a window of its own or a console page:
// derived, directly or through another of ours, from a dialog, a main
// window or the console's page class. The import dialogs' common base is
// never shown on its own.
QSet<QString> WindowClassesInSources() {
  static const QRegularExpression declaration(
      QStringLiteral("class\\s+(\\w+)\\s*(?:final\\s*)?:\\s*public\\s+(\\w+)"));
  QHash<QString, QString> baseOf;
  QDirIterator it(QStringLiteral(QUORIL_SOURCE_DIR "/src"), {QStringLiteral("*.h")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    if (!file.open(QIODevice::ReadOnly))
      continue;
    const QString text = QString::fromUtf8(file.readAll());
    for (const QRegularExpressionMatch &m : declaration.globalMatch(text))
      baseOf.insert(m.captured(1), m.captured(2));
  }
  QSet<QString> windows{QStringLiteral("QDialog"), QStringLiteral("QWizard"),
                        QStringLiteral("QMainWindow"), QStringLiteral("CSchedulePage"),
                        QStringLiteral("CPlanImportDlg")};
  const QSet<QString> roots = windows;
  for (bool grew = true; grew;) {
    grew = false;
    for (auto c = baseOf.cbegin(); c != baseOf.cend(); ++c)
      if (windows.contains(c.value()) && !windows.contains(c.key())) {
        windows.insert(c.key());
        grew = true;
      }
  }
  return windows - roots;
}

QString PageFile(const QString &page) { return page.section(u'#', 0, 0); }

// The page's HTML holds the anchor, or the page has no anchor.
bool AnchorExists(const QString &page, const CCommandTable &commands) {
  const QString anchor = page.section(u'#', 1);
  const QString html = HelpPageHtml(PageFile(page), commands);
  return !html.isEmpty() &&
         (anchor.isEmpty() || html.contains(QStringLiteral("name=\"%1\"").arg(anchor)));
}

} // namespace

class HelpTest : public QObject {
  Q_OBJECT
private slots:
  // Every dialog and console page of the sources has its entry, and every
  // page (and anchor) the table names is there.
  void everyWindowHasItsPage() {
    QSet<QString> inTable;
    for (const WindowHelp &entry : WindowHelpTable())
      inTable.insert(QString::fromLatin1(entry.className));
    const QSet<QString> windows = WindowClassesInSources();
    QVERIFY2(windows.contains(QStringLiteral("CConsoleDlg")), "the sources were not found");
    for (const QString &window : windows)
      QVERIFY2(inTable.contains(window), qPrintable(window + QStringLiteral(" has no help page")));
    CCommandTable commands;
    for (const WindowHelp &entry : WindowHelpTable())
      QVERIFY2(AnchorExists(QString::fromLatin1(entry.page), commands), entry.page);
  }

  // Pictures and links of every page lead somewhere.
  void picturesAndLinksExist() {
    CCommandTable commands;
    static const QRegularExpression image(QStringLiteral("<img\\s+src=\"([^\"]+)\""));
    static const QRegularExpression link(QStringLiteral("href=\"([^\"#:]*\\.html)(#[^\"]*)?\""));
    int pictures = 0;
    const QStringList files = HelpPageFiles();
    for (const QString &file : files) {
      const QString html = HelpPageHtml(file, commands);
      QVERIFY2(!HelpPageTitle(html).isEmpty(), qPrintable(file));
      for (const QRegularExpressionMatch &m : image.globalMatch(html)) {
        ++pictures;
        QVERIFY2(QFile::exists(QStringLiteral(":/help/") + m.captured(1)),
                 qPrintable(file + QStringLiteral(": ") + m.captured(1)));
      }
      for (const QRegularExpressionMatch &m : link.globalMatch(html))
        QVERIFY2(AnchorExists(m.captured(1) + m.captured(2), commands),
                 qPrintable(file + QStringLiteral(": ") + m.captured(1) + m.captured(2)));
    }
    QVERIFY(pictures > 0);
    // Each task page of the contents shows its window.
    for (const char *page :
         {"first-steps.html", "console.html", "incoming.html", "outgoing.html", "duties.html",
          "events.html", "printing.html", "backup.html", "options.html"})
      QVERIFY2(HelpPageHtml(QString::fromLatin1(page), commands).contains(QStringLiteral("<img")),
               page);
  }

  // F1 on a console page opens the page that explains it, whichever part
  // of the console has the key.
  void f1InTheConsole_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("text");
    using namespace ConsolePages;
    QTest::newRow("summary") << int(Summary) << QStringLiteral("console.html")
                             << QStringLiteral("konsol");
    QTest::newRow("local talks") << int(LocalTalks) << QStringLiteral("incoming.html")
                                 << QStringLiteral("İstendi");
    QTest::newRow("chairmen") << int(Chairmen) << QStringLiteral("duties.html")
                              << QStringLiteral("Otomatik-Seçim");
    QTest::newRow("outgoing") << int(Outgoing) << QStringLiteral("outgoing.html")
                              << QStringLiteral("Takas Listesi");
    QTest::newRow("events") << int(Events) << QStringLiteral("events.html")
                            << QStringLiteral("ÇG Ziyareti");
  }
  void f1InTheConsole() {
    QFETCH(int, page);
    QFETCH(QString, expected);
    QFETCH(QString, text);
    TestDocument t;
    CQrDoc &doc = t.Open();
    CMainFrame frame(doc);
    InstallCommandHandlers(frame, DialogRunner::Modal());
    CPlanningWeek planning(doc.TodayWeek());
    CConsoleDlg sheet(doc, NoDialogs(), &frame);
    AddConsolePages(sheet, doc, planning, NoDialogs());
    const int index = ConsolePages::Index(ConsolePages::Page(page), doc.settings);
    sheet.SetActivePage(index);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    // With the key on the tab row, and then inside the page.
    QWidget *pageWidget = sheet.Page(index);
    for (QWidget *target : {static_cast<QWidget *>(sheet.tabs->tabBar()), pageWidget}) {
      CHelpWindow *help = frame.Help();
      help->hide();
      help->browser->clear();
      QWidget *focus = target;
      if (target == pageWidget && target->focusProxy())
        focus = target->focusProxy();
      QTest::keyClick(focus, Qt::Key_F1);
      QVERIFY(help->isVisible());
      QCOMPARE(help->browser->source().fileName(), expected);
      QVERIFY2(help->browser->toPlainText().contains(text), qPrintable(text));
    }
    // The summary speaks of the console by name.
    if (page == ConsolePages::Summary)
      QVERIFY(frame.Help()->browser->toPlainText().contains(QStringLiteral("Konsol")));
  }

  // F1 in the main window: the welcome, the panel or the shown report.
  void f1InTheMainWindow() {
    TestDocument t;
    CMainFrame frame(t.Open());
    InstallCommandHandlers(frame, DialogRunner::Modal());
    QVERIFY(frame.ShowFirstStart(NoDialogs(), [](const QString &) { return false; }));
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QTest::keyClick(frame.FirstStart()->nameEdit, Qt::Key_F1);
    QCOMPARE(frame.Help()->browser->source().fileName(), QStringLiteral("first-steps.html"));
    QTest::mouseClick(frame.FirstStart()->skipButton, Qt::LeftButton);
    QTest::keyClick(frame.Panel()->Button(109), Qt::Key_F1);
    QCOMPARE(frame.Help()->browser->source().fileName(), QStringLiteral("panel.html"));
    frame.SetReportShown(true);
    frame.Action(Cmd::Help)->trigger();
    QCOMPARE(frame.Help()->browser->source().fileName(), QStringLiteral("printing.html"));
    frame.SetReportShown(false);
    // Shift+F1 stays the what's-this mode of single controls.
    frame.Help()->hide();
    QTest::keyClick(frame.Panel()->Button(109), Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(!frame.Help()->isVisible());
    QWhatsThis::leaveWhatsThisMode();
  }

  // While a modal dialog is open, F1 opens its page; the help window takes
  // the dialog as its transient parent, so the dialog does not block it.
  void f1InAModalDialog() {
    TestDocument t;
    CMainFrame frame(t.Open());
    InstallCommandHandlers(frame, DialogRunner::Modal());
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    COptionsDlg options(*t.doc, NoDialogs(), &frame);
    options.setWindowModality(Qt::ApplicationModal);
    options.show();
    QVERIFY(QTest::qWaitForWindowExposed(&options));
    QTest::keyClick(options.focusWidget() ? options.focusWidget() : &options, Qt::Key_F1);
    CHelpWindow *help = frame.Help();
    QVERIFY(help->isVisible());
    QCOMPARE(help->browser->source().fileName(), QStringLiteral("options.html"));
    QVERIFY(options.isVisible());
    QVERIFY(help->windowHandle());
    QCOMPARE(help->windowHandle()->transientParent(), options.windowHandle());
    // F1 back in the main window gives the help back to it.
    options.hide();
    frame.Action(Cmd::Help)->trigger();
    QCOMPARE(help->windowHandle()->transientParent(), frame.windowHandle());
  }

  // The search finds the pages holding every word, Turkish letters folded.
  void search_data() {
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("first"); // empty: nothing found
    QTest::addColumn<QString>("absent");
    QTest::newRow("two words") << QStringLiteral("renk onaylanmadı")
                               << QStringLiteral("console.html") << QStringLiteral("backup.html");
    QTest::newRow("dotted capital")
        << QStringLiteral("İSTENDİ") << QString() << QStringLiteral("backup.html");
    QTest::newRow("dotless") << QStringLiteral("HARİTA DOSYALARINI")
                             << QStringLiteral("backup.html") << QStringLiteral("options.html");
    QTest::newRow("nothing") << QStringLiteral("zzqx") << QString() << QString();
  }
  void search() {
    QFETCH(QString, words);
    QFETCH(QString, first);
    QFETCH(QString, absent);
    CCommandTable commands;
    const std::vector<HelpHit> hits = SearchHelp(words, commands);
    QSet<QString> pages;
    for (const HelpHit &hit : hits)
      pages.insert(hit.page);
    if (words == u"zzqx") {
      QVERIFY(hits.empty());
    } else {
      QVERIFY(!hits.empty());
      if (!first.isEmpty())
        QVERIFY2(pages.contains(first), qPrintable(first));
      QVERIFY(!pages.contains(absent));
    }
    if (words == u"İSTENDİ")
      QVERIFY(pages.contains(QStringLiteral("incoming.html")));

    // The window lists the pages and shows the first.
    CHelpWindow window(commands);
    window.searchEdit->setText(words);
    QTest::keyClick(window.searchEdit, Qt::Key_Return);
    QVERIFY(window.searchResults->isVisibleTo(&window));
    if (hits.empty()) {
      QCOMPARE(window.searchResults->count(), 1);
      QCOMPARE(window.searchResults->item(0)->text(), QStringLiteral("Bulunamadı"));
    } else {
      QCOMPARE(window.searchResults->count(), int(hits.size()));
      QCOMPARE(window.browser->source().fileName(), hits.front().page);
      QVERIFY(window.browser->textCursor().hasSelection());
    }
    window.searchEdit->clear();
    QVERIFY(!window.searchResults->isVisibleTo(&window));
  }
};

QUORIL_TEST_MAIN(HelpTest)
#include "test_help.moc"
