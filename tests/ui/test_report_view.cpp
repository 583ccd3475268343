/*
 * Checks the report view inside a shown main frame. The areas covered are the programme and
 * speaker-talks commands, paging and scrolling, the context menu, choosing fonts, printing page
 * ranges and saving PDFs. Shown builds a document with a distant congregation, one outgoing
 * brother, and optional outgoing talks over 60 weeks. It installs the report commands with a
 * runner that answers the week picker, and it counts how often that picker ran. Printed output is
 * checked by turning the PDF into text with the external pdftotext tool and comparing the pages.
 */
#include "PlanningData.h"
#include "TestDocument.h"

#include "TestMain.h"
#include "app/CommandHandlers.h"
#include "app/CommandIds.h"
#include "app/EditorCommands.h"
#include "app/MainFrame.h"
#include "app/QrView.h"
#include "app/ReportCommands.h"
#include "editors/BrotherListDlg.h"
#include "pickers/WeekRangeDlg.h"
#include "reports/ProgrammeReport.h"
#include "reports/SpeakerTalksReport.h"

#include <QDir>
#include <QListView>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QTest>

using namespace PlanningData;

namespace {

// Runs the week range picker as the user would: n weeks from its first
// row.
DialogRunner ChooseWeeks(int count, int *runs) {
  // Starts from the modal runner and replaces only its run callback, which also counts each call
  // through runs.
  DialogRunner runner = DialogRunner::Modal();
  runner.run = [count, runs](QDialog &dialog) {
    ++*runs;
    auto &dlg = dynamic_cast<CWeekRangeDlg &>(dialog);
    // Row count - 1 stands for count weeks; for example, row 29 means 30 weeks.
    dlg.countList->setCurrentIndex(dlg.countList->model()->index(count - 1, 0));
    return int(QDialog::Accepted);
  };
  return runner;
}

struct Shown {
  TestDocument t;
  CQrDoc *doc = nullptr;
  std::unique_ptr<CMainFrame> frame;
  CQrView *view = nullptr;
  int runs = 0;

  // outgoingPerWeek talks are set for each of 60 weeks starting five weeks before today, so with 5
  // per week the programme fills several pages.
  explicit Shown(int weeks, int outgoingPerWeek = 0) {
    doc = &t.Open();
    doc->ReadFonts(false);
    const std::uint16_t away = AddCongregation(*doc, QStringLiteral("Uzak"));
    const std::uint16_t brother = AddBrother(*doc, "Giden", "Kardeş", 0);
    for (int i = 0; i < 60; ++i)
      for (int slot = 0; slot < outgoingPerWeek; ++slot)
        SetOutgoing(*doc, doc->todayWeek - 5 + i, slot, brother, 3, away);
    frame = std::make_unique<CMainFrame>(*doc);
    InstallCommandHandlers(*frame, DialogRunner::Modal());
    view = InstallReportCommands(*frame, *doc, ChooseWeeks(weeks, &runs));
    // A fixed size keeps the page count and scroll range the same from run to run.
    frame->resize(800, 700);
    frame->show();
  }
};

// What a recorded PDF says, page by page.
QStringList PdfPages(const QString &path) {
  QProcess process;
  // pdftotext must be found on the PATH. -layout keeps the page layout, and - sends the text to
  // standard output.
  process.start("pdftotext", {"-layout", path, "-"});
  process.waitForFinished(60000);
  // Pages are split on form feeds. The empty piece after the last form feed is dropped, so the
  // list size equals the page count.
  QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QChar('\f'));
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
    pages.removeLast();
  return pages;
}

} // namespace

