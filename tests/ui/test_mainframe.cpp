/*
 * Tests the main frame's commands as menu actions, panel buttons and pop-up items. It checks the
 * enabling rules fed by a CommandState and the hints a held-back command shows. It also covers
 * console pages picked by settings, report mode and closing, menu contents and shortcuts, panel
 * layout at two font sizes, the About box and the help pages. Most tests open a TestDocument,
 * build a CMainFrame on it and install the real handlers. They then swap in counting handlers, so
 * running a command only bumps a counter and opens no dialog. SetStateSource hands the frame a
 * fixed state instead of the document's counts.
 */
#include "SpeakerFiles.h"
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "app/AboutDlg.h"
#include "app/CommandHandlers.h"
#include "app/CommandIds.h"
#include "app/ConsoleCommands.h"
#include "app/HelpPages.h"
#include "app/HelpWindow.h"
#include "app/MainFrame.h"
#include "app/MainPanel.h"
#include "app/StartOptions.h"
#include "store/RecordText.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWhatsThis>

namespace {

// Every command gets a handler that counts its runs.
struct Counted {
  // Runs per command id; a command never run has no entry, so value() gives 0.
  QHash<int, int> runs;
  void Connect(CMainFrame &frame) {
    // Gives a counter only to commands still without a handler, which would otherwise stay
    // disabled; Count is called on its own to replace a real one.
    for (const Command &c : frame.Commands().All())
      if (!c.handler)
        Count(frame, c.id);
  }
  // Also in place of a real handler, which may open a dialog.
  void Count(CMainFrame &frame, int id) {
    // With the handler replaced, a run that the rules let through shows as one more count, and
    // nothing else happens.
    frame.SetHandler(id, [this, id] { ++runs[id]; });
  }
};

// Builds the state the rules read. It holds the counts of congregations, brothers and our
// brothers, plus our congregation's key; the tests use the default 0 for none chosen.
CommandState Counts(std::size_t congregations, std::size_t speakers, std::size_t local,
                    int ourKey = 0) {
  CommandState state;
  state.congregationCount = congregations;
  state.speakerCount = speakers;
  state.localSpeakerCount = local;
  state.ourCongregationKey = ourKey;
  return state;
}

QStringList MenuTexts(const QMenu *menu) {
  QStringList out;
  // Separators become "|", so a menu's whole layout compares as one string list.
  for (const QAction *action : menu->actions())
    out << (action->isSeparator() ? QStringLiteral("|") : action->text());
  return out;
}

} // namespace

// Lets CommandState be used as a QTest data column.
Q_DECLARE_METATYPE(CommandState)

