#include "PlanningData.h"
#include "TestDocument.h"
#include "TestMain.h"
#include "app/CommandHandlers.h"
#include "app/CommandIds.h"
#include "app/ConsoleCommands.h"
#include "app/MainFrame.h"
#include "app/MainPanel.h"
#include "console/ConsoleDlg.h"
#include "console/DutyLogic.h"
#include "console/DutyPage.h"
#include "console/OutgoingLogic.h"
#include "console/OutgoingPage.h"
#include "console/PlanningWeek.h"
#include "console/SummaryGrid.h"
#include "console/SummaryPage.h"
#include "console/SwatchButton.h"
#include "controls/TypeAheadListBox.h"
#include "editors/BrotherListDlg.h"
#include "store/StringTable.h"
#include "store/WeekStatus.h"

#include <QAccessible>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace PlanningData;

namespace {

// Our congregation Ova with three chairmen (and outgoing speakers) in list
// order Ali, Can, Ege; Dere is a congregation to visit. Row r of the
// console is week index s + r.
struct Plan {
  TestDocument t;
  CQrDoc *doc = nullptr;
  std::uint16_t ova = 0, dere = 0, ali = 0, can = 0, ege = 0;
  int s = 0;

  Plan() {
    doc = &t.Open();
    ova = AddCongregation(*doc, QStringLiteral("Ova"));
    dere = AddCongregation(*doc, QStringLiteral("Dere"));
    ali = AddBrother(*doc, QStringLiteral("Ali"), QStringLiteral("Ak"), ova, {3, 4});
    can = AddBrother(*doc, QStringLiteral("Can"), QStringLiteral("Bal"), ova, {4});
    ege = AddBrother(*doc, QStringLiteral("Ege"), QStringLiteral("Cem"), ova, {5});
    doc->WriteOurCongregation(ova);
    CLocalSpeakerList &locals = doc->LocalSpeakers();
    for (int e = 0; e < locals.Count(); ++e)
      for (int role : {LocalRole::Outgoing, LocalRole::Chairman})
        locals.SetRole(e, role, true);
    s = doc->todayWeek - 1;
  }
  int Pos(std::uint16_t key) const { return doc->Speakers().SpeakerIndexOfKey(key); }
  std::uint16_t Chairman(int row) const {
    return doc->GetWeek(CQrDoc::OfIndex(s + row)).chairmanKey;
  }
  std::vector<int> Out(int row) const {
    const WeekRecord week = doc->GetWeek(CQrDoc::OfIndex(s + row));
    return {std::begin(week.outSpeakerKeys), std::end(week.outSpeakerKeys)};
  }
};

} // namespace

class ConsolePagesTest : public QObject {
  Q_OBJECT
private slots:
  // A fill over the 26 weeks rotates through the chairmen, taking the one
  // whose last turn lies furthest back; a brother away in his turn is
  // skipped and comes next. The event week is left as it is.
  void fillRotates() {
    Plan p;
    p.doc->AddUnavailable(p.ege, CWeek::OfNumber(p.s + 1 + 5));
    p.doc->Weeks().MarkEvent(CQrDoc::OfIndex(p.s + 12), 1u << WeekFlag::Assembly);
    CPlanningWeek planning(p.doc->TodayWeek());
    CDutyLogic chair(*p.doc, planning, WeekDuty::Chairman);
    chair.Rebuild();
    QCOMPARE(chair.SelectedRow(), 0);
    chair.SelectRow(11);
    QCOMPARE(chair.ControlsOfCurrent().autoText,
             LoadText(TextId::AutoSelect) +
                 p.doc->FormatWeek(WeekNumber(p.s + 1), DateFormat::ShortMonthDay, 0) + " - " +
                 p.doc->FormatWeek(WeekNumber(p.s + 12), DateFormat::ShortMonthDay, 0));
    QVERIFY(chair.AutoOrClear());
    chair.SelectRow(25);
    QVERIFY(chair.AutoOrClear()); // from the week after the assembly
    const std::uint16_t a = p.ali, c = p.can, e = p.ege;
    const std::vector<int> expected{a, c, e, a, c, a, e, c, a, e, c, a, 0, e, c, a};
    std::vector<int> got;
    for (int row = 0; row < int(expected.size()); ++row)
      got.push_back(p.Chairman(row));
    QCOMPARE(got, expected);
    for (int row = 16; row < 26; ++row)
      QVERIFY(p.Chairman(row) && p.Chairman(row) != p.Chairman(row - 1));
    chair.Rebuild();
    QCOMPARE(chair.SelectedRow(), 0); // nothing needs a chairman
  }

