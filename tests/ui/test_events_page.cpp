/*
 * Tests the special-event editing of the planning console: what each kind of event cancels in a
 * week, the editor dialog's checks and confirmations, moving and replacing events, the list page's
 * buttons, and cancelling the whole console. Week builds one congregation with three brothers and
 * fills a single week with a talk, a chairman and a reader. Event makes event records for that
 * week or others. Logic classes are driven directly where possible. The dialog and page tests
 * click widgets and answer prompts through the test document's prompter, which is told before each
 * click which message to expect and how to answer it.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "app/ConsoleCommands.h"
#include "console/ConsoleDlg.h"
#include "console/EventEditorDlg.h"
#include "console/EventEditorLogic.h"
#include "console/EventsLogic.h"
#include "console/EventsPage.h"
#include "console/LocalTalksLogic.h"
#include "console/LocalTalksPage.h"
#include "console/PlanningWeek.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstring>
#include <map>

using namespace PlanningData;

namespace {

// Week e of the editor's list (e weeks after today) holds Ali's talk, Can
// in the chair and Cem reading.
struct Week {
  TestDocument t;
  CQrDoc *doc = nullptr;
  std::uint16_t ova = 0, ali = 0, can = 0, cem = 0;
  // Editor entry used throughout; entry e maps to document index todayWeek + e - 1, so with
  // todayWeek 100, entry 3 is index 102, shown as week number 103.
  static constexpr int Entry = 3;
  int index = 0;

  Week() {
    doc = &t.Open();
    ova = AddCongregation(*doc, QStringLiteral("Ova"));
    ali = AddBrother(*doc, QStringLiteral("Ali"), QStringLiteral("Ak"), ova, {3});
    can = AddBrother(*doc, QStringLiteral("Can"), QStringLiteral("Cin"), ova);
    cem = AddBrother(*doc, QStringLiteral("Cem"), QStringLiteral("Er"), ova);
    index = doc->todayWeek + Entry - 1;
    SetLocalTalk(*doc, index, ali, 3, ova);
    // The week record is read, changed and stored back; changing w alone would leave the document
    // as it was.
    WeekRecord w = doc->GetWeek(CQrDoc::OfIndex(index));
    w.chairmanKey = can;
    w.readerKey = cem;
    doc->StoreWeek(w, CQrDoc::OfIndex(index));
  }
  // bit is a bit position: flags gets only that one bit, so bit 2 gives flags 4. The record starts
  // zeroed, so every field not set here is 0.
  SpecialEventRecord Event(int bit, int weekIndex, const char *name) const {
    SpecialEventRecord e{};
    e.week = std::uint16_t(weekIndex);
    e.flags = std::uint16_t(1u << bit);
    RecordText::Write(e.name, QString::fromUtf8(name));
    return e;
  }
};

} // namespace

class EventsPageTest : public QObject {
  Q_OBJECT
private slots:
  // What each kind cancels in a week with a speaker, a chairman and a
  // reader, and the lines of the confirmation.
  void cancellations_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("assembly") << int(WeekFlag::Assembly)
                              << QStringList{"* Yerel Konuşmacıyı İptal et: Ali Ak *",
                                             "* Başkanlık Edeni İptal et: Can Cin *",
                                             "* Okuyucuyu İptal et: Cem Er *"};
    QTest::newRow("visit") << int(WeekFlag::OverseerVisit)
                           << QStringList{"* Yerel Konuşmacıyı İptal et: Ali Ak *",
                                          "* Okuyucuyu İptal et: Cem Er *"};
  }
  void cancellations() {
    QFETCH(int, kind);
    QFETCH(QStringList, lines);
    Week w;
    CEventEditorLogic logic(*w.doc, std::nullopt);
    // Validation reports the missing pieces in order: with no entry it asks for a week, with an
    // entry but no kind it asks for a kind, and only then does it ask for confirmation.
    QCOMPARE(logic.Validate(), CEventEditorLogic::Check::NeedWeek);
    logic.SelectEntry(Week::Entry);
    QCOMPARE(logic.Validate(), CEventEditorLogic::Check::NeedKind);
    // The typed name is expected to be replaced by the kind's stock text once a kind is chosen.
    logic.name = QStringLiteral("typed");
    logic.ChooseKind(kind);
    QCOMPARE(logic.name,
             LoadText(kind == WeekFlag::Assembly ? TextId::Assembly : TextId::OverseerVisit));
    QCOMPARE(logic.Validate(), CEventEditorLogic::Check::Confirm);
    // The event lands on the document index of the entry, and the confirmation names that week by
    // its number, index + 1.
    QCOMPARE(int(logic.Event().week), w.index);
    const QString text = logic.ConfirmationText();
    QVERIFY(
        text.startsWith(logic.name + " eklendiğinde " +
                        w.doc->FormatWeek(WeekNumber(w.index + 1), DateFormat::MonthDayYear, 0)));
    int found = 0;
    // Only lines starting with "* " are cancellations; they are matched in order, and the count
    // after the loop catches a missing line.
    for (const QString &line : text.split(u'\n'))
      if (line.startsWith(QStringLiteral("* ")))
        QCOMPARE(line, lines[found++]);
    QCOMPARE(found, lines.size());

    CEventsLogic page(*w.doc);
    // The event is stored first, then its own flags together with the kind's cancellations are
    // applied to the week.
    QVERIFY(page.Put(logic.Event(), std::nullopt));
    w.doc->ApplyCancellations(CQrDoc::OfIndex(w.index),
                              std::uint16_t(logic.Event().flags | logic.Cancellations()));
    const WeekRecord after = w.doc->GetWeek(CQrDoc::OfIndex(w.index));
    // Speaker, talk and reader are cleared by either kind; the chairman is cleared only by an
    // assembly.
    QCOMPARE(after.speakerKey + after.talkNumber + after.readerKey, 0);
    QCOMPARE(after.chairmanKey, kind == WeekFlag::Assembly ? 0 : w.can);
    CPlanningWeek planning(w.doc->TodayWeek());
    CLocalTalksLogic talks(*w.doc, planning);
    talks.Rebuild();
    // The week's local-talks row is its distance from the week of row 0, and that row is expected
    // to end with the event's text in place of a talk.
    QVERIFY(talks.RowText(CQrDoc::OfIndex(w.index) - talks.WeekOfRow(0))
                .endsWith(LoadText(kind == WeekFlag::Assembly ? TextId::Assembly
                                                              : TextId::OverseerVisit)));
  }

  // The editor's weeks start after the current one; the check boxes follow
  // the kind; a refused confirmation keeps the editor open.
  void editor() {
    Week w;
    // Entry 1 is the week after the current one, week number todayWeek + 1.
    QCOMPARE(CEventEditorLogic(*w.doc, std::nullopt).EntryText(1),
             w.doc->FormatWeek(WeekNumber(w.doc->todayWeek + 1), DateFormat::ShortMonthDayYear, 0));
    CEventEditorDlg dlg(*w.doc, std::nullopt);
    dlg.show();
    w.t.prompter.Expect(QStringLiteral("Lütfen bir Hafta Seçin"));
    dlg.okButton->click();
    dlg.weekBox->setCurrentIndex(Week::Entry);
    w.t.prompter.Expect(QStringLiteral("Lütfen bir Etkinlik Seçin"));
    dlg.okButton->click();
    // A visit is expected to leave the chairman and host boxes checked and the reader box hidden;
    // an assembly is expected to hide the parts group.
    dlg.visitButton->click();
    QVERIFY(dlg.chairmanBox->isChecked() && dlg.hostBox->isChecked());
    QVERIFY(!dlg.readerBox->isVisible());
    dlg.assemblyButton->click();
    QVERIFY(!dlg.partsBox->isVisible());
    // Answering no to the confirmation must keep the dialog open and the week's speaker in place.
    w.t.prompter.Expect(QStringLiteral("eklendiğinde"), false);
    dlg.okButton->click();
    QVERIFY(dlg.isVisible());
    QVERIFY(w.t.prompter.AllAnswered());
    QCOMPARE(w.doc->GetWeek(CQrDoc::OfIndex(w.index)).speakerKey, w.ali);
  }

  // Moving an event leaves no event behind and keeps the old week's
  // assignments; taking a week that holds another event asks first.
  void moveAndReplace() {
    Week w;
    CEventsLogic page(*w.doc);
    // Two weeks after the filled one: an "other" event goes there, and an assembly goes into the
    // week after it.
    const int other = w.index + 2;
    QVERIFY(page.Put(w.Event(WeekFlag::OtherEvent, other, "Bahar"), std::nullopt));
    QVERIFY(page.Put(w.Event(WeekFlag::Assembly, other + 1, "Toplantı"), std::nullopt));
    // The second argument names the week the event comes from, so this moves "Bahar" from other to
    // the filled week, leaving no event and no event bits behind.
    QVERIFY(page.Put(w.Event(WeekFlag::OtherEvent, w.index, "Bahar"), CQrDoc::OfIndex(other)));
    QCOMPARE(w.doc->FindEventOfWeek(CQrDoc::OfIndex(other)), 0);
    QCOMPARE(w.doc->GetWeek(CQrDoc::OfIndex(other)).flags & WeekFlag::EventBits, 0);
    QCOMPARE(page.Rows(), 2);
    QCOMPARE(w.doc->GetWeek(CQrDoc::OfIndex(w.index)).speakerKey,
             w.ali); // kept: "other" cancels nothing

    w.t.prompter.Expect(QStringLiteral("zaten bir etkinlik var"), false);
    // The assembly's week is taken; a refused prompt makes Put fail and leaves the moved event
    // where it was.
    QVERIFY(!page.Put(w.Event(WeekFlag::OtherEvent, other + 1, "Yeni"), CQrDoc::OfIndex(w.index)));
    QVERIFY(w.doc->FindEventOfWeek(CQrDoc::OfIndex(w.index)));
    w.t.prompter.Expect(QStringLiteral("zaten bir etkinlik var"), true);
    // Once the prompt is accepted, the moved event replaces the assembly, so a single row is left.
    QVERIFY(page.Put(w.Event(WeekFlag::OtherEvent, other + 1, "Yeni"), CQrDoc::OfIndex(w.index)));
    QCOMPARE(page.Rows(), 1);
    QVERIFY(page.Select(0));
    QVERIFY(page.DeleteSelected());
    QCOMPARE(page.Rows(), 0);
    QCOMPARE(w.doc->GetWeek(CQrDoc::OfIndex(other + 1)).flags & WeekFlag::EventBits, 0);
    // Deleting clears the selection, so a second delete finds nothing and returns false.
    QVERIFY(!page.DeleteSelected());
  }

  // "Düzenle" and "Sil" act on the highlighted row, whether the mouse or
  // the arrow keys chose it; after a change no row is highlighted and they
  // do nothing.
  void actsOnTheHighlightedRow_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("edited");
    // Each row holds the steps, the names of the events left, and the name the editor was opened
    // on, empty when none was opened.
    const QStringList all{"A", "B", "C"};
    // A click on row 0 and two arrow presses highlight C, which is deleted.
    QTest::newRow("click, then arrows")
        << QStringList{"click0", "down", "down", "delete"} << QStringList{"A", "B"} << QString();
    // After B is deleted nothing is highlighted, so the second delete and the edit are ignored.
    QTest::newRow("nothing after a deletion")
        << QStringList{"click1", "delete", "delete", "edit"} << QStringList{"A", "C"} << QString();
    // The arrow moves from A to B; the editor opens on B and is rejected, so nothing changes.
    QTest::newRow("edit after arrows")
        << QStringList{"click0", "down", "edit"} << all << QStringLiteral("B");
    QTest::newRow("nothing highlighted") << QStringList{"delete", "edit"} << all << QString();
  }
  void actsOnTheHighlightedRow() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, left);
    QFETCH(QString, edited);
    Week w;
    // Events A, B and C go into the three weeks after the filled one, in that order.
    for (int i = 0; i < 3; ++i)
      QVERIFY(w.doc->PutEvent(w.Event(WeekFlag::OtherEvent, w.index + 1 + i,
                                      QByteArray(1, char('A' + i)).constData())));
    QString opened;
    DialogRunner runner;
    // Records which event the editor was opened on and rejects it, so editing never changes the
    // document.
    runner.run = [&](QDialog &dialog) {
      opened = RecordText::Read(dynamic_cast<CEventEditorDlg &>(dialog).Event().name);
      return int(QDialog::Rejected);
    };
    CEventsPage page(*w.doc, runner);
    // The page is sized and shown so the list has real geometry, since the click point comes from
    // the row's visualRect.
    page.resize(500, 400);
    page.show();
    page.BuildOnce();
    for (const QString &step : steps) {
      if (step.startsWith(QStringLiteral("click"))) {
        // The digit at the end of a click step is the row to click, so "click1" picks row 1.
        const QModelIndex index = page.eventList->model()->index(step.back().digitValue(), 0);
        QTest::mouseClick(page.eventList->viewport(), Qt::LeftButton, {},
                          page.eventList->visualRect(index).center());
      } else if (step == QStringLiteral("down")) {
        QTest::keyClick(page.eventList, Qt::Key_Down);
      } else {
        (step == QStringLiteral("edit") ? page.editButton : page.deleteButton)->click();
      }
    }
    QStringList names;
    for (const SpecialEventRecord &event : w.doc->Events().Events())
      names << RecordText::Read(event.name);
    QCOMPARE(names, left);
    QCOMPARE(opened, edited);
  }

  // Cancel after edits on both pages leaves both files as they were and
  // memory equal to them.
  void cancelAfterTwoPages() {
    Week w;
    CQrDoc &doc = *w.doc;
    // Saving first makes the files match memory, so the snapshots of the folder and of the week
    // slots are the state cancel must return to.
    QVERIFY(doc.SaveWeeks() && doc.SaveEvents());
    const auto files = DirectoryContents(w.t.dir.path());
    const std::vector<WeekRecord> weeks = doc.Weeks().Slots();
    DialogRunner runner;
    // The editor picks the filled week, makes it an assembly and confirms, as a user would after
    // pressing the page's add button.
    runner.run = [&](QDialog &dialog) {
      auto &editor = dynamic_cast<CEventEditorDlg &>(dialog);
      editor.weekBox->setCurrentIndex(Week::Entry);
      editor.assemblyButton->click();
      w.t.prompter.Expect(QStringLiteral("eklendiğinde"), true);
      editor.okButton->click();
      return editor.result();
    };
    CPlanningWeek planning(doc.TodayWeek());
    CConsoleDlg sheet(doc);
    AddConsolePages(sheet, doc, planning, runner);
    sheet.SetActivePage(1);
    auto *talks = qobject_cast<CLocalTalksPage *>(sheet.Page(1));
    // Clears the talk of the first row on the local-talks page.
    talks->SelectRow(0);
    talks->clearButton->click();
    sheet.SetActivePage(4); // the last tab with both options off
    auto *events = qobject_cast<CEventsPage *>(sheet.Page(4));
    QVERIFY(events && events->IsBuilt());
    events->addButton->click();
    QCOMPARE(events->Logic().Rows(), 1);
    // After the edits on both pages, the filled week has no speaker in memory.
    QCOMPARE(doc.GetWeek(CQrDoc::OfIndex(w.index)).speakerKey, 0);
    // Cancelling asks about leaving the changes unsaved; answering yes must undo both pages'
    // changes.
    w.t.prompter.Expect(QStringLiteral("kaydedilmesin"), true);
    sheet.cancelButton->click();
    // Neither file changed on disk, no event remains in memory, and the week slots equal the
    // snapshot byte for byte.
    QCOMPARE(DirectoryContents(w.t.dir.path()), files);
    QCOMPARE(doc.Events().Events().size(), std::size_t(0));
    QVERIFY(std::memcmp(doc.Weeks().Slots().data(), weeks.data(),
                        weeks.size() * sizeof(WeekRecord)) == 0);
  }
};

QUORIL_TEST_MAIN(EventsPageTest)
#include "test_events_page.moc"
