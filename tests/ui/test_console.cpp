#include "PlanningData.h"
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "app/CommandHandlers.h"
#include "app/CommandIds.h"
#include "app/ConsoleCommands.h"
#include "app/MainFrame.h"
#include "app/PlanningCommands.h"
#include "console/ConsoleDlg.h"
#include "console/LocalTalksLogic.h"
#include "console/LocalTalksPage.h"
#include "console/PlanningWeek.h"
#include "console/SummaryPage.h"
#include "controls/HoverListBox.h"
#include "editors/BrotherListDlg.h"
#include "editors/CongregationListDlg.h"
#include "pickers/SpeakerPickerDlg.h"
#include "pickers/TalkPickerDlg.h"
#include "pickers/WishListDlg.h"
#include "store/StringTable.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <cstring>
#include <map>

using namespace PlanningData;

namespace {

bool SameWeeks(const std::vector<WeekRecord> &a, const std::vector<WeekRecord> &b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0;
}

void SetEvent(CQrDoc &doc, int weekIndex, int bit) {
  doc.Weeks().MarkEvent(CQrDoc::OfIndex(weekIndex), std::uint16_t(1u << bit));
}

// A small programme: Ali (Ova) and Can (Dere) can speak; Ali is away in the
// console's third week.
struct Programme {
  TestDocument t;
  CQrDoc *doc = nullptr;
  std::uint16_t ova = 0, dere = 0, ali = 0, can = 0;
  int s = 0; // week index of the console's first row

  Programme() {
    doc = &t.Open();
    ova = AddCongregation(*doc, QStringLiteral("Ova"));
    dere = AddCongregation(*doc, QStringLiteral("Dere"));
    ali = AddBrother(*doc, QStringLiteral("Ali"), QStringLiteral("Ak"), ova, {3, 4});
    can = AddBrother(*doc, QStringLiteral("Can"), QStringLiteral("Cin"), dere, {4});
    s = doc->todayWeek - 1;
  }
  CWeek Week(int row) const { return CQrDoc::OfIndex(s + row); }
  QString Date(int row, DateFormat format) const { return doc->FormatWeek(Week(row), format, 0); }
};

} // namespace