  // "Temizle" clears the week and the rest of its run up to the gap, not
  // the earlier weeks; a rebuild then selects the first week in need.
  void clearRun() {
    Plan p;
    for (int row = 0; row < 8; ++row) {
      WeekRecord week = p.doc->GetWeek(CQrDoc::OfIndex(p.s + row));
      week.chairmanKey = row == 6 ? 0 : p.ali;
      p.doc->StoreWeek(week, CQrDoc::OfIndex(p.s + row));
    }
    CPlanningWeek planning(p.doc->TodayWeek());
    CDutyLogic chair(*p.doc, planning, WeekDuty::Chairman);
    chair.Rebuild();
    QCOMPARE(chair.SelectedRow(), 6);
    chair.SelectRow(3);
    QCOMPARE(chair.ControlsOfCurrent().autoText,
             LoadText(TextId::Clear) +
                 p.doc->FormatWeek(WeekNumber(p.s + 4), DateFormat::ShortMonthDay, 0) + " - " +
                 p.doc->FormatWeek(WeekNumber(p.s + 6), DateFormat::ShortMonthDay, 0));
    QVERIFY(chair.AutoOrClear());
    for (int row = 0; row < 8; ++row)
      QCOMPARE(p.Chairman(row) != 0, row < 3 || row == 7);
    chair.Rebuild();
    QCOMPARE(chair.SelectedRow(), 3);
  }

  // Exchanging chairmen: a target without a chairman keeps swap mode on;
  // a rebuild exchanges nothing.
  void dutySwap() {
    Plan p;
    for (auto [row, key] : {std::pair{1, p.ali}, std::pair{3, p.can}}) {
      WeekRecord week = p.doc->GetWeek(CQrDoc::OfIndex(p.s + row));
      week.chairmanKey = key;
      p.doc->StoreWeek(week, CQrDoc::OfIndex(p.s + row));
    }
    CPlanningWeek planning(p.doc->TodayWeek());
    CDutyLogic chair(*p.doc, planning, WeekDuty::Chairman);
    chair.Rebuild();
    chair.SelectRow(1);
    QVERIFY(chair.ToggleSwap());
    QVERIFY(!chair.SelectRow(2));
    QVERIFY(chair.SwapMode());
    chair.Rebuild();
    QCOMPARE(p.Chairman(1), p.ali);
    QVERIFY(chair.SelectRow(3));
    QVERIFY(!chair.SwapMode());
    QCOMPARE(p.Chairman(1), p.can);
    QCOMPARE(p.Chairman(3), p.ali);
  }

  // The page: a double-click chooses by hand only where the button shows;
  // the duty list's choice is stored.
  void dutyPageChoosesByHand() {
    Plan p;
    p.doc->Weeks().MarkEvent(CQrDoc::OfIndex(p.s), 1u << WeekFlag::Assembly);
    int opened = 0;
    DialogRunner runner;
    runner.run = [&](QDialog &dialog) {
      ++opened;
      dialog.reject();
      return int(QDialog::Rejected);
    };
    CPlanningWeek planning(p.doc->TodayWeek());
    CDutyPage page(*p.doc, planning, WeekDuty::Chairman, runner);
    page.BuildOnce();
    page.SelectRow(0);
    QVERIFY(!page.handButton->isVisibleTo(&page));
    emit page.weekList->doubleClicked(page.weekList->model()->index(0, 0));
    QCOMPARE(opened, 0);
    page.SelectRow(1);
    QVERIFY(page.handButton->isVisibleTo(&page));
    emit page.weekList->doubleClicked(page.weekList->model()->index(1, 0));
    QCOMPARE(opened, 1);
    page.autoButton->click();
    QCOMPARE(p.Chairman(1), p.ali);
    QCOMPARE(page.Logic().SelectedRow(), 2);
  }