class MainFrameTest : public QObject {
  Q_OBJECT
private slots:
  void titleDateAndStatusPanes() {
    TestDocument t;
    CMainFrame frame(t.Open(QDate(2024, 6, 12)));
    InstallCommandHandlers(frame, DialogRunner::Modal());
    QCOMPARE(frame.windowTitle(), QStringLiteral("Umumi Konuşma Programlama Sistemi - Quoril"));
    QCOMPARE(frame.StatusText(1), QStringLiteral("Haz 12, 2024"));
    const auto *directory = frame.findChild<QLabel *>(QStringLiteral("directoryPane"));
    QVERIFY(directory->text().endsWith(QDir::toNativeSeparators(t.dir.path())));
    frame.ShowStatusText(0, QStringLiteral("Hazır"));
    QCOMPARE(frame.StatusText(0), QStringLiteral("Hazır"));
    QVERIFY(!frame.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  }

  // The rules that read counts and our congregation's key, in the menu and
  // on the panel; a button may follow another rule than its menu item.
  void enablingByData_data() {
    // Each row gives a state, a command, the panel control that also runs it, and whether the menu
    // item and that control should be enabled.
    QTest::addColumn<CommandState>("state");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("button"); // 0: menu item only; -n: item of pop-up n
    QTest::addColumn<bool>("menuEnabled");
    QTest::addColumn<bool>("buttonEnabled");
    // Our own congregation can be chosen as soon as there is one.
    QTest::newRow("no congregation")
        << Counts(0, 0, 0) << int(Cmd::OurCongregation) << 121 << false << false;
    QTest::newRow("one congregation")
        << Counts(1, 5, 2) << int(Cmd::OurCongregation) << 121 << true << true;
    QTest::newRow("another congregation")
        << Counts(2, 5, 2) << int(Cmd::OurCongregation) << 121 << true << true;
    // The package needs at least two congregations and two brothers. One brother or one
    // congregation keeps it off, while two and two with no local brothers turns it on.
    QTest::newRow("package, one brother")
        << Counts(5, 1, 1) << int(Cmd::CreatePackage) << 0 << false << false;
    QTest::newRow("package, one congregation")
        << Counts(1, 5, 1) << int(Cmd::CreatePackage) << 0 << false << false;
    QTest::newRow("package, two and two")
        << Counts(2, 2, 0) << int(Cmd::CreatePackage) << 0 << true << false;
    // The button and menu differ here. With no local brothers, Chairmen is off in the menu yet on
    // at button 125; for the history, the menu is on while button 116 waits for our congregation.
    QTest::newRow("chairmen without local brothers")
        << Counts(2, 2, 0) << int(Cmd::Chairmen) << 125 << false << true;
    QTest::newRow("chairmen with local brothers")
        << Counts(2, 2, 1) << int(Cmd::Chairmen) << 125 << true << true;
    QTest::newRow("history without our congregation")
        << Counts(2, 2, 1) << int(Cmd::EditHistory) << 116 << true << false;
    QTest::newRow("history with our congregation")
        << Counts(2, 2, 1, 4) << int(Cmd::EditHistory) << 116 << true << true;
    QTest::newRow("letter without our congregation")
        << Counts(2, 2, 1) << int(Cmd::IncomingLetter) << -128 << false << false;
    QTest::newRow("letter with our congregation")
        << Counts(2, 2, 1, 4) << int(Cmd::IncomingLetter) << -128 << true << true;
  }
  void enablingByData() {
    QFETCH(CommandState, state);
    QFETCH(int, command);
    QFETCH(int, button);
    QFETCH(bool, menuEnabled);
    QFETCH(bool, buttonEnabled);
    TestDocument t;
    CMainFrame frame(t.Open());
    InstallCommandHandlers(frame, DialogRunner::Modal());
    Counted counted;
    counted.Connect(frame);
    // Replaces even a real handler for the command under test, so each run is counted and no
    // dialog opens.
    counted.Count(frame, command);
    // From here the rules read this fixed state, not the document.
    frame.SetStateSource([state] { return state; });
    QCOMPARE(frame.Action(command)->isEnabled(), menuEnabled);
    if (button > 0)
      QCOMPARE(frame.Panel()->Button(button)->isEnabled(), buttonEnabled);
    // A negative value names a pop-up by its negation; the items of that pop-up carry their
    // command id in data().
    if (button < 0) {
      const QList<QAction *> items = frame.Panel()->Popup(-button)->actions();
      const auto item = std::find_if(items.begin(), items.end(), [command](QAction *a) {
        return a->data().toInt() == command;
      });
      QVERIFY(item != items.end());
      QCOMPARE((*item)->isEnabled(), buttonEnabled);
      // The pop-up sends its command to the frame.
      (*item)->trigger();
    }
    // A disabled command does not run, whatever asks for it.
    frame.Action(command)->trigger();
    // When enabled, the action's trigger gives one run, and a pop-up item adds a second. A pop-up
    // row therefore expects 2 runs, a plain row 1, and a disabled command 0.
    QCOMPARE(counted.runs.value(command), (menuEnabled ? 1 : 0) * (button < 0 ? 2 : 1));
  }

  // A command held back by its rule says what has to come first, in the
  // status bar and its tool tip, on the menu item and the panel button
  // alike; once allowed, the item speaks of itself again.
  void disabledCommandsSayWhatIsMissing_data() {
    // Each row gives the hint expected on the menu item and on the panel control; an empty hint
    // means that control shows its usual texts.
    QTest::addColumn<CommandState>("state");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("button"); // 0: menu item only; -n: item of pop-up n
    QTest::addColumn<QString>("menuMissing");
    QTest::addColumn<QString>("buttonMissing");
    const QString noCongregation = QStringLiteral("Önce bir cemaat ekleyin");
    const QString notChosen = QStringLiteral("Önce cemaatimizi seçin");
    QTest::newRow("our congregation, no congregation")
        << Counts(0, 0, 0) << int(Cmd::OurCongregation) << 121 << noCongregation << noCongregation;
    // The menu item runs without our congregation (and does nothing); the
    // button waits for it.
    QTest::newRow("history, ours not chosen")
        << Counts(2, 2, 0) << int(Cmd::EditHistory) << 116 << QString() << notChosen;
    QTest::newRow("letter, ours not chosen")
        << Counts(2, 2, 0) << int(Cmd::IncomingLetter) << -128 << notChosen << notChosen;
    QTest::newRow("letter, no congregation")
        << Counts(0, 0, 0) << int(Cmd::IncomingLetter) << -128 << noCongregation << noCongregation;
    QTest::newRow("chairmen, ours not chosen")
        << Counts(2, 2, 0) << int(Cmd::Chairmen) << 0 << notChosen << QString();
    // With our congregation chosen (key 3) but no local brothers, the hint moves on to the next
    // missing step.
    QTest::newRow("chairmen, ours without brothers")
        << Counts(2, 2, 0, 3) << int(Cmd::Chairmen) << 0
        << QStringLiteral("Önce cemaatimize birader ekleyin") << QString();
    // One congregation is enough for OurCongregation, so neither side shows a hint.
    QTest::newRow("allowed") << Counts(1, 0, 0, 1) << int(Cmd::OurCongregation) << 121 << QString()
                             << QString();
  }
  void disabledCommandsSayWhatIsMissing() {
    QFETCH(CommandState, state);
    QFETCH(int, command);
    QFETCH(int, button);
    QFETCH(QString, menuMissing);
    QFETCH(QString, buttonMissing);
    TestDocument t;
    CMainFrame frame(t.Open());
    InstallCommandHandlers(frame, DialogRunner::Modal());
    Counted counted;
    counted.Connect(frame);
    counted.Count(frame, command);
    frame.SetStateSource([state] { return state; });
    QAction *action = frame.Action(command);
    // The command's text with its menu markers stripped; a hint follows it after a colon in the
    // menu item's tool tip.
    const QString name = CCommandTable::PlainText(frame.Commands().Find(command)->text);
    // With no hint, the status tip is the command's what's-this text and the tool tip its plain
    // name.
    if (menuMissing.isEmpty()) {
      QCOMPARE(action->statusTip(), frame.Commands().Find(command)->whatsThis);
      QCOMPARE(action->toolTip(), name);
    } else {
      QCOMPARE(action->statusTip(), menuMissing);
      QCOMPARE(action->toolTip(), QStringLiteral("%1: %2").arg(name, menuMissing));
    }
    if (button > 0) {
      QCOMPARE(frame.Panel()->Button(button)->toolTip(), buttonMissing);
      QCOMPARE(frame.Panel()->Button(button)->statusTip(), buttonMissing);
    }
    if (button < 0)
      for (const QAction *item : frame.Panel()->Popup(-button)->actions())
        if (item->data().toInt() == command) {
          QCOMPARE(item->statusTip(), buttonMissing);
          // A pop-up item without a hint keeps its own text as its tool tip.
          QCOMPARE(item->toolTip(), buttonMissing.isEmpty() ? item->text() : buttonMissing);
        }
  }

  // The rules read the document's tables: the congregations, the brothers,
  // and the list of our congregation's brothers that choosing it rebuilds.
  void rulesReadTheDocument() {
    TestDocument t;
    // Two brothers are on file before the document opens; after congregation 1 is chosen as ours,
    // the local count must come out as 1.
    WriteFile(t.Path("speakers.dat"),
              SpeakerFile({Brother(1, QStringLiteral("Ali"), QStringLiteral("Kaya"), 1),
                           Brother(2, QStringLiteral("Veli"), QStringLiteral("Demir"), 2)}));
    CMainFrame frame(t.Open());
    InstallCommandHandlers(frame, DialogRunner::Modal());
    Counted counted;
    counted.Connect(frame);
    // Adds through the document's table, then asks the frame to evaluate its rules again, since
    // nothing else does so here.
    const auto addCongregation = [&t, &frame](const QString &name) {
      CongregationRecord rec{};
      RecordText::Write(rec.name, name);
      QVERIFY(t.doc->Congregations().AddCongregation(rec) != 0);
      frame.UpdateCommandStates();
    };
    // No congregation yet, so both the menu item and button 121 start off.
    QVERIFY(!frame.Action(Cmd::OurCongregation)->isEnabled());
    QVERIFY(!frame.Panel()->Button(121)->isEnabled());
    addCongregation(QStringLiteral("Merkez"));
    QVERIFY(frame.Action(Cmd::OurCongregation)->isEnabled());
    QVERIFY(frame.Panel()->Button(121)->isEnabled());
    QVERIFY(!frame.Action(Cmd::CreatePackage)->isEnabled());
    addCongregation(QStringLiteral("Çamlık"));
    QVERIFY(frame.Action(Cmd::OurCongregation)->isEnabled());
    QVERIFY(frame.Panel()->Button(121)->isEnabled());
    QVERIFY(frame.Action(Cmd::CreatePackage)->isEnabled());

    QVERIFY(!frame.Action(Cmd::Chairmen)->isEnabled());
    QVERIFY(!frame.Action(Cmd::IncomingLetter)->isEnabled());
    // Choosing key 1 as ours rebuilds the list of local brothers, which the frame's State() then
    // reports as one.
    QVERIFY(t.doc->WriteOurCongregation(1));
    frame.UpdateCommandStates();
    QCOMPARE(frame.State().localSpeakerCount, 1u);
    QVERIFY(frame.Action(Cmd::Chairmen)->isEnabled());
    QVERIFY(frame.Action(Cmd::IncomingLetter)->isEnabled());
  }

  // A feature not built yet: its command is listed but cannot be chosen.
  void commandWithoutHandlerIsDisabled() {
    TestDocument t;
    CMainFrame frame(t.Open());
    InstallCommandHandlers(frame, DialogRunner::Modal());
    // An empty handler is what makes a command count as not built.
    frame.SetHandler(Cmd::SpeakerTalks, {});
    QVERIFY(!frame.Action(Cmd::SpeakerTalks)->isEnabled());
    QVERIFY(!frame.Panel()->Button(130)->isEnabled());
    QVERIFY(!frame.RunCommand(Cmd::SpeakerTalks));
    int runs = 0;
    // Setting a handler enables the command without a separate update, and the panel button 130
    // then runs it once.
    frame.SetHandler(Cmd::SpeakerTalks, [&runs] { ++runs; });
    QVERIFY(frame.Action(Cmd::SpeakerTalks)->isEnabled());
    QTest::mouseClick(frame.Panel()->Button(130), Qt::LeftButton);
    QCOMPARE(runs, 1);
  }

  // The brothers', congregations' and availability commands have their
  // editors.
  void editorCommandsAreEnabled() {
    TestDocument t;
    CMainFrame frame(t.Open());
    InstallCommandHandlers(frame, DialogRunner::Modal());
    // These are enabled by InstallCommandHandlers alone, without counting handlers in their place.
    for (int command : {Cmd::Brothers, Cmd::Congregations, Cmd::Availability})
      QVERIFY(frame.Action(command)->isEnabled());
    QVERIFY(frame.Panel()->Button(109)->isEnabled());
    QVERIFY(frame.Panel()->Button(114)->isEnabled());
  }

  // The options come from the settings file; the hospitality and readers
  // tabs move the tabs after them.
  void consolePagesFollowOptions_data() {
    // Each row gives the lines under [Cemaat], a panel button, and the console page it opens. The
    // hospitality and readers pages sit before the outgoing page. With readers alone, readers is 3
    // and outgoing 4. With both, hospitality is 3, readers 4 and outgoing 5. With neither,
    // chairmen is 2 and outgoing 3.
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("page"); // -1: the button is disabled
    const QByteArray readers = "Okuyucuları Dahil Et=1\n";
    const QByteArray hosts = "Kalacak Yer=1\n";
    QTest::newRow("readers only, readers") << readers << 127 << 3;
    QTest::newRow("readers only, outgoing") << readers << 124 << 4;
    QTest::newRow("readers only, hospitality") << readers << 126 << -1;
    QTest::newRow("both, readers") << readers + hosts << 127 << 4;
    QTest::newRow("both, outgoing") << readers + hosts << 124 << 5;
    QTest::newRow("both, hospitality") << readers + hosts << 126 << 3;
    QTest::newRow("neither, outgoing") << QByteArray() << 124 << 3;
    QTest::newRow("neither, readers") << QByteArray() << 127 << -1;
    QTest::newRow("neither, chairmen") << QByteArray() << 125 << 2;
  }
  void consolePagesFollowOptions() {
    QFETCH(QByteArray, options);
    QFETCH(int, button);
    QFETCH(int, page);
    TestDocument t;
    // Written before Open, so the document reads these settings along with its other files.
    WriteFile(t.Path("quoril.INI"), "[Cemaat]\n" + options);
    CMainFrame frame(t.Open());
    InstallCommandHandlers(frame, DialogRunner::Modal());
    QList<int> opened;
    // Replaces the console with a recorder of the start page asked for.
    SetConsoleOpener(frame, [&opened](int startPage) { opened << startPage; });
    QPushButton *pushButton = frame.Panel()->Button(button);
    QCOMPARE(pushButton->isEnabled(), page >= 0);
    QTest::mouseClick(pushButton, Qt::LeftButton);
    // A disabled button ignores the click, so nothing is recorded.
    QCOMPARE(opened, page >= 0 ? QList<int>{page} : QList<int>{});
  }

  // Showing a menu or the panel evaluates the rules again.
  void statesRefreshWhenShown() {
    TestDocument t;
    CMainFrame frame(t.Open());
    InstallCommandHandlers(frame, DialogRunner::Modal());
    Counted counted;
    counted.Connect(frame);
    // Captured by reference, so a later change reaches the frame only when it evaluates its rules
    // again.
    CommandState state = Counts(0, 1, 1);
    frame.SetStateSource([&state] { return state; });
    QVERIFY(!frame.Action(Cmd::OurCongregation)->isEnabled());
    state.congregationCount = 3;
    QMenu *editMenu = nullptr;
    // Finds the top-level menu that holds the OurCongregation action.
    for (QAction *top : frame.menuBar()->actions())
      if (top->menu() && top->menu()->actions().contains(frame.Action(Cmd::OurCongregation)))
        editMenu = top->menu();
    QVERIFY(editMenu);
    // Changing the state alone does not enable the action.
    QVERIFY(!frame.Action(Cmd::OurCongregation)->isEnabled());
    // Emitting aboutToShow, as opening the menu would, makes the frame evaluate again.
    emit editMenu->aboutToShow();
    QVERIFY(frame.Action(Cmd::OurCongregation)->isEnabled());

    state.congregationCount = 0;
    // Hiding and showing the panel evaluates again, this time with no congregations.
    frame.show();
    frame.Panel()->hide();
    frame.Panel()->show();
    QVERIFY(!frame.Panel()->Button(121)->isEnabled());
  }

  void reportModeAndClosing() {
    TestDocument t;
    CMainFrame frame(t.Open());
    InstallCommandHandlers(frame, DialogRunner::Modal());
    Counted counted;
    counted.Connect(frame);
    frame.show();
    // In panel mode, the report commands are off and Restore is on; report mode flips both and
    // allows maximising.
    QVERIFY(!frame.Action(Cmd::BackToPanel)->isEnabled());
    QVERIFY(!frame.Action(Cmd::Print)->isEnabled());
    QVERIFY(frame.Action(Cmd::Restore)->isEnabled());

    frame.SetReportShown(true);
    QVERIFY(frame.Action(Cmd::BackToPanel)->isEnabled());
    QVERIFY(frame.Action(Cmd::PrintPreview)->isEnabled());
    QVERIFY(!frame.Action(Cmd::Restore)->isEnabled());
    QVERIFY(frame.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    // Closing while a print job runs is refused.
    frame.SetPrinting(true);
    // While printing, a close attempt shows this prompt and leaves the report up.
    t.prompter.Expect(QStringLiteral("Use Close Button"));
    QVERIFY(!frame.close());
    QVERIFY(frame.ReportShown());
    frame.SetPrinting(false);

    // Closing with a report shown only goes back to the panel.
    QVERIFY(!frame.close());
    // The refused close only leaves report mode: the window stays visible, the report commands go
    // off and maximising is disallowed again.
    QVERIFY(frame.isVisible());
    QVERIFY(!frame.ReportShown());
    QVERIFY(!frame.Action(Cmd::BackToPanel)->isEnabled());
    QVERIFY(!frame.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // From the panel, close succeeds; AllAnswered confirms the printing prompt was shown.
    QVERIFY(frame.close());
    QVERIFY(t.prompter.AllAnswered());
  }

  void exitButtonCloses() {
    TestDocument t;
    CMainFrame frame(t.Open());
    InstallCommandHandlers(frame, DialogRunner::Modal());
    frame.show();
    // The panel's exit button closes the frame.
    QTest::mouseClick(frame.Panel()->Button(110), Qt::LeftButton);
    QVERIFY(!frame.isVisible());
  }

  // Ctrl+N reads every file again, the settings included.
  void reloadReadsChangedFiles() {
    TestDocument t;
    CMainFrame frame(t.Open());
    InstallCommandHandlers(frame, DialogRunner::Modal());
    // Hospitality starts disabled. The setting is written afterwards, and NewDocument (Ctrl+N)
    // must re-read it and enable both the command and its button.
    QVERIFY(!frame.Panel()->Button(126)->isEnabled());
    WriteFile(t.Path("quoril.INI"), "[Cemaat]\nKalacak Yer=1\n");
    QCOMPARE(frame.Action(Cmd::NewDocument)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    frame.Action(Cmd::NewDocument)->trigger();
    QVERIFY(t.doc->settings.scheduleHosts);
    QVERIFY(frame.Action(Cmd::Hospitality)->isEnabled());
    QVERIFY(frame.Panel()->Button(126)->isEnabled());
  }

  // Each command stands once in the menus, except those reached by keys
  // alone; the framework's open, save and clipboard commands are not there.
  void menusHoldEveryCommandOnce() {
    TestDocument t;
    CMainFrame frame(t.Open());
    InstallCommandHandlers(frame, DialogRunner::Modal());
    QHash<QAction *, int> seen;
    // Recurses into sub-menus and counts each non-separator action, so an action placed twice
    // shows 2.
    std::function<void(const QList<QAction *> &)> walk = [&](const QList<QAction *> &items) {
      for (QAction *action : items) {
        if (action->menu())
          walk(action->menu()->actions());
        else if (!action->isSeparator())
          ++seen[action];
      }
    };
    walk(frame.menuBar()->actions());
    for (const Command &c : frame.Commands().All()) {
      // NewDocument and Help are reached only through their keys and must not appear in any menu.
      const bool keysOnly = c.id == Cmd::NewDocument || c.id == Cmd::Help;
      QCOMPARE(seen.value(frame.Action(c.id)), keysOnly ? 0 : 1);
    }
    QStringList titles;
    for (const QAction *top : frame.menuBar()->actions())
      titles << top->text();
    QCOMPARE(titles, QStringList({"&Dosya", "Düz&enle", "&Program", "&Görüntüle", "Fo&ntlar",
                                  "&Seçenekler", "&Yardım"}));
    QCOMPARE(MenuTexts(frame.menuBar()->actions().first()->menu()),
             QStringList({"&Yazdır...", "Ö&nizleme", "&PDF Olarak Kaydet...", "Ya&zıcı Ayarları...",
                          "|", "Gönd&eri Paketi Oluştur", "Cemaat Paketi A&l",
                          "&Konuşmacı Listesi Gönder (PDF)…", "Kon&uşmacı Listesi Al (PDF)…",
                          "&Tablo Dosyaları (CSV)", "|", "Ye&dekle ve Geri Yükle", "|",
                          "&Ana Pencereye Dön", "|", "Ç&ıkış"}));
    // None of these framework keys may be bound to any of the frame's actions.
    for (const char *key : {"Ctrl+O", "Ctrl+S", "Ctrl+C", "Ctrl+V", "Ctrl+X", "Ctrl+Z", "F6"})
      for (const QAction *action : frame.actions())
        QVERIFY2(action->shortcut() != QKeySequence(QString::fromLatin1(key)), key);
  }

  // The panel's natural size holds every button whole and apart, at the
  // normal font and at one and a half times its size.
  void panelNaturalSize_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("100%") << 1.0;
    QTest::newRow("150%") << 1.5;
  }
  void panelNaturalSize() {
    QFETCH(double, scale);
    // The application font is scaled before the frame is built, so the panel lays out at that
    // size; it is restored at the end for the next row.
    const QFont original = QApplication::font();
    QFont font = original;
    font.setPointSizeF(original.pointSizeF() * scale);
    QApplication::setFont(font);
    TestDocument t;
    CMainFrame frame(t.Open());
    InstallCommandHandlers(frame, DialogRunner::Modal());
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    const QList<QPushButton *> buttons = frame.Panel()->findChildren<QPushButton *>();
    // The panel holds 21 buttons.
    QCOMPARE(buttons.size(), 21);
    const QRect centre = frame.centralWidget()->rect();
    for (QPushButton *button : buttons) {
      // Each button's rectangle in frame coordinates, used for the pairwise overlap check.
      const QRect place(button->mapTo(&frame, QPoint(0, 0)), button->size());
      // No button is narrower or shorter than its size hint.
      QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
      QVERIFY2(button->height() >= button->sizeHint().height(), qPrintable(button->text()));
      // Each button lies wholly inside the central widget.
      QVERIFY2(centre.contains(
                   QRect(button->mapTo(frame.centralWidget(), QPoint(0, 0)), button->size())),
               qPrintable(button->text()));
      for (QPushButton *other : buttons)
        if (other != button)
          QVERIFY(!place.intersects(QRect(other->mapTo(&frame, QPoint(0, 0)), other->size())));
    }
    // Group boxes too must be at least as wide as they ask for.
    for (QGroupBox *box : frame.Panel()->findChildren<QGroupBox *>())
      QVERIFY(box->width() >= box->sizeHint().width());
    QApplication::setFont(original);
  }

  // The About box names the data directory and the version the program was
  // built as (the one --version prints), and cannot be resized.
  void aboutBox() {
    CAboutDlg about(QStringLiteral("/srv/veriler/cemaat"));
    QCOMPARE(about.windowTitle(), QStringLiteral("Quoril Hakkında"));
    QCOMPARE(about.productLabel->text(),
             QStringLiteral("Quoril - Umumi Konuşma Programlama Sistemi"));
    // The version is the second space-separated word of the --version text; it must contain a dot
    // and follow "Sürüm" on the label.
    const QString version = StartOptions::VersionText().section(u' ', 1).trimmed();
    QVERIFY(version.contains(u'.'));
    QCOMPARE(about.versionLabel->text(), QStringLiteral("Sürüm ") + version);
    QCOMPARE(about.directoryLabel->text(), QStringLiteral("/srv/veriler/cemaat"));
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QCOMPARE(about.size(), about.minimumSize());
  }

  // Every command and button has its place in the help, and the contents
  // page comes from the program's resources.
  void helpPages() {
    TestDocument t;
    CMainFrame frame(t.Open());
    InstallCommandHandlers(frame, DialogRunner::Modal());
    CHelpWindow *help = frame.Help();
    // The contents page comes from the program's resources.
    help->ShowContents();
    QVERIFY(help->browser->toPlainText().contains(QStringLiteral("Veri dosyaları ve ayarlar")));
    // Both pages are generated from the command table. The commands page needs an anchor c<id> for
    // each command, and the keywords page a link to that anchor.
    const QString commands = GeneratedHelpPage(QStringLiteral("commands.html"), frame.Commands());
    const QString keywords = GeneratedHelpPage(QStringLiteral("keywords.html"), frame.Commands());
    for (const Command &c : frame.Commands().All()) {
      QVERIFY(commands.contains(QStringLiteral("name=\"c%1\"").arg(c.id)));
      QVERIFY(keywords.contains(QStringLiteral("commands.html#c%1\"").arg(c.id)));
    }
    // Context help for a command jumps to its c<id> anchor.
    help->ShowContext(Cmd::OurCongregation);
    QCOMPARE(help->browser->source().fragment(), QStringLiteral("c32848"));
    QVERIFY(help->browser->toPlainText().contains(QStringLiteral("Cemaatimiz")));
    // For a panel button, given by its number, context help opens panel.html at a b<number>
    // anchor.
    help->ShowContext(121);
    QCOMPARE(help->browser->source().toString(), QStringLiteral("qrc:/help/panel.html#b121"));
    // The Help command opens the panel page.
    frame.Action(Cmd::Help)->trigger();
    QCOMPARE(help->browser->source().fileName(), QStringLiteral("panel.html"));
    help->ShowIndex();
    QVERIFY(help->browser->toPlainText().contains(QStringLiteral("Yıllık Konuşmalar Listesi")));

    // Context help: the what's-this mode, and a text on every button.
    frame.Action(Cmd::WhatsThis)->trigger();
    // The WhatsThis command enters what's-this mode, which is left again so that later tests start
    // outside it.
    QVERIFY(QWhatsThis::inWhatsThisMode());
    QWhatsThis::leaveWhatsThisMode();
    // Every panel button carries a what's-this text.
    for (QPushButton *button : frame.Panel()->findChildren<QPushButton *>())
      QVERIFY2(!button->whatsThis().isEmpty(), qPrintable(button->text()));
  }
};

QUORIL_TEST_MAIN(MainFrameTest)
#include "test_mainframe.moc"