class ConsoleTest : public QObject {
  Q_OBJECT
private slots:
  // Rows, marks and the initial row: events end the row; an unavailable
  // brother shows "*" even when he also has another duty; chairman and
  // reader duties give "#", hosting does not.
  void rows() {
    Programme p;
    CQrDoc &doc = *p.doc;
    SetEvent(doc, p.s, WeekFlag::Assembly);
    SetEvent(doc, p.s + 1, WeekFlag::OverseerVisit);
    SetLocalTalk(doc, p.s + 2, p.ali, 3, p.ova);
    doc.AddUnavailable(p.ali, p.Week(2));
    SetOutgoing(doc, p.s + 2, 0, p.ali, 4, p.dere);
    SetLocalTalk(doc, p.s + 3, p.can, 4, p.dere);
    WeekRecord chair = doc.GetWeek(CQrDoc::OfIndex(p.s + 3));
    chair.chairmanKey = p.can;
    doc.StoreWeek(chair, CQrDoc::OfIndex(p.s + 3));
    SetLocalTalk(doc, p.s + 4, p.can, 4, p.dere);
    WeekRecord host = doc.GetWeek(CQrDoc::OfIndex(p.s + 4));
    host.hostKey = p.can;
    host.requestedWeek = host.reminderWeek = 7;
    doc.StoreWeek(host, CQrDoc::OfIndex(p.s + 4));
    SetEvent(doc, p.s + 5, WeekFlag::OtherEvent);

    CPlanningWeek planning(doc.TodayWeek());
    CLocalTalksLogic logic(doc, planning);
    QVERIFY(logic.Rebuild()); // the conflict appeared
    QVERIFY(!logic.Rebuild());
    QVERIFY(logic.UnavailableSeen());
    QVERIFY(logic.ConflictSeen());
    const QString empty = QStringLiteral("[\t]");
    const QString ticked = QStringLiteral("[ X\t]");
    const QStringList expected{
        p.Date(0, DateFormat::ShortMonthDayYear) + "\t\tToplantı",
        p.Date(1, DateFormat::ShortMonthDayYear) + "\t\tÇG Ziyareti",
        p.Date(2, DateFormat::ShortMonthDayYear) + "\t3\t* Ali Ak\tOva\t" + empty + "\t" + empty +
            "\t" + empty,
        p.Date(3, DateFormat::ShortMonthDayYear) + "\t4\t# Can Cin\tDere\t" + empty + "\t" + empty +
            "\t" + empty,
        p.Date(4, DateFormat::ShortMonthDayYear) + "\t4\tCan Cin\tDere\t" + ticked + "\t" + empty +
            "\t" + ticked,
        p.Date(5, DateFormat::ShortMonthDayYear) + "\t\tÖzel Etkinlik",
        p.Date(6, DateFormat::ShortMonthDayYear) + "\t  \t\t\t" + empty + "\t" + empty + "\t" +
            empty,
    };
    for (int row = 0; row < expected.size(); ++row)
      QCOMPARE(logic.RowText(row), expected[row]);
    QCOMPARE(logic.InitialRow(), 5); // only bit 3: still a week to fill

    logic.SelectRow(0);
    CLocalTalksLogic::Controls c = logic.ControlsOfCurrent();
    QVERIFY(!c.choiceButtonsShown && !c.clearShown && !c.talkHistoryShown);
    logic.SelectRow(2);
    c = logic.ControlsOfCurrent();
    QVERIFY(c.availabilityShown && !c.unavailableLegendShown);
    QCOMPARE(c.availabilityText, QStringLiteral("Müsaitlik Durumu - Ali Ak"));
    QCOMPARE(c.conflictText, "# Program Çakışıyor - " + p.Date(2, DateFormat::ShortMonthDay) +
                                 " - Dışarı Giden Konuşmacı - Konuşmacı");
    QCOMPARE(c.thirdText, QStringLiteral("Değiştir"));
    QVERIFY(c.talkHistoryShown && c.choiceButtonsShown && c.contactsShown);
    logic.SelectRow(4);
    c = logic.ControlsOfCurrent();
    QVERIFY(c.unavailableLegendShown && !c.availabilityShown);
    QCOMPARE(c.conflictText, QStringLiteral("# Program Çakışıyor"));
    QVERIFY(c.speakerHistoryShown); // he spoke the week before
    logic.SelectRow(6);
    c = logic.ControlsOfCurrent();
    QVERIFY(!c.talkHistoryShown && !c.clearShown && !c.contactsShown && !c.speakerHistoryShown);
    QCOMPARE(c.thirdText, QStringLiteral("Cemaat Seç"));
  }

  // The three check columns: ticking stamps the console week; unticking a
  // column clears the later ones; each tick is stored.
  void checkColumns() {
    Programme p;
    CQrDoc &doc = *p.doc;
    CPlanningWeek planning(doc.TodayWeek());
    CLocalTalksLogic logic(doc, planning);
    logic.Rebuild();
    using L = CLocalTalksLogic;
    struct Step {
      int column;
      std::array<int, 3> after; // requested, confirmed, reminder
    };
    const int s = doc.todayWeek;
    const Step steps[] = {
        {L::Requested, {s, 0, 0}}, {L::Confirmed, {s, s, 0}}, {L::Reminder, {s, s, s}},
        {L::Confirmed, {s, 0, 0}}, {L::Reminder, {s, 0, s}},  {L::Requested, {0, 0, 0}},
    };
    for (const Step &step : steps) {
      QVERIFY(logic.ClickCheck(7, step.column));
      const WeekRecord w = doc.GetWeek(CQrDoc::OfIndex(p.s + 7));
      QCOMPARE((std::array<int, 3>{w.requestedWeek, w.confirmedWeek, w.reminderWeek}), step.after);
      QVERIFY(w.flags & 1u); // stored: the week is written at OK
    }
    QCOMPARE(logic.SelectedRow(), 7);
    QVERIFY(!logic.ClickCheck(7, L::Speaker));
    SetEvent(doc, p.s + 8, WeekFlag::Assembly);
    QVERIFY(!logic.ClickCheck(8, L::Requested));
  }