  // Six brothers fill a week: "Ekle" goes and adds nothing more; removing
  // the first moves the others up and clears the last slot; a brother in a
  // freed slot starts without congregation and talk.
  void outgoingSlots() {
    Plan p;
    std::vector<std::uint16_t> keys{p.ali, p.can, p.ege};
    for (int i = 0; i < 3; ++i)
      keys.push_back(
          AddBrother(*p.doc, QStringLiteral("Bro%1").arg(i), QStringLiteral("Zed"), p.ova, {3}));
    const std::uint16_t seventh =
        AddBrother(*p.doc, QStringLiteral("Yedi"), QStringLiteral("Zor"), p.ova, {3});
    CPlanningWeek planning(p.doc->TodayWeek());
    COutgoingLogic out(*p.doc, planning);
    out.Rebuild();
    out.SelectRow(2);
    for (std::uint16_t key : keys)
      QVERIFY(out.Add(p.Pos(key)));
    QCOMPARE(out.EntryCount(), 6);
    QVERIFY(!out.ControlsOfCurrent().addShown);
    QVERIFY(!out.Add(p.Pos(seventh)));
    QCOMPARE(out.SelectedSlot(), 0);
    QVERIFY(out.ApplyTalk(3) && out.ApplyCongregation(p.dere));
    QVERIFY(!out.Replace(p.Pos(p.ali))); // the same brother keeps his slot
    QCOMPARE(p.doc->GetWeek(CQrDoc::OfIndex(p.s + 2)).outTalkNumbers[0], 3);
    out.SelectSlot(5);
    QVERIFY(out.ApplyTalk(4));
    out.SelectSlot(0);
    QVERIFY(out.Remove());
    std::vector<int> expected(keys.begin() + 1, keys.end());
    expected.push_back(0);
    QCOMPARE(p.Out(2), expected);
    QCOMPARE(p.doc->GetWeek(CQrDoc::OfIndex(p.s + 2)).outTalkNumbers[4], 4);
    QCOMPARE(p.doc->GetWeek(CQrDoc::OfIndex(p.s + 2)).outTalkNumbers[5], 0);
    QVERIFY(out.Add(p.Pos(seventh)));
    const WeekRecord week = p.doc->GetWeek(CQrDoc::OfIndex(p.s + 2));
    QCOMPARE(week.outSpeakerKeys[5], seventh);
    QCOMPARE(week.outTalkNumbers[5] + week.outCongregationKeys[5], 0);
    QCOMPARE(out.RowText(2).section('\t', 2, 2), QStringLiteral("Yedi Zor (+...)"));
    out.SelectSlot(0);
    QCOMPARE(out.RowText(2).section('\t', 2, 2), QStringLiteral("Can Bal (+...)"));
  }

  // Moving an assignment to another week's free slot leaves both weeks
  // contiguous and stored; a swap inside one week is not offered.
  void outgoingSwap() {
    Plan p;
    SetOutgoing(*p.doc, p.s + 1, 0, p.ali, 3, p.dere);
    SetOutgoing(*p.doc, p.s + 1, 1, p.can, 4, p.dere);
    SetOutgoing(*p.doc, p.s + 1, 2, p.ege, 5, p.ova);
    SetOutgoing(*p.doc, p.s + 4, 0, p.ege, 5, p.dere);
    CPlanningWeek planning(p.doc->TodayWeek());
    COutgoingLogic out(*p.doc, planning);
    out.Rebuild();
    out.SelectRow(1);
    out.SelectSlot(0);
    QVERIFY(out.ToggleSwap());
    out.SelectSlot(2);
    QVERIFY(!out.ControlsOfCurrent().exchangeShown);
    out.SelectRow(4);
    QCOMPARE(out.EntryCount(), 2);
    QCOMPARE(out.EntryText(1), QStringLiteral(" +..."));
    out.SelectSlot(1);
    QVERIFY(out.ControlsOfCurrent().exchangeShown);
    QVERIFY(out.Exchange());
    QCOMPARE(p.Out(1), (std::vector<int>{p.can, p.ege, 0, 0, 0, 0}));
    QCOMPARE(p.Out(4), (std::vector<int>{p.ege, p.ali, 0, 0, 0, 0}));
    const WeekRecord moved = p.doc->GetWeek(CQrDoc::OfIndex(p.s + 4));
    QCOMPARE(moved.outTalkNumbers[1], 3);
    QCOMPARE(moved.outCongregationKeys[1], p.dere);
    QVERIFY(moved.flags & 1u << WeekFlag::InUse);
    QCOMPARE(p.doc->GetWeek(CQrDoc::OfIndex(p.s + 1)).outTalkNumbers[2], 0);
  }

