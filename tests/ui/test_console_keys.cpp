/*
 * Qt Test cases that drive a seven-tab console dialog by keyboard, mouse and button clicks, and
 * check the results: what Esc, Enter, Space, Tab and the page keys do, that every visible button
 * has its own access key and accessible name, which questions clearing and deleting ask, and how a
 * text gets its access-key marker. Each test first builds a Console fixture, then usually a Sheet
 * on that fixture's document, so row r of every page is week index s + r. ButtonsPrompter checks
 * that a question's wording matches the kind of buttons it is asked with.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestMain.h"
#include "app/ConsoleCommands.h"
#include "console/ConsoleDlg.h"
#include "console/DutyPage.h"
#include "console/EventEditorDlg.h"
#include "console/EventsPage.h"
#include "console/LocalTalksLogic.h"
#include "console/LocalTalksPage.h"
#include "console/OutgoingPage.h"
#include "console/PlanningWeek.h"
#include "console/SummaryPage.h"
#include "console/SwatchButton.h"
#include "controls/AccessKey.h"
#include "editors/CircuitListLogic.h"
#include "store/OkCancelQuestion.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <array>
#include <map>

using namespace PlanningData;

namespace {

// Our congregation Ova: Ali, Can and Ege go out, chair and read; Dan
// visits from Dere. Both optional pages are on, so the console has seven
// tabs. Row r of every page is week index s + r.
struct Console {
  TestDocument t;
  // Set from t.Open() in the constructor; every helper and test reaches the document through this
  // pointer.
  CQrDoc *doc = nullptr;
  // Keys returned by AddCongregation, AddBrother and AddHost; they stay zero until the constructor
  // fills them in.
  std::uint16_t ova = 0, dere = 0, ali = 0, can = 0, ege = 0, dan = 0, host = 0;
  // Week index of row 0, one before today's week: with todayWeek 100, row 0 is week 99 and row 3
  // is week 102.
  int s = 0;

  Console() {
    doc = &t.Open();
    // With both options on, the tabs run summary 0, local talks 1, chairmen 2, hosts 3, readers 4,
    // outgoing 5 and events 6, as the data rows below use them.
    doc->settings.scheduleHosts = true;
    doc->settings.assignReaders = true;
    ova = AddCongregation(*doc, QStringLiteral("Ova"));
    dere = AddCongregation(*doc, QStringLiteral("Dere"));
    ali = AddBrother(*doc, QStringLiteral("Ali"), QStringLiteral("Ak"), ova, {3, 4});
    can = AddBrother(*doc, QStringLiteral("Can"), QStringLiteral("Bal"), ova, {4});
    ege = AddBrother(*doc, QStringLiteral("Ege"), QStringLiteral("Cem"), ova, {5});
    dan = AddBrother(*doc, QStringLiteral("Dan"), QStringLiteral("Er"), dere, {3});
    doc->WriteOurCongregation(ova);
    CLocalSpeakerList &locals = doc->LocalSpeakers();
    // Every entry of the local speaker list gets the outgoing, chairman and reader roles, so the
    // duty pages have holders to offer.
    for (int e = 0; e < locals.Count(); ++e)
      for (int role : {LocalRole::Outgoing, LocalRole::Chairman, LocalRole::Reader})
        locals.SetRole(e, role, true);
    // Value-initialised, so only the name written next is non-zero.
    HostRecord rec{};
    RecordText::Write(rec.name, QStringLiteral("Bora Bey"));
    host = doc->Hosts().AddHost(rec);
    s = doc->todayWeek - 1;
  }
  // Reads one week, changes one field and stores it back. The member pointer lets one helper set
  // chairmanKey, readerKey or hostKey. The row may be negative to reach weeks before row 0, as
  // deletingAHostAsks does.
  void SetDuty(int row, std::uint16_t WeekRecord::*field, std::uint16_t key) {
    WeekRecord w = doc->GetWeek(CQrDoc::OfIndex(s + row));
    w.*field = key;
    doc->StoreWeek(w, CQrDoc::OfIndex(s + row));
  }
};

// A shown, active console with every page; the runner records the class
// of every dialog it is asked to run and cancels it.
struct Sheet {
  // Class names of the dialogs the runner was asked to run, in order.
  QStringList opened;
  // Declared before sheet so it is built first and destroyed last; the pages receive it by
  // reference from AddConsolePages.
  CPlanningWeek planning;
  CConsoleDlg sheet;

  explicit Sheet(CQrDoc &doc) : planning(doc.TodayWeek()), sheet(doc) {
    DialogRunner runner;
    // The lambda holds this, so names go into the Sheet that built the pages. Every dialog is
    // rejected, so no picker or editor changes the document.
    runner.run = [this](QDialog &dialog) {
      opened << QString::fromLatin1(dialog.metaObject()->className());
      return int(QDialog::Rejected);
    };
    AddConsolePages(sheet, doc, planning, runner);
    // Shown and made the active window so key clicks and focus moves reach the console as they
    // would when a user types into it.
    sheet.resize(1024, 740);
    sheet.show();
    QApplication::setActiveWindow(&sheet);
  }
  // Switches to the page first, so it is built, then casts it; returns null when the page at that
  // index is not of class Page.
  template <class Page> Page *Show(int index) {
    sheet.SetActivePage(index);
    return qobject_cast<Page *>(sheet.Page(index));
  }
};

// The buttons a user sees with a page: the page's own and the console's.
QList<QAbstractButton *> VisibleButtons(CConsoleDlg &sheet) {
  QList<QAbstractButton *> buttons;
  // isVisibleTo asks whether the button would show with the sheet. Buttons whose parent is a tab
  // bar are skipped because they belong to the bar, not to a page.
  for (QAbstractButton *b : sheet.findChildren<QAbstractButton *>())
    if (b->isVisibleTo(&sheet) && !qobject_cast<QTabBar *>(b->parentWidget()))
      buttons << b;
  return buttons;
}

// Empty when Qt has no accessible interface for the widget, which buttonsHaveNames then reports as
// a button without a name.
QString AccessibleName(QWidget *widget) {
  QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(QAccessible::Name) : QString();
}

// Records which buttons each question was asked with, and fails a
// question whose words name the buttons of the other kind.
struct ButtonsPrompter : ScriptedPrompter, OkCancelPrompter {
  // Texts of the OK/Cancel questions, in the order they were asked.
  QStringList okCancel;
  // Fails when a yes/no question names the OK or Cancel button words.
  bool AskYesNo(const QString &text) override {
    if (text.contains(QStringLiteral("Tamam")) || text.contains(QStringLiteral("İPTAL")))
      QTest::qFail("a yes/no question names OK or Cancel", __FILE__, __LINE__);
    return ScriptedPrompter::AskYesNo(text);
  }
  bool AskOkCancel(const QString &text) override {
    okCancel << text;
    if (text.contains(QStringLiteral("Evet")) || text.contains(QStringLiteral("Hayır")))
      QTest::qFail("an OK/Cancel question names Yes or No", __FILE__, __LINE__);
    // Both kinds of question draw on the same scripted answers, so one Expect queue serves them in
    // order.
    return ScriptedPrompter::AskYesNo(text);
  }
};

} // namespace

// Keyboard, access-key, accessibility and question behaviour of the console and its editors.
class ConsoleKeysTest : public QObject {
  Q_OBJECT
private slots:
  // Esc and "İptal" ask before they throw changes away, and only when
  // something changed since the console opened or since the last Apply.
  void cancelAsksAfterChanges_data() {
    QTest::addColumn<bool>("byKey");  // Esc, or the "İptal" button
    QTest::addColumn<bool>("edit");   // a tick is changed
    QTest::addColumn<bool>("apply");  // then applied
    QTest::addColumn<int>("answer");  // -1: no question expected
    QTest::addColumn<bool>("closed"); // the console closed
    QTest::addColumn<bool>("kept");   // the tick is still in memory
    // Answer 1 is "Evet": the console closes and the unapplied tick is gone. Answer 0 keeps the
    // console open with the tick.
    QTest::newRow("Esc, nothing changed") << true << false << false << -1 << true << false;
    QTest::newRow("Esc, changed, Evet") << true << true << false << 1 << true << false;
    QTest::newRow("Esc, changed, Hayır") << true << true << false << 0 << false << true;
    QTest::newRow("İptal, changed, Hayır") << false << true << false << 0 << false << true;
    QTest::newRow("İptal, changed, Evet") << false << true << false << 1 << true << false;
    // After Apply nothing has changed since the last Apply, so no question is asked; the tick
    // survives the close because Apply stored it.
    QTest::newRow("İptal after Apply") << false << true << true << -1 << true << true;
  }
  void cancelAsksAfterChanges() {
    QFETCH(bool, byKey);
    QFETCH(bool, edit);
    QFETCH(bool, apply);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, kept);
    Console c;
    QVERIFY(c.doc->SaveWeeks() && c.doc->SaveEvents());
    Sheet s(*c.doc);
    auto *page = s.Show<CLocalTalksPage>(1);
    if (edit) {
      // Row 2 is week s + 2; Space on its Requested cell ticks it, and the check reads
      // requestedWeek.
      page->weekList->setCurrentIndex(
          page->weekList->model()->index(2, CLocalTalksLogic::Requested));
      QTest::keyClick(page->weekList, Qt::Key_Space);
      QVERIFY(c.doc->GetWeek(CQrDoc::OfIndex(c.s + 2)).requestedWeek != 0);
    }
    if (apply)
      s.sheet.applyButton->click();
    // Queued only when a question is expected; answer 1 queues true.
    if (answer >= 0)
      c.t.prompter.Expect(QStringLiteral("Yapılan değişiklikler kaydedilmesin mi?"), answer == 1);
    if (byKey)
      QTest::keyClick(page->weekList, Qt::Key_Escape);
    else
      s.sheet.cancelButton->click();
    QVERIFY(c.t.prompter.AllAnswered());
    QCOMPARE(s.sheet.isVisible(), !closed);
    QCOMPARE(c.doc->GetWeek(CQrDoc::OfIndex(c.s + 2)).requestedWeek != 0, kept);
  }

  // Enter on a list acts on its row as a double-click does and never
  // closes the console with OK.
  void enterActsOnTheRow_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("column"); // of the local talks table
    QTest::addColumn<QString>("dialog");
    QTest::newRow("local talks, speaker")
        << 1 << int(CLocalTalksLogic::Speaker) << "CSpeakerPickerDlg";
    // The date column opens the speaker picker, just as the speaker column does.
    QTest::newRow("local talks, date") << 1 << int(CLocalTalksLogic::Date) << "CSpeakerPickerDlg";
    QTest::newRow("local talks, talk") << 1 << int(CLocalTalksLogic::Number) << "CTalkPickerDlg";
    QTest::newRow("local talks, congregation")
        << 1 << int(CLocalTalksLogic::Congregation) << "CCongregationVisitsDlg";
    // A tick column opens no dialog; the Return ticks it instead, which the last check reads from
    // confirmedWeek.
    QTest::newRow("local talks, tick") << 1 << int(CLocalTalksLogic::Confirmed) << "";
    QTest::newRow("chairmen") << 2 << 0 << "CDutyListDlg";
    QTest::newRow("hosts") << 3 << 0 << "CCircuitListDlg";
    QTest::newRow("readers") << 4 << 0 << "CDutyListDlg";
    QTest::newRow("outgoing") << 5 << 0 << "CBrotherListDlg";
    QTest::newRow("events") << 6 << 0 << "CEventEditorDlg";
  }
  void enterActsOnTheRow() {
    QFETCH(int, page);
    QFETCH(int, column);
    QFETCH(QString, dialog);
    Console c;
    SpecialEventRecord event{};
    // An event at week s + 8 gives the events page a row 0.
    event.week = std::uint16_t(c.s + 8);
    event.flags = std::uint16_t(1u << WeekFlag::OtherEvent);
    RecordText::Write(event.name, QStringLiteral("Bayram"));
    QVERIFY(c.doc->PutEvent(event));
    Sheet s(*c.doc);
    s.sheet.SetActivePage(page);
    // The first item view found under the page is the list the keys go to.
    QAbstractItemView *list = s.sheet.Page(page)->findChild<QAbstractItemView *>();
    QVERIFY(list);
    QVERIFY(list->model()->rowCount() > 0);
    const QModelIndex index = list->model()->index(0, column);
    list->setFocus();
    // A click chooses the row, as a user would before pressing Enter.
    if (column < CLocalTalksLogic::Requested)
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    // Tick columns get no mouse click, only this current index, so the Return is the only action
    // that reaches them.
    list->setCurrentIndex(index);
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(s.sheet.isVisible());
    // Still Rejected: the Return did not accept the console with OK.
    QCOMPARE(s.sheet.result(), int(QDialog::Rejected));
    // The runner saw exactly one dialog of the expected class, or none for a tick.
    QCOMPARE(s.opened, dialog.isEmpty() ? QStringList() : QStringList{dialog});
    if (dialog.isEmpty())
      QVERIFY(c.doc->GetWeek(CQrDoc::OfIndex(c.s)).confirmedWeek != 0);
  }

  // The ticks change from the keyboard: Space or Enter on a tick column
  // turns it on and off, and the cursor stays in its column.
  void ticksFromTheKeyboard_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::newRow("İstendi, Space") << int(CLocalTalksLogic::Requested) << int(Qt::Key_Space);
    QTest::newRow("Onaylandı, Enter") << int(CLocalTalksLogic::Confirmed) << int(Qt::Key_Return);
    QTest::newRow("Hatırlat, Space") << int(CLocalTalksLogic::Reminder) << int(Qt::Key_Space);
  }
  void ticksFromTheKeyboard() {
    QFETCH(int, column);
    QFETCH(int, key);
    Console c;
    Sheet s(*c.doc);
    auto *page = s.Show<CLocalTalksPage>(1);
    page->weekList->setFocus();
    // Row 4 is week s + 4.
    page->weekList->setCurrentIndex(page->weekList->model()->index(4, column));
    // Picks the field by its offset from Requested, so the three tick columns must be consecutive
    // in the order requested, confirmed, reminder; for example, Confirmed gives index 1,
    // confirmedWeek.
    auto field = [&] {
      const WeekRecord w = c.doc->GetWeek(CQrDoc::OfIndex(c.s + 4));
      return std::array<int, 3>{w.requestedWeek, w.confirmedWeek,
                                w.reminderWeek}[std::size_t(column - CLocalTalksLogic::Requested)];
    };
    QTest::keyClick(page->weekList, Qt::Key(key));
    QCOMPARE(field(), c.doc->todayWeek); // the console's first week
    QCOMPARE(page->weekList->currentIndex().column(), column);
    // A second press of the same key clears the field back to 0.
    QTest::keyClick(page->weekList, Qt::Key(key));
    QCOMPARE(field(), 0);
    QVERIFY(s.sheet.isVisible());
  }

  // Tab leaves the table and keeps the week; the page keys work from
  // anywhere in the console and wrap around.
  void pageKeys_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    const int ctrl = int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Tab") << 1 << int(Qt::Key_Tab) << ctrl << 2;
    QTest::newRow("Ctrl+PgDn") << 1 << int(Qt::Key_PageDown) << ctrl << 2;
    QTest::newRow("Ctrl+PgUp") << 1 << int(Qt::Key_PageUp) << ctrl << 0;
    QTest::newRow("Ctrl+Shift+Tab")
        << 1 << int(Qt::Key_Backtab) << (ctrl | int(Qt::ShiftModifier)) << 0;
    // With seven tabs the keys wrap: PgDn on tab 6 goes to tab 0, and PgUp on tab 0 goes to tab 6.
    QTest::newRow("Ctrl+PgDn on the last") << 6 << int(Qt::Key_PageDown) << ctrl << 0;
    QTest::newRow("Ctrl+PgUp on the first") << 0 << int(Qt::Key_PageUp) << ctrl << 6;
  }
  void pageKeys() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    Console c;
    Sheet s(*c.doc);
    QVERIFY(QTest::qWaitForWindowActive(&s.sheet));
    s.sheet.SetActivePage(from);
    // Focus starts on the page's item view, or on the page itself when it has none, so the key
    // comes from inside the page.
    QWidget *focus = s.sheet.Page(from)->findChild<QAbstractItemView *>();
    if (!focus)
      focus = s.sheet.Page(from);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(s.sheet.tabs->currentWidget(), s.sheet.Page(to));
  }

  void tabLeavesTheTable() {
    Console c;
    Sheet s(*c.doc);
    QVERIFY(QTest::qWaitForWindowActive(&s.sheet));
    auto *page = s.Show<CLocalTalksPage>(1);
    page->SelectRow(3);
    page->weekList->setFocus();
    // Tab moves focus out of the table while the selected row stays 3.
    QTest::keyClick(page->weekList, Qt::Key_Tab);
    QVERIFY(!page->weekList->hasFocus());
    QCOMPARE(page->Logic().SelectedRow(), 3);
  }

  // Every button a page shows has an Alt key of its own, the console's
  // buttons included, in the states that show the most buttons.
  void accessKeysUniqueOnEveryPage_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("swapping");
    // One plain row per tab; the swapping rows below cover only the pages with a swap control.
    for (int page = 0; page < 7; ++page)
      QTest::addRow("page %d", page) << page << false;
    QTest::newRow("local talks, swapping") << 1 << true;
    QTest::newRow("chairmen, swapping") << 2 << true;
    QTest::newRow("outgoing, swapping") << 5 << true;
  }
  void accessKeysUniqueOnEveryPage() {
    QFETCH(int, page);
    QFETCH(bool, swapping);
    Console c;
    // Row 0 gets a visiting speaker who spoke three weeks before and is away, two outgoing talks,
    // an away outgoing brother, and chairman, reader and host duties, so each page shows its
    // fullest set of buttons.
    SetLocalTalk(*c.doc, c.s, c.dan, 3, c.dere);
    SetLocalTalk(*c.doc, c.s - 3, c.dan, 3, c.dere); // he spoke before
    c.doc->AddUnavailable(c.dan, CQrDoc::OfIndex(c.s));
    SetOutgoing(*c.doc, c.s, 0, c.ali, 4, c.dere);
    SetOutgoing(*c.doc, c.s + 1, 0, c.can, 4, c.dere);
    c.doc->AddUnavailable(c.ali, CQrDoc::OfIndex(c.s));
    c.SetDuty(0, &WeekRecord::chairmanKey, c.can);
    c.SetDuty(0, &WeekRecord::readerKey, c.ege);
    c.SetDuty(0, &WeekRecord::hostKey, c.host);
    SpecialEventRecord event{};
    event.week = std::uint16_t(c.s + 8);
    event.flags = std::uint16_t(1u << WeekFlag::OtherEvent);
    QVERIFY(c.doc->PutEvent(event));
    Sheet s(*c.doc);
    s.sheet.SetActivePage(page);
    s.sheet.Page(page)->SelectRow(0);
    // On the events page the first event row is also clicked, as a user choosing it would.
    if (auto *events = qobject_cast<CEventsPage *>(s.sheet.Page(page)))
      QTest::mouseClick(
          events->eventList->viewport(), Qt::LeftButton, {},
          events->eventList->visualRect(events->eventList->model()->index(0, 0)).center());
    if (swapping) {
      // Swap mode is entered with thirdButton on the local talks page and with swapButton on the
      // duty and outgoing pages.
      if (auto *local = qobject_cast<CLocalTalksPage *>(s.sheet.Page(page)))
        local->thirdButton->click();
      if (auto *duty = qobject_cast<CDutyPage *>(s.sheet.Page(page)))
        duty->swapButton->click();
      if (auto *out = qobject_cast<COutgoingPage *>(s.sheet.Page(page)))
        out->swapButton->click();
    }
    std::map<int, QString> keys;
    int seen = 0;
    for (QAbstractButton *b : VisibleButtons(s.sheet)) {
      if (qobject_cast<CSwatchButton *>(b))
        continue; // a legend, not pressed
      ++seen;
      // AccessKeyOf returns 0 when a text has no marker, and the key upper-cased otherwise, so
      // "&tamam" and "&Tamam" collide; the map keeps the first text for the failure message.
      const int key = AccessKeyOf(b->text());
      QVERIFY2(key != 0, qPrintable(b->objectName() + ": " + b->text()));
      const auto [at, fresh] = keys.emplace(key, b->text());
      QVERIFY2(fresh, qPrintable(b->text() + " / " + at->second));
    }
    QVERIFY(seen > 4); // the console's four and the page's own
  }

  // Every button says what it does: a name, unique beside the others shown
  // with it (the green legend is not "Tamam" beside OK).
  void buttonsHaveNames_data() {
    QTest::addColumn<int>("page");
    for (int page = 0; page < 7; ++page)
      QTest::addRow("page %d", page) << page;
  }
  void buttonsHaveNames() {
    QFETCH(int, page);
    Console c;
    // Unlike SetEvent in the other file, the mark is set directly on the week list.
    c.doc->Weeks().MarkEvent(CQrDoc::OfIndex(c.s + 2),
                             std::uint16_t(1u << WeekFlag::Assembly)); // complete
    SetLocalTalk(*c.doc, c.s, c.dan, 3, c.dere);                       // incomplete
    SetOutgoing(*c.doc, c.s, 0, c.ali, 4, c.dere);
    c.SetDuty(0, &WeekRecord::chairmanKey, c.can);
    Sheet s(*c.doc);
    s.sheet.SetActivePage(page);
    s.sheet.Page(page)->SelectRow(0);
    // On the summary page the first legend must be visible, so its name is checked alongside OK.
    if (auto *summary = qobject_cast<CSummaryPage *>(s.sheet.Page(page)))
      QVERIFY(summary->legends[0]->isVisible());
    std::map<QString, QString> names;
    for (QAbstractButton *b : VisibleButtons(s.sheet)) {
      const QString name = AccessibleName(b).trimmed();
      QVERIFY2(!name.isEmpty(), qPrintable(b->objectName()));
      // Names are compared lower-cased, so "Tamam" and "tamam" count as the same name.
      const auto [at, fresh] = names.emplace(name.toLower(), b->objectName());
      QVERIFY2(fresh, qPrintable(name + ": " + b->objectName() + " / " + at->second));
    }
  }

  // Clearing several weeks, or one week's choices, asks once and names how
  // many weeks go; a fill asks nothing.
  void clearingAsks_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("filled"); // weeks with a holder from row 0
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("answer");
    QTest::newRow("local talks, kept") << 1 << 1 << "1 haftanın seçimleri" << false;
    QTest::newRow("local talks, cleared") << 1 << 1 << "1 haftanın seçimleri" << true;
    QTest::newRow("chairmen, kept") << 2 << 3 << "3 haftanın başkanlık edeni" << false;
    QTest::newRow("chairmen, cleared") << 2 << 3 << "3 haftanın başkanlık edeni" << true;
    QTest::newRow("hosts, cleared") << 3 << 2 << "2 haftanın kalacak yeri" << true;
    QTest::newRow("readers, kept") << 4 << 4 << "4 haftanın okuyucusu" << false;
    // With no week filled, the auto button fills instead of clearing, asks nothing, and leaves row
    // 0 with a holder.
    QTest::newRow("chairmen, fill") << 2 << 0 << "" << true;
  }
  void clearingAsks() {
    QFETCH(int, page);
    QFETCH(int, filled);
    QFETCH(QString, question);
    QFETCH(bool, answer);
    Console c;
    // The field and holder follow the page: speakerKey and Dan for local talks, chairmanKey and
    // Can for chairmen, hostKey and the host for hosts, and readerKey and Can for readers.
    std::uint16_t WeekRecord::*field = page == 1   ? &WeekRecord::speakerKey
                                       : page == 2 ? &WeekRecord::chairmanKey
                                       : page == 3 ? &WeekRecord::hostKey
                                                   : &WeekRecord::readerKey;
    const std::uint16_t holder = page == 1 ? c.dan : page == 3 ? c.host : c.can;
    // Rows 0 to filled − 1 get the holder; "3 haftanın" in a question matches filled = 3.
    for (int row = 0; row < filled; ++row)
      if (page == 1)
        SetLocalTalk(*c.doc, c.s + row, c.dan, 3, c.dere);
      else
        c.SetDuty(row, field, holder);
    Sheet s(*c.doc);
    s.sheet.SetActivePage(page);
    s.sheet.Page(page)->SelectRow(0);
    if (!question.isEmpty())
      c.t.prompter.Expect(question, answer);
    // Local talks clear with their clear button; the duty pages use autoButton both to clear and
    // to fill.
    if (auto *local = qobject_cast<CLocalTalksPage *>(s.sheet.Page(page)))
      local->clearButton->click();
    else
      qobject_cast<CDutyPage *>(s.sheet.Page(page))->autoButton->click();
    QVERIFY(c.t.prompter.AllAnswered());
    // A yes answer empties every filled week; a no leaves the holder in each.
    for (int row = 0; row < filled; ++row)
      QCOMPARE(int(c.doc->GetWeek(CQrDoc::OfIndex(c.s + row)).*field), answer ? 0 : int(holder));
    if (!filled)
      QVERIFY(c.doc->GetWeek(CQrDoc::OfIndex(c.s)).*field != 0);
  }

  // Deleting a host named in weeks (past ones too) says so and asks; one
  // named nowhere goes at once.
  void deletingAHostAsks_data() {
    QTest::addColumn<int>("weeks");
    QTest::addColumn<bool>("answer");
    QTest::newRow("in 8 weeks, kept") << 8 << false;
    QTest::newRow("in 8 weeks, deleted") << 8 << true;
    QTest::newRow("in no week") << 0 << true;
  }
  void deletingAHostAsks() {
    QFETCH(int, weeks);
    QFETCH(bool, answer);
    Console c;
    // With 8 weeks the rows run from −4 to 3, that is weeks s − 4 to s + 3, so half lie before row
    // 0.
    for (int i = 0; i < weeks; ++i) // half of them in the past
      c.SetDuty(i - weeks / 2, &WeekRecord::hostKey, c.host);
    CCircuitListLogic logic(*c.doc, {true, false, 0});
    // The fixture's host is the only row of the list.
    QCOMPARE(logic.Rows(), 1);
    logic.SelectRow(0);
    // The question names the host and counts every week, past ones included: "Bora Bey, 8 haftada
    // kalacak yer".
    if (weeks)
      c.t.prompter.Expect(QStringLiteral("Bora Bey, %1 haftada kalacak yer").arg(weeks), answer);
    logic.Ok(QString());
    QVERIFY(c.t.prompter.AllAnswered());
    // A yes answer removes the host and clears hostKey in all of his weeks; a no keeps both.
    QCOMPARE(int(c.doc->Hosts().Count()), answer ? 0 : 1);
    for (int i = 0; i < weeks; ++i)
      QCOMPARE(int(c.doc->GetWeek(CQrDoc::OfIndex(c.s + i - weeks / 2)).hostKey),
               answer ? 0 : int(c.host));
  }

  // The event editor's question names "Tamam" and "İPTAL", so it is asked
  // with those buttons; the console's own question names none and is a
  // yes/no question.
  void questionsMatchTheirButtons() {
    QTemporaryDir dir;
    // The document is built by hand rather than by TestDocument, so both kinds of question go
    // through this prompter.
    ButtonsPrompter prompter;
    DocumentSetup setup;
    setup.today = QDate(2024, 6, 12);
    setup.dataDirectory = dir.path();
    setup.settingsPath = QDir(dir.path()).filePath(QStringLiteral("quoril.INI"));
    setup.prompter = &prompter;
    CQrDoc doc(setup);
    const std::uint16_t ova = AddCongregation(doc, QStringLiteral("Ova"));
    const std::uint16_t ali = AddBrother(doc, QStringLiteral("Ali"), QStringLiteral("Ak"), ova);
    // Row 3 of the console is week todayWeek − 1 + 3, the week the talk is set in on the next
    // line.
    const int entry = 3;
    SetLocalTalk(doc, doc.todayWeek + entry - 1, ali, 3, ova);

    CEventEditorDlg dlg(doc, std::nullopt);
    dlg.weekBox->setCurrentIndex(entry);
    dlg.assemblyButton->click();
    // The event editor's question is answered false; it arrives through AskOkCancel and is
    // recorded.
    prompter.Expect(QStringLiteral("eklendiğinde"), false);
    dlg.okButton->click();
    QCOMPARE(prompter.okCancel.size(), 1);
    QVERIFY(prompter.okCancel[0].contains(QStringLiteral("Tamam")));

    CPlanningWeek planning(doc.TodayWeek());
    CConsoleDlg sheet(doc);
    AddConsolePages(sheet, doc, planning, DialogRunner{});
    sheet.SetActivePage(1);
    auto *page = qobject_cast<CLocalTalksPage *>(sheet.Page(1));
    page->SelectRow(entry);
    prompter.Expect(QStringLiteral("1 haftanın seçimleri"), true);
    page->clearButton->click();
    prompter.Expect(QStringLiteral("kaydedilmesin"), true);
    sheet.cancelButton->click();
    QVERIFY(prompter.AllAnswered());
    // Still one: the clear and cancel questions of the console both went through AskYesNo.
    QCOMPARE(prompter.okCancel.size(), 1);
  }

  void accessKeyTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first match") << "Gerçek Tanrı"
                                 << "T"
                                 << "Gerçek &Tanrı";
    // The key matches in any case: "d" marks the "D" of "Durumu".
    QTest::newRow("any case") << "Müsaitlik Durumu"
                              << "d"
                              << "Müsaitlik &Durumu";
    // Key "I" matches the dotless "ı", not an earlier letter.
    QTest::newRow("dotless i") << "Konuşmacı"
                               << "I"
                               << "Konuşmac&ı";
    // When no letter matches, the key is appended in brackets.
    QTest::newRow("no such letter") << "Ova"
                                    << "C"
                                    << "Ova (&C)";
    // A literal "&" is doubled, and the marker is added before the key: "A&B" becomes "A&&"
    // followed by "&B".
    QTest::newRow("ampersand in data") << "A&B Cemaati"
                                       << "B"
                                       << "A&&&B Cemaati";
    QTest::newRow("ampersand, then key") << "K&C"
                                         << "C"
                                         << "K&&&C";
  }
  void accessKeyTexts() {
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QString, shown);
    QCOMPARE(WithAccessKey(text, key[0]), shown);
    // AccessKeyOf returns the upper-cased key code: "d" reads back as 'D'.
    QCOMPARE(AccessKeyOf(shown), int(key[0].toUpper().unicode()));
  }
};

QUORIL_TEST_MAIN(ConsoleKeysTest)
#include "test_console_keys.moc"
