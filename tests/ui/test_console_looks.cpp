#include "PlanningData.h"
#include "SpeakerFiles.h"
#include "TestDocument.h"
#include "TestMain.h"
#include "app/CommandHandlers.h"
#include "app/ConsoleCommands.h"
#include "app/DialogSizes.h"
#include "app/MainFrame.h"
#include "app/QrView.h"
#include "app/ReportCommands.h"
#include "console/ConsoleDlg.h"
#include "console/LocalTalksLogic.h"
#include "console/LocalTalksPage.h"
#include "console/PlanningWeek.h"
#include "console/SummaryGrid.h"
#include "console/SummaryPage.h"
#include "controls/RowListModel.h"
#include "controls/TypeAheadListBox.h"
#include "editors/CircuitListDlg.h"
#include "editors/TalkListLogic.h"
#include "reports/ProgrammeReport.h"
#include "reports/YearlyTalksReport.h"
#include "store/StringTable.h"

#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrinter>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace PlanningData;

namespace {

// A console with all seven pages at the size of a 1024 × 768 screen.
struct SmallScreen {
  TestDocument t;
  CQrDoc *doc = nullptr;
  std::unique_ptr<CPlanningWeek> planning;
  std::unique_ptr<CConsoleDlg> sheet;

  SmallScreen() {
    doc = &t.Open();
    doc->settings.scheduleHosts = true;
    doc->settings.assignReaders = true;
    const std::uint16_t ova = AddCongregation(*doc, QStringLiteral("Ova"));
    const std::uint16_t omer =
        AddBrother(*doc, QStringLiteral("Ömer"), QStringLiteral("Öztürk"), ova, {3});
    SetLocalTalk(*doc, doc->todayWeek, omer, 3, ova);
    planning = std::make_unique<CPlanningWeek>(doc->TodayWeek());
    sheet = std::make_unique<CConsoleDlg>(*doc);
    AddConsolePages(*sheet, *doc, *planning, DialogRunner{});
    sheet->resize(1024, 700);
    sheet->show();
  }
};

} // namespace

class ConsoleLooksTest : public QObject {
  Q_OBJECT
private slots:
  // All seven tabs are in sight with their whole captions on a 1024-pixel
  // screen; the full names stay as tool tips.
  void everyTabInSight() {
    SmallScreen s;
    QVERIFY(s.sheet->width() <= 1024);
    const QTabBar *bar = s.sheet->tabs->tabBar();
    QCOMPARE(bar->count(), 7);
    for (int tab = 0; tab < bar->count(); ++tab) {
      const QRect rect = bar->tabRect(tab);
      QVERIFY2(rect.right() < bar->width(), qPrintable(bar->tabText(tab)));
      QVERIFY2(rect.width() > bar->fontMetrics().horizontalAdvance(bar->tabText(tab)),
               qPrintable(bar->tabText(tab)));
    }
    QCOMPARE(bar->tabToolTip(6), QStringLiteral("Büyük Toplantılar, ÇG Ziyaretleri, vs."));
  }

  // The local talks table spans the page; the speaker and congregation
  // columns take what the others leave.
  void localTalksTableSpansThePage() {
    SmallScreen s;
    s.sheet->SetActivePage(1);
    auto *page = qobject_cast<CLocalTalksPage *>(s.sheet->Page(1));
    QTableView *table = page->weekList;
    const int width = table->viewport()->width();
    QVERIFY(table->horizontalHeader()->length() >= width - 1);
    QVERIFY(table->columnWidth(CLocalTalksLogic::Speaker) > width / 6);
    QVERIFY(table->columnWidth(CLocalTalksLogic::Congregation) > width / 8);
    // The narrow columns show their headings and every date and talk
    // number whole.
    const QFontMetrics metrics(table->font());
    for (int column :
         {CLocalTalksLogic::Date, CLocalTalksLogic::Number, CLocalTalksLogic::Requested,
          CLocalTalksLogic::Confirmed, CLocalTalksLogic::Reminder}) {
      QVERIFY(table->columnWidth(column) >= table->horizontalHeader()->sectionSizeHint(column));
      for (int row = 0; row < table->model()->rowCount(); ++row) {
        const QString text = table->model()->index(row, column).data().toString();
        QVERIFY2(table->columnWidth(column) > metrics.horizontalAdvance(text), qPrintable(text));
      }
    }
  }

  // At its smallest the summary's rows still hold a line of text with room
  // above the accents.
  void summaryRowsHoldTheirText() {
    SmallScreen s;
    s.sheet->SetActivePage(0);
    CSummaryGrid *grid = qobject_cast<CSummaryPage *>(s.sheet->Page(0))->grid;
    const QSize smallest = grid->minimumSize().expandedTo(grid->minimumSizeHint());
    const CSummaryLogic::Geometry g = grid->Logic().Layout(smallest);
    QVERIFY(g.rowHeight >= grid->fontMetrics().height() + 4);
    QVERIFY(grid->height() >= smallest.height());
  }