  // After the summary moves the weeks, the kept row stands for its new
  // week: its slot is limited by that week's brothers, its marks show and
  // the buttons act on it.
  void outgoingFollowsTheSummary() {
    Plan p;
    for (int i = 0; i < 3; ++i)
      SetOutgoing(*p.doc, p.s, i, i == 0 ? p.ali : i == 1 ? p.can : p.ege, 3 + i, p.dere);
    SetOutgoing(*p.doc, p.s + 10, 0, p.ege, 5, p.dere);
    QVERIFY(p.doc->AddUnavailable(p.ege, CWeek::OfNumber(p.s + 11)));
    CPlanningWeek planning(p.doc->TodayWeek());
    CConsoleDlg sheet(*p.doc);
    AddConsolePages(sheet, *p.doc, planning, DialogRunner{});
    sheet.SetActivePage(3);
    auto *outgoing = qobject_cast<COutgoingPage *>(sheet.Page(3));
    outgoing->SelectRow(0);
    outgoing->brotherList->setCurrentIndex(outgoing->brotherList->model()->index(2, 0));
    QCOMPARE(outgoing->Logic().SelectedSlot(), 2);
    sheet.SetActivePage(0);
    qobject_cast<CSummaryPage *>(sheet.Page(0))->forwardButton->click();
    QCOMPARE(outgoing->Logic().WeekOfRow(0), CWeek::OfNumber(p.s + 11));
    QCOMPARE(outgoing->Logic().SelectedSlot(), 0);
    QCOMPARE(outgoing->weekList->model()->index(0, 0).data().toString().section('\t', 2, 2),
             QStringLiteral("* Ege Cem"));
    QCOMPARE(outgoing->brotherList->currentIndex().row(), 0);
    QVERIFY(outgoing->availabilityButton->isVisibleTo(outgoing));
    outgoing->removeButton->click();
    QCOMPARE(p.Out(10)[0], 0);
    QCOMPARE(p.Out(0), (std::vector<int>{p.ali, p.can, p.ege, 0, 0, 0}));
  }

  // The talk set edited in the talks dialog goes to the brother's record
  // and his index entry; a brother gone meanwhile gets nothing.
  void talkSetStored() {
    Plan p;
    CPlanningWeek planning(p.doc->TodayWeek());
    COutgoingLogic out(*p.doc, planning);
    SpeakerRecord edited{};
    edited.talks.Set(7, true);
    QVERIFY(out.StoreTalkSet(p.can, edited));
    SpeakerRecord stored;
    QVERIFY(p.doc->Speakers().ReadSpeaker(p.Pos(p.can), stored));
    QVERIFY(stored.talks.Has(7) && !stored.talks.Has(4));
    QVERIFY(p.doc->Speakers().Entry(p.Pos(p.can)).talks.Has(7));
    QVERIFY(p.doc->DeleteSpeaker(p.Pos(p.can)));
    QVERIFY(!out.StoreTalkSet(p.can, edited));
  }

  // The page drives the brothers list through the runner and shows the
  // week's brothers.
  void outgoingPage() {
    Plan p;
    DialogRunner runner;
    runner.run = [&](QDialog &dialog) {
      auto *list = qobject_cast<CBrotherListDlg *>(&dialog);
      if (!list)
        return int(QDialog::Rejected);
      const int row = list->Logic().RowOfKey(p.can);
      list->brotherList->setCurrentIndex(list->brotherList->model()->index(row, 0));
      list->okButton->click();
      return dialog.result();
    };
    CPlanningWeek planning(p.doc->TodayWeek());
    COutgoingPage page(*p.doc, planning, runner);
    page.BuildOnce();
    QCOMPARE(page.Logic().SelectedRow(), 0);
    page.addButton->click();
    QCOMPARE(p.Out(0)[0], p.can);
    QCOMPARE(page.brotherList->model()->rowCount(), 1);
    QVERIFY(page.talkButton->isVisibleTo(&page));
    QCOMPARE(page.talkButton->text(), u'&' + LoadText(TextId::Talk));
  }