  // A swap exchanges talk, speaker and congregation and clears the ticks of
  // both weeks; an event week keeps swap mode; the week itself changes
  // nothing.
  void swap() {
    Programme p;
    CQrDoc &doc = *p.doc;
    SetLocalTalk(doc, p.s + 1, p.ali, 3, p.ova);
    SetLocalTalk(doc, p.s + 2, p.can, 4, p.dere);
    SetEvent(doc, p.s + 3, WeekFlag::Assembly);
    CPlanningWeek planning(doc.TodayWeek());
    CLocalTalksLogic logic(doc, planning);
    logic.Rebuild();
    logic.ClickCheck(2, CLocalTalksLogic::Requested);
    logic.SelectRow(1);
    logic.ClickCheck(1, CLocalTalksLogic::Confirmed);
    const std::vector<WeekRecord> before = doc.Weeks().Slots();
    QVERIFY(logic.ToggleSwap());
    QVERIFY(!logic.SelectRow(1)); // itself
    QVERIFY(SameWeeks(doc.Weeks().Slots(), before));
    QVERIFY(logic.ToggleSwap());
    QVERIFY(!logic.SelectRow(3));
    QVERIFY(logic.SwapMode());
    QVERIFY(logic.ControlsOfCurrent().swapPromptShown);
    QVERIFY(logic.SelectRow(2));
    QVERIFY(!logic.SwapMode());
    const WeekRecord a = doc.GetWeek(CQrDoc::OfIndex(p.s + 1)),
                     b = doc.GetWeek(CQrDoc::OfIndex(p.s + 2));
    QCOMPARE((std::array<int, 3>{a.speakerKey, a.talkNumber, a.speakerCongregationKey}),
             (std::array<int, 3>{p.can, 4, p.dere}));
    QCOMPARE((std::array<int, 3>{b.speakerKey, b.talkNumber, b.speakerCongregationKey}),
             (std::array<int, 3>{p.ali, 3, p.ova}));
    for (const WeekRecord &w : {a, b})
      QCOMPARE(w.requestedWeek + w.confirmedWeek + w.reminderWeek, 0);
  }

  // Clearing a week never stored keeps it out of history.dat; picker
  // results outside their tables are refused.
  void clearAndRefusals() {
    Programme p;
    CQrDoc &doc = *p.doc;
    CPlanningWeek planning(doc.TodayWeek());
    CLocalTalksLogic logic(doc, planning);
    logic.Rebuild();
    logic.SelectRow(3);
    QVERIFY(!logic.ApplySpeaker(int(doc.Speakers().Entries().size())));
    QVERIFY(!logic.ApplySpeaker(-1));
    QVERIFY(!logic.ApplyCongregation(int(doc.Congregations().Count())));
    QVERIFY(!logic.ApplyTalk(300));
    logic.ClearOrEndSwap();
    QCOMPARE(doc.GetWeek(CQrDoc::OfIndex(p.s + 3)).flags, 0);
    QVERIFY(logic.ApplyTalk(3));
    QCOMPARE(doc.GetWeek(CQrDoc::OfIndex(p.s + 3)).talkNumber, 3);
  }

  // A console start before the window shows the window's first week, so no
  // row stands for a week that cannot be stored.
  void neverBeforeTheWindow() {
    Programme p;
    CQrDoc &doc = *p.doc;
    CPlanningWeek planning(doc.Weeks().FirstWeek() - 6);
    CLocalTalksLogic logic(doc, planning);
    logic.Rebuild();
    QCOMPARE(logic.WeekOfRow(0), doc.Weeks().FirstWeek());
    QVERIFY(logic.ClickCheck(0, CLocalTalksLogic::Requested));
    QVERIFY(logic.ControlsOfCurrent().editable);
  }

  // The sheet: pages by index in tab order, built on first showing, the
  // edit menu's entries disabled without editors, the close box refused.
  // The pickers a row opens are asked about that row's week: the speaker
  // picker marks a brother away that week, the visits and the substitute
  // list look at it.
  void pickersAskAboutTheSelectedWeek() {
    Programme p;
    CQrDoc &doc = *p.doc;
    SetLocalTalk(doc, p.s + 2, p.ali, 3, p.ova);
    doc.AddUnavailable(p.ali, p.Week(2));
    CPlanningWeek planning(doc.TodayWeek());
    CLocalTalksLogic logic(doc, planning);
    logic.Rebuild();
    logic.SelectRow(2);
    QCOMPARE(logic.SpeakerInput().week, p.Week(2));
    QCOMPARE(logic.VisitsInput().week, p.Week(2));
    QCOMPARE(logic.SubstituteInput().week, p.Week(2));
    QVERIFY(!CSpeakerPickerLogic(doc, logic.SpeakerInput()).ChosenAvailable());
    logic.SelectRow(3);
    SpeakerPickerInput later = logic.SpeakerInput();
    later.preselectedSpeaker = p.ali;
    QVERIFY(CSpeakerPickerLogic(doc, later).ChosenAvailable());
  }