class ReportViewTest : public QObject {
  Q_OBJECT
private slots:
  // The programme command asks for the weeks, then shows them in report
  // mode; Esc goes back to the panel.
  void programmeCommandAndEsc() {
    Shown s(30, 5);
    QVERIFY(s.frame->RunCommand(Cmd::Programme));
    QCOMPARE(s.runs, 1);
    QVERIFY(s.frame->ReportShown());
    QCOMPARE(s.view->CurrentReport(), ReportType::Programme);
    QVERIFY(s.view->PageCount() >= 5);
    QVERIFY(s.frame->Action(Cmd::Print)->isEnabled());
    QVERIFY(s.frame->Action(Cmd::SaveAsPdf)->isEnabled());
    QVERIFY(s.view->verticalScrollBar()->maximum() > 4 * 11 * s.view->logicalDpiY());
    // Setting QUORIL_SHOT_DIR saves a screenshot of the frame for inspection by hand.
    if (const QString dir = qEnvironmentVariable("QUORIL_SHOT_DIR"); !dir.isEmpty())
      s.frame->grab().save(QDir(dir).filePath("report-view.png"));
    QTest::keyClick(s.view, Qt::Key_End);
    QCOMPARE(s.view->verticalScrollBar()->value(), s.view->verticalScrollBar()->maximum());
    QTest::keyClick(s.view, Qt::Key_Escape);
    QVERIFY(!s.frame->ReportShown());
    QVERIFY(!s.frame->Action(Cmd::Print)->isEnabled());
  }