  // Five to seven tabs as the options say, each command's page where the
  // command opens it, and the summary's cells leading to those pages.
  void tabsAndHitTest_data() {
    QTest::addColumn<bool>("hosts");
    QTest::addColumn<bool>("readers");
    QTest::newRow("neither") << false << false;
    QTest::newRow("hosts") << true << false;
    QTest::newRow("readers") << false << true;
    QTest::newRow("both") << true << true;
  }
  void tabsAndHitTest() {
    QFETCH(bool, hosts);
    QFETCH(bool, readers);
    Plan p;
    p.doc->settings.scheduleHosts = hosts;
    p.doc->settings.assignReaders = readers;
    CPlanningWeek planning(p.doc->TodayWeek());
    CConsoleDlg sheet(*p.doc);
    AddConsolePages(sheet, *p.doc, planning, DialogRunner{});
    const int h = hosts, r = readers;
    QCOMPARE(sheet.tabs->count(), 5 + h + r);
    QStringList names;
    for (int i = 0; i < sheet.tabs->count(); ++i)
      names << sheet.tabs->widget(i)->objectName();
    QStringList expected{"summaryPage", "localTalksPage", "chairmenPage"};
    if (hosts)
      expected << "hostsPage";
    if (readers)
      expected << "readersPage";
    expected << "outgoingPage"
             << "eventsPage";
    QCOMPARE(names, expected);

    auto *summary = qobject_cast<CSummaryPage *>(sheet.Page(0));
    const CSummaryLogic &logic = summary->Logic();
    const CSummaryLogic::Geometry g = logic.Layout(QSize(880, 420));
    const int y = g.Row(7).center().y();
    struct Click {
      int x;
      bool dutiesView;
      int page; // -1: nothing
    };
    const Click clicks[] = {
        {10, false, 1},
        {300, false, 1},
        {490, false, 2},
        {530, false, hosts ? 3 : -1},
        {570, false, readers ? 3 + h : -1},
        {800, false, 3 + h + r},
        {10, true, -1},
        {200, true, 2},
        {500, true, hosts ? 3 : -1},
        {800, true, readers ? 3 + h : -1},
    };
    for (const Click &click : clicks) {
      if (logic.DutiesView() != click.dutiesView)
        summary->ToggleView();
      const auto target = logic.HitTest({click.x, y}, logic.Layout(QSize(880, 420)));
      QCOMPARE(target ? target->page : -1, click.page);
      if (target)
        QCOMPARE(target->row, 7);
    }
    summary->ToggleView();
    QVERIFY(!logic.DutiesView());
    QVERIFY(!logic.HitTest({800, g.headingBottom - 1}, g));
    QCOMPARE(logic.HitTest({800, 419}, g)->row, 19);
    QVERIFY(!logic.HitTest({800, 420}, g));
  }

  // Each console command of the menu and the panel is enabled under its
  // rule and opens the console on its own page.
  void commandsOpenTheirPages_data() { tabsAndHitTest_data(); }
  void commandsOpenTheirPages() {
    QFETCH(bool, hosts);
    QFETCH(bool, readers);
    Plan p;
    p.doc->settings.scheduleHosts = hosts;
    p.doc->settings.assignReaders = readers;
    CMainFrame frame(*p.doc);
    InstallCommandHandlers(frame, DialogRunner::Modal());
    QString shown;
    DialogRunner runner;
    runner.run = [&](QDialog &dialog) {
      if (auto *sheet = qobject_cast<CConsoleDlg *>(&dialog))
        shown = sheet->tabs->currentWidget()->objectName();
      return int(QDialog::Rejected);
    };
    InstallConsoleCommands(frame, *p.doc, runner);
    frame.UpdateCommandStates();
    struct Command {
      int id;
      int button;
      bool enabled;
      const char *page;
    };
    const Command commands[] = {
        {Cmd::Summary, 117, true, "summaryPage"},    {Cmd::LocalTalks, 115, true, "localTalksPage"},
        {Cmd::Chairmen, 125, true, "chairmenPage"},  {Cmd::Hospitality, 126, hosts, "hostsPage"},
        {Cmd::Readers, 127, readers, "readersPage"}, {Cmd::Outgoing, 124, true, "outgoingPage"},
    };
    for (const Command &c : commands) {
      QCOMPARE(frame.Action(c.id)->isEnabled(), c.enabled);
      QCOMPARE(frame.Panel()->Button(c.button)->isEnabled(), c.enabled);
      shown.clear();
      QCOMPARE(frame.RunCommand(c.id), c.enabled);
      QCOMPARE(shown, c.enabled ? QString::fromLatin1(c.page) : QString());
    }
  }