  void sheet() {
    Programme p;
    CPlanningWeek planning(p.doc->TodayWeek());
    CConsoleDlg sheet(*p.doc);
    AddConsolePages(sheet, *p.doc, planning, DialogRunner{});
    auto *page = qobject_cast<CLocalTalksPage *>(sheet.Page(1));
    QVERIFY(page);
    QCOMPARE(sheet.Page(0)->objectName(), QStringLiteral("summaryPage"));
    QVERIFY(!page->IsBuilt());
    sheet.SetActivePage(1);
    QVERIFY(page->IsBuilt());
    QCOMPARE(page->Logic().SelectedRow(), 0);
    QAbstractItemModelTester tester(page->weekList->model());
    for (QAction *action : sheet.editMenu->actions())
      QVERIFY(!action->isEnabled());
    sheet.show();
    p.t.prompter.Expect(QStringLiteral("Konsolu kapatmak için"));
    QVERIFY(!sheet.close());
    QVERIFY(sheet.isVisible());
    QVERIFY(p.t.prompter.AllAnswered());
    sheet.GoToPageAndRow(1, 4);
    QCOMPARE(page->Logic().SelectedRow(), 4);
    QCOMPARE(page->dateLabel->text(), p.Date(4, DateFormat::ShortMonthDay));
  }

  // The local talks keep index 1 and the special events follow the
  // outgoing speakers' index under every combination of the two options.
  void pageIndices_data() {
    QTest::addColumn<bool>("hosts");
    QTest::addColumn<bool>("readers");
    QTest::addColumn<int>("events");
    QTest::newRow("neither") << false << false << 4;
    QTest::newRow("hosts") << true << false << 5;
    QTest::newRow("readers") << false << true << 5;
    QTest::newRow("both") << true << true << 6;
  }
  void pageIndices() {
    QFETCH(bool, hosts);
    QFETCH(bool, readers);
    QFETCH(int, events);
    Programme p;
    p.doc->settings.scheduleHosts = hosts;
    p.doc->settings.assignReaders = readers;
    CPlanningWeek planning(p.doc->TodayWeek());
    CConsoleDlg sheet(*p.doc);
    AddConsolePages(sheet, *p.doc, planning, DialogRunner{});
    QVERIFY(qobject_cast<CLocalTalksPage *>(sheet.Page(1)));
    QVERIFY(sheet.Page(events));
    QCOMPARE(sheet.tabs->indexOf(sheet.Page(events)), sheet.tabs->count() - 1);
    sheet.GoToPageAndRow(events, 0);
    QCOMPARE(sheet.tabs->currentWidget(), sheet.Page(events));
    QVERIFY(!sheet.Page(1)->IsBuilt());
  }

  // Cancel restores both files' contents in memory and leaves them as they
  // were on disk; Apply writes them once and keeps the console open.
  void cancelAndApply() {
    Programme p;
    CQrDoc &doc = *p.doc;
    SetLocalTalk(doc, p.s + 2, p.ali, 3, p.ova);
    QVERIFY(doc.SaveWeeks() && doc.SaveEvents());
    const auto files = DirectoryContents(p.t.dir.path());
    const std::vector<WeekRecord> saved = doc.Weeks().Slots();
    {
      CPlanningWeek planning(doc.TodayWeek());
      CConsoleDlg sheet(doc);
      AddConsolePages(sheet, doc, planning, DialogRunner{});
      sheet.SetActivePage(1);
      auto *page = qobject_cast<CLocalTalksPage *>(sheet.Page(1));
      page->SelectRow(2);
      p.t.prompter.Expect(QStringLiteral("1 haftanın seçimleri"), true);
      page->clearButton->click();
      QVERIFY(sheet.applyButton->isEnabled());
      SetLocalTalk(doc, p.s + 9, p.can, 4, p.dere); // as another page would
      p.t.prompter.Expect(QStringLiteral("kaydedilmesin"), true);
      sheet.cancelButton->click();
      QVERIFY(p.t.prompter.AllAnswered());
    }
    QCOMPARE(DirectoryContents(p.t.dir.path()), files);
    QVERIFY(SameWeeks(doc.Weeks().Slots(), saved));

    CPlanningWeek planning(doc.TodayWeek());
    CConsoleDlg sheet(doc);
    AddConsolePages(sheet, doc, planning, DialogRunner{});
    sheet.SetActivePage(1);
    auto *page = qobject_cast<CLocalTalksPage *>(sheet.Page(1));
    page->SelectRow(2);
    p.t.prompter.Expect(QStringLiteral("1 haftanın seçimleri"), true);
    page->clearButton->click();
    sheet.applyButton->click();
    QVERIFY(!sheet.applyButton->isEnabled());
    doc.ReloadSchedule();
    QCOMPARE(doc.GetWeek(CQrDoc::OfIndex(p.s + 2)).speakerKey, 0);
  }