  // The talks dialog of a brother still being added has a caption that
  // reads; others name the brother and his talks.
  void brotherTalksCaption_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("caption");
    QTest::newRow("new brother") << ""
                                 << ""
                                 << "Yeni biraderin konuşmaları";
    QTest::newRow("named") << "Ali"
                           << "Ak"
                           << "Ali Ak - 2 konuşmalar";
    QTest::newRow("first name only") << "Ali"
                                     << ""
                                     << "Ali - 2 konuşmalar";
  }
  void brotherTalksCaption() {
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, caption);
    TestDocument t;
    CQrDoc &doc = t.Open();
    TalkListInput input{TalkListUse::BrotherTalks, 0, Brother(0, first, last, 0, 0)};
    if (!first.isEmpty()) {
      input.brother.talks.Set(3, true);
      input.brother.talks.Set(4, true);
    }
    QCOMPARE(CTalkListLogic(doc, input).Caption(), caption);
  }

  // Type-ahead starts a new word after a pause of a second, not before.
  void typeAheadStartsAgainAfterAPause_data() {
    QTest::addColumn<int>("pause"); // ms before the second letter
    QTest::addColumn<int>("row");
    QTest::newRow("quick: \"ce\"") << 200 << 1;
    QTest::newRow("just under a second") << 999 << 1;
    QTest::newRow("a second: \"e\"") << 1000 << 3;
    QTest::newRow("long pause: \"e\"") << 5000 << 3;
  }
  void typeAheadStartsAgainAfterAPause() {
    QFETCH(int, pause);
    QFETCH(int, row);
    CTypeAheadListBox list;
    CRowListModel model;
    const QStringList names{"Can", "Cem", "Deniz", "Ege"};
    model.Reset(int(names.size()), [&](int r) { return names[r]; });
    list.setModel(&model);
    qint64 now = 50000;
    list.SetClock([&] { return now; });
    QTest::keyClicks(&list, QStringLiteral("c"));
    QCOMPARE(list.currentIndex().row(), 0);
    now += pause;
    QTest::keyClicks(&list, QStringLiteral("e"));
    QCOMPARE(list.currentIndex().row(), row);
  }

  // The print dialog suggests the report shown now as the file name, in
  // the folder printed to before.
  void printJobNamedAfterTheShownReport() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    CMainFrame frame(doc);
    InstallCommandHandlers(frame, DialogRunner::Modal());
    CQrView *view = InstallReportCommands(frame, doc, DialogRunner{});
    view->ShowReport(ReportType::Programme,
                     std::make_unique<CProgrammeReport>(doc, doc.TodayWeek() + 1, 4));
    QCOMPARE(view->Printer().docName(), CProgrammeReport(doc, doc.TodayWeek() + 1, 4).JobName());
    const QString folder = t.Path(QStringLiteral("baskı"));
    view->Printer().setOutputFileName(QDir(folder).filePath(QStringLiteral("eski.pdf")));
    view->ShowReport(ReportType::YearlyTalks, std::make_unique<CYearlyTalksReport>(doc));
    const QString yearly = CYearlyTalksReport(doc).JobName();
    QVERIFY(!yearly.isEmpty());
    QCOMPARE(view->Printer().docName(), yearly);
    QCOMPARE(view->Printer().outputFileName(), QDir(folder).filePath(yearly + ".pdf"));
  }

  // A dialog that can be resized comes back at the size it was left at;
  // message boxes are left alone.
  void dialogSizesKept() {
    TestDocument t;
    CQrDoc &doc = t.Open();
    QSettings settings(t.Path(QStringLiteral("window.ini")), QSettings::IniFormat);
    CDialogSizes sizes(settings);
    qApp->installEventFilter(&sizes);
    {
      CCircuitListDlg dlg(doc, {false, false, 0});
      dlg.show();
      dlg.resize(dlg.size() + QSize(130, 90));
      dlg.hide();
    }
    CCircuitListDlg again(doc, {false, false, 0});
    const QSize natural = again.sizeHint();
    again.show();
    QCOMPARE(again.size(), settings.value(QStringLiteral("Dialogs/CCircuitListDlg")).toSize());
    QVERIFY(again.width() > natural.width());
    again.hide();
    QMessageBox box;
    box.show();
    box.hide();
    QCOMPARE(settings.allKeys(), QStringList{QStringLiteral("Dialogs/CCircuitListDlg")});
    qApp->removeEventFilter(&sizes);
  }

  // The console keeps the size users left it at under the key it has
  // always had, whatever its class is called now.
  void consoleSizeKeyKept() {
    SmallScreen s;
    QCOMPARE(CDialogSizes::KeyOf(*s.sheet), QStringLiteral("Dialogs/CTabSchedule"));
    CCircuitListDlg list(*s.doc, {false, false, 0});
    QCOMPARE(CDialogSizes::KeyOf(list), QStringLiteral("Dialogs/CCircuitListDlg"));
  }
};

QUORIL_TEST_MAIN(ConsoleLooksTest)
#include "test_console_looks.moc"