  // A click on a grid row opens the page on that week; Enter toggles the
  // view and leaves the console open; the window moves ten weeks, never
  // before the window's first week, and the other pages follow.
  void summaryPage() {
    Plan p;
    CPlanningWeek planning(p.doc->TodayWeek());
    CConsoleDlg sheet(*p.doc);
    AddConsolePages(sheet, *p.doc, planning, DialogRunner{});
    sheet.resize(1000, 700);
    sheet.show();
    sheet.SetActivePage(0);
    auto *summary = qobject_cast<CSummaryPage *>(sheet.Page(0));
    const CSummaryLogic::Geometry g = summary->grid->Geometry();
    QTest::mouseClick(summary->grid, Qt::LeftButton, {},
                      {g.size.width() - 20, g.Row(4).center().y()});
    auto *outgoing = qobject_cast<COutgoingPage *>(sheet.tabs->currentWidget());
    QVERIFY(outgoing);
    QCOMPARE(outgoing->Logic().SelectedRow(), 4);
    sheet.SetActivePage(0);
    QTest::keyClick(summary->grid, Qt::Key_Return);
    QVERIFY(sheet.isVisible());
    QVERIFY(summary->Logic().DutiesView());
    QCOMPARE(summary->viewButton->text().remove(u'&'), LoadText(TextId::Back)); // with its Alt key
    sheet.tabs->tabBar()->setFocus();
    QTest::keyClick(sheet.tabs->tabBar(), Qt::Key_Return);
    QVERIFY(sheet.isVisible());
    QVERIFY(!summary->Logic().DutiesView());

    const CWeek today = p.doc->TodayWeek();
    summary->forwardButton->click();
    QCOMPARE(planning.Week(), today + 10);
    QCOMPARE(outgoing->Logic().WeekOfRow(0), today + 10);
    planning.MoveTo(CWeek::OfNumber(p.doc->windowFirst + 6));
    summary->backButton->click();
    QCOMPARE(planning.Week(), p.doc->Weeks().FirstWeek());
    for (int i = 0; i < 150; ++i)
      summary->forwardButton->click();
    QCOMPARE(planning.Week(), today + 150);
    sheet.cancelButton->click();
  }

  // Each row of the grid reads to a screen reader as its week, status and
  // names.
  void summaryAccessible() {
    Plan p;
    SetLocalTalk(*p.doc, p.s + 2, p.ali, 3, p.dere);
    WeekRecord week = p.doc->GetWeek(CQrDoc::OfIndex(p.s + 2));
    week.chairmanKey = p.can;
    p.doc->StoreWeek(week, CQrDoc::OfIndex(p.s + 2));
    CPlanningWeek planning(p.doc->TodayWeek());
    CSummaryPage page(*p.doc, planning);
    page.BuildOnce();
    page.resize(900, 500);
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(page.grid);
    QVERIFY(grid);
    QCOMPARE(grid->childCount(), CSummaryLogic::Rows);
    const QString text = grid->child(2)->text(QAccessible::Name);
    QVERIFY2(text.startsWith(p.doc->FormatWeek(WeekNumber(p.s + 3), DateFormat::ShortMonthDay, 0)),
             qPrintable(text));
    for (const char *part : {"Yerel Konuşmacı Onaylanmadı", "Ali Ak", "B: X"})
      QVERIFY2(text.contains(QString::fromUtf8(part)), qPrintable(text));
    QCOMPARE(page.Logic().Status(2), int(WeekStatus::Unconfirmed));
    QVERIFY(page.legends[1]->isVisibleTo(&page));
    QVERIFY(!page.legends[3]->isVisibleTo(&page));
  }
};

QUORIL_TEST_MAIN(ConsolePagesTest)
#include "test_console_pages.moc"