  // OK writes the files only when a page that edits was shown: the summary
  // alone, even after moving the weeks, leaves them untouched.
  void okWritesOnlyAfterEditingPages_data() {
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<bool>("written");
    QTest::newRow("summary") << QList<int>{0} << false;
    QTest::newRow("summary moved") << QList<int>{0, -1} << false;
    QTest::newRow("summary and local talks") << QList<int>{0, 1} << true;
    QTest::newRow("events") << QList<int>{4} << true;
  }
  void okWritesOnlyAfterEditingPages() {
    QFETCH(QList<int>, shown);
    QFETCH(bool, written);
    Programme p;
    CQrDoc &doc = *p.doc;
    QVERIFY(doc.SaveWeeks() && doc.SaveEvents());
    const auto files = DirectoryContents(p.t.dir.path());
    // A change in memory that a write would put into history.dat.
    SetLocalTalk(doc, p.s + 2, p.ali, 3, p.ova);
    CPlanningWeek planning(doc.TodayWeek());
    CConsoleDlg sheet(doc);
    AddConsolePages(sheet, doc, planning, DialogRunner{});
    for (int page : shown) {
      if (page < 0)
        sheet.Page(0)->findChild<QPushButton *>(QStringLiteral("forwardButton"))->click();
      else
        sheet.SetActivePage(page);
    }
    sheet.okButton->click();
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    QCOMPARE(DirectoryContents(p.t.dir.path()) != files, written);
  }

  // "Düzenle" writes the console's changes before an editor opens (Cancel
  // afterwards cannot take them back) and rebuilds the built pages from
  // what the editor stored.
  void editMenuAppliesFirstAndRebuilds() {
    Programme p;
    CQrDoc &doc = *p.doc;
    SetLocalTalk(doc, p.s + 2, p.ali, 3, p.ova);
    QVERIFY(doc.SaveWeeks() && doc.SaveEvents());
    int opened = 0;
    bool appliedBefore = false;
    DialogRunner runner;
    runner.run = [&](QDialog &dialog) {
      ++opened;
      opened += qobject_cast<CBrotherListDlg *>(&dialog) ? 10 : 0;
      opened += qobject_cast<CCongregationListDlg *>(&dialog) ? 100 : 0;
      doc.ReloadSchedule(); // what the editor finds on disk
      appliedBefore = doc.GetWeek(CQrDoc::OfIndex(p.s + 2)).speakerKey == 0;
      SetLocalTalk(doc, p.s + 2, p.can, 4, p.dere); // as an editor's cascade would
      appliedBefore = doc.SaveWeeks() && appliedBefore;
      return int(QDialog::Rejected);
    };
    CPlanningWeek planning(doc.TodayWeek());
    CConsoleDlg sheet(doc, runner);
    AddConsolePages(sheet, doc, planning, DialogRunner{});
    sheet.SetActivePage(1);
    auto *page = qobject_cast<CLocalTalksPage *>(sheet.Page(1));
    page->SelectRow(2);
    p.t.prompter.Expect(QStringLiteral("1 haftanın seçimleri"), true);
    page->clearButton->click();
    QCOMPARE(page->weekList->model()->index(2, 2).data().toString(), QString());
    const QList<QAction *> actions = sheet.editMenu->actions();
    QCOMPARE(actions.size(), 2);
    for (QAction *action : actions)
      QVERIFY(action->isEnabled());
    actions[1]->trigger();
    QCOMPARE(opened, 11); // the brothers list
    QVERIFY(appliedBefore);
    QVERIFY(!sheet.applyButton->isEnabled());
    QCOMPARE(page->weekList->model()->index(2, 2).data().toString(), QStringLiteral("Can Cin"));
    actions[0]->trigger();
    QCOMPARE(opened, 112); // then the congregations list
    sheet.cancelButton->click();
    doc.ReloadSchedule();
    QCOMPARE(doc.GetWeek(CQrDoc::OfIndex(p.s + 2)).speakerKey, int(p.can));
  }