  // Brothers deleted while the speakers' talks are shown: the report is
  // laid out again, so it lists only the brothers that are left.
  void shownReportFollowsTheData() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    doc.ReadFonts(false);
    const std::uint16_t ova = AddCongregation(doc, QStringLiteral("Ova"));
    // Sixty brothers, Ad00 to Ad59, make the speakers' talks report run past one page.
    for (int i = 0; i < 60; ++i)
      AddBrother(doc, QStringLiteral("Ad%1").arg(i, 2, 10, QChar('0')), QStringLiteral("Soyad"),
                 ova, {1 + i % 9, 20 + i % 7});
    DialogRunner runner;
    // The brother list dialog is never really shown. Instead the runner deletes speakers from the
    // end until three remain, then cancels. Any other dialog is accepted, which picks every
    // congregation.
    runner.run = [&doc](QDialog &dialog) {
      if (qobject_cast<CBrotherListDlg *>(&dialog)) {
        while (doc.Speakers().Count() > 3)
          doc.DeleteSpeaker(doc.Speakers().Count() - 1);
        return int(QDialog::Rejected);
      }
      return int(QDialog::Accepted); // every congregation
    };
    CMainFrame frame(doc);
    InstallCommandHandlers(frame, DialogRunner::Modal());
    CQrView *view = InstallReportCommands(frame, doc, runner);
    InstallEditorCommands(frame, doc, runner);
    frame.resize(800, 700);
    frame.show();
    QVERIFY(frame.RunCommand(Cmd::SpeakerTalks));
    const int before = view->PageCount();
    QVERIFY(before > 1);
    QVERIFY(frame.RunCommand(Cmd::Brothers));
    QVERIFY(frame.ReportShown());
    QCOMPARE(view->PageCount(), 1);
    const auto *report = dynamic_cast<const CSpeakerTalksReport *>(view->Report());
    QVERIFY(report);
    QCOMPARE(report->Entries().size(), std::size_t(3));
    // Each entry is a speaker index, so an index left over from before the deletion would fail
    // here.
    for (int entry : report->Entries())
      QVERIFY(doc.Speakers().IsValidIndex(entry));
    // The viewport must still paint after the data changed under it.
    QVERIFY(!view->viewport()->grab().isNull());
  }

  void contextMenuOnlyForTheProgramme() {
    Shown s(2);
    // With no report shown, the view is in panel mode and offers no menu.
    QVERIFY(!s.view->ContextMenu()); // panel mode
    s.frame->RunCommand(Cmd::Programme);
    const std::unique_ptr<QMenu> menu = s.view->ContextMenu();
    QVERIFY(menu);
    QStringList texts;
    for (const QAction *action : menu->actions())
      texts << action->text();
    QCOMPARE(texts, QStringList({"Seçenekler", "Başlık için Font", "Tarih için Font",
                                 "Konuşma için Font", "Açıklamalar için Font",
                                 "Konuşmacı için Font", "Metin için Font", "Fontları Sıfırla"}));
    // The last action resets the fonts, and the flag shows the reset reached the document.
    menu->actions().last()->trigger(); // reset fonts runs through the frame
    QVERIFY(s.doc->fonts.defaultsApplied);
    // A programme report shown under the TalkSpeakers type gives no menu, so the menu follows the
    // report type, not the report object.
    s.view->ShowReport(ReportType::TalkSpeakers,
                       std::make_unique<CProgrammeReport>(*s.doc, s.doc->TodayWeek() + 1, 1));
    QVERIFY(!s.view->ContextMenu());
  }

  // A colour alone is taken with the font kept; a taller font lays the
  // weeks out again; a cancelled chooser changes nothing.
  void choosingFonts() {
    Shown s(30, 5);
    s.frame->RunCommand(Cmd::Programme);
    const int pages = s.view->PageCount();
    const StoredFont before = s.doc->fonts[FontSlot::Text];
    QString title;
    // The stub stands in for the font dialog. It edits the setting in place, and its return value
    // says whether the edit is taken.
    s.view->SetFontChooser([&title](StoredFont &setting, const QString &t, QWidget *) {
      title = t;
      // Only the colour changes; the height check below shows the rest of the font is kept.
      setting.colour = 0x0000FF;
      return true;
    });
    QVERIFY(s.frame->RunCommand(Cmd::TextFont));
    QCOMPARE(title, QStringLiteral("Başkan, vs. İsimleri için Font"));
    QCOMPARE(s.doc->fonts[FontSlot::Text].colour, 0x0000FFu);
    QCOMPARE(s.doc->fonts[FontSlot::Text].height, before.height);
    s.view->SetFontChooser([](StoredFont &setting, const QString &, QWidget *) {
      // This height lays the weeks out over more pages than before.
      setting.height = -40;
      return true;
    });
    s.frame->RunCommand(Cmd::TextFont);
    QVERIFY(s.view->PageCount() > pages);
    s.view->SetFontChooser([](StoredFont &setting, const QString &, QWidget *) {
      setting.height = -10;
      // Returning false discards the edit, so the height stays at -40.
      return false;
    });
    s.frame->RunCommand(Cmd::TextFont);
    QCOMPARE(s.doc->fonts[FontSlot::Text].height, -40);
    QVERIFY(s.frame->RunCommand(Cmd::ResetFonts));
    QCOMPARE(s.doc->fonts[FontSlot::Text], before);
    // Resetting the fonts restores the starting font and the original page count.
    QCOMPARE(s.view->PageCount(), pages);
  }

  // Two copies of pages 2 to 3 on a printer that makes no copies itself:
  // 2, 3, 2, 3.
  void printedCopiesOfARange() {
    Shown s(30, 5);
    s.frame->RunCommand(Cmd::Programme);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir(dir.path()).filePath("printed.pdf"));
    printer.setFullPage(true);
    printer.setCopyCount(2);
    printer.setCollateCopies(true);
    // The PDF printer makes no copies itself, so the repeated pages must come from PrintRange.
    QVERIFY(!printer.supportsMultipleCopies());
    QVERIFY(s.view->PrintRange(printer, 2, 3));
    const QStringList pages = PdfPages(printer.outputFileName());
    QCOMPARE(pages.size(), 4);
    QCOMPARE(pages[2], pages[0]);
    QCOMPARE(pages[3], pages[1]);
    // The two printed pages differ, so the equal pairs above are real repeats and not identical
    // pages.
    QVERIFY(pages[0] != pages[1]);
  }

  void pdfThatCannotBeWritten() {
    Shown s(2);
    s.frame->RunCommand(Cmd::Programme);
    QTemporaryDir dir;
    // A folder that does not exist in a fresh temporary directory makes the save fail. The
    // prompter must see a message naming p.pdf.
    const QString path = QDir(dir.path()).filePath("no/such/folder/p.pdf");
    s.t.prompter.Expect("p.pdf");
    QVERIFY(!s.view->SaveAsPdf(path));
    QVERIFY(s.t.prompter.AllAnswered());
    QVERIFY(s.view->SaveAsPdf(QDir(dir.path()).filePath("p.pdf")));
    // Two weeks fit on one page.
    QCOMPARE(PdfPages(QDir(dir.path()).filePath("p.pdf")).size(), 1);
  }
};

QUORIL_TEST_MAIN(ReportViewTest)
#include "test_report_view.moc"