  // The whole road from the main window: open the console on the local
  // talks, choose a speaker, then a talk, OK; history.dat holds the week.
  void localTalksCommand() {
    Programme p;
    CQrDoc &doc = *p.doc;
    CMainFrame frame(doc);
    InstallCommandHandlers(frame, DialogRunner::Modal());
    QString startTab;
    DialogRunner runner;
    runner.run = [&](QDialog &dialog) {
      if (auto *picker = qobject_cast<CSpeakerPickerDlg *>(&dialog)) {
        for (int row = 0; row < picker->Logic().Rows(); ++row)
          if (picker->Logic().SpeakerAt(row) == doc.Speakers().SpeakerIndexOfKey(p.can))
            picker->speakerList->setCurrentIndex(picker->speakerList->model()->index(row, 0));
        picker->okButton->click();
      } else if (auto *picker = qobject_cast<CTalkPickerDlg *>(&dialog)) {
        picker->grid->setCurrentIndex(
            picker->grid->model()->index(picker->Logic().RowOfTalk(4), 0));
        picker->okButton->click();
      } else if (auto *sheet = qobject_cast<CConsoleDlg *>(&dialog)) {
        startTab = sheet->tabs->tabText(sheet->tabs->currentIndex());
        auto *page = qobject_cast<CLocalTalksPage *>(sheet->Page(1));
        page->speakerButton->click();
        page->talkButton->click();
        sheet->okButton->click();
      }
      return dialog.result();
    };
    InstallConsoleCommands(frame, doc, runner);
    frame.Planning().MoveTo(doc.TodayWeek() + 30); // a previous console moved it
    QVERIFY(frame.RunCommand(Cmd::LocalTalks));
    QCOMPARE(startTab, QStringLiteral("Yerel Konuşmalar"));
    doc.ReloadSchedule();
    const WeekRecord week = doc.GetWeek(doc.TodayWeek());
    QCOMPARE((std::array<int, 3>{week.speakerKey, week.talkNumber, week.speakerCongregationKey}),
             (std::array<int, 3>{p.can, 4, p.dere}));
  }

  // The week the summary moved to outlives its console: the wish list opened
  // from the menu afterwards looks from it, and the next console starts on
  // today's week again.
  void plannedWeekOutlivesTheConsole() {
    Programme p;
    CQrDoc &doc = *p.doc;
    CMainFrame frame(doc);
    InstallCommandHandlers(frame, DialogRunner::Modal());
    CWeek shownFirst;
    CWeek wishListWeek;
    DialogRunner runner;
    runner.run = [&](QDialog &dialog) {
      if (auto *sheet = qobject_cast<CConsoleDlg *>(&dialog)) {
        sheet->SetActivePage(0);
        auto *summary = qobject_cast<CSummaryPage *>(sheet->Page(0));
        summary->forwardButton->click();
        shownFirst = summary->Logic().FirstWeek();
        sheet->cancelButton->click();
      } else if (auto *wishes = qobject_cast<CWishListDlg *>(&dialog)) {
        wishListWeek = wishes->Logic().PickerInput().plannedWeek;
      }
      return dialog.result();
    };
    InstallConsoleCommands(frame, doc, runner);
    InstallPickerCommands(frame, doc, runner);
    const CWeek moved = doc.TodayWeek() + 10;
    for (int console = 0; console < 2; ++console) {
      QVERIFY(frame.RunCommand(Cmd::Summary));
      QCOMPARE(shownFirst, moved);
      QCOMPARE(frame.Planning().Week(), moved);
      QVERIFY(frame.RunCommand(Cmd::WishList));
      QCOMPARE(wishListWeek, moved);
    }
  }
};

QUORIL_TEST_MAIN(ConsoleTest)
#include "test_console.moc"
