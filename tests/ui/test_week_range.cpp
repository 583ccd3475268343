/*
 * Tests CWeekRangeLogic, which lays out the week rows and count rows that a range picker offers in
 * each mode, and CWeekRangeDlg, which shows them. The logic is built for a mode and checked for
 * its first week, row counts, preselected and top rows, texts and the default count. The default
 * count depends on which weeks already have a speaker or an assembly, and TakeWeeks sets those up.
 * The dialog tests set the two lists' current indexes and read back the first week, the count, the
 * caption and the signals on OK or export.
 */
#include "PlanningData.h"
#include "TestDocument.h"
#include "TestMain.h"
#include "pickers/WeekRangeDlg.h"
#include "pickers/WeekRangeLogic.h"

#include <QAbstractItemModelTester>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Weeks from the week after next that get a visiting speaker (s) or an
// assembly (a); '.' leaves a week free.
void TakeWeeks(CQrDoc &doc, const QString &pattern) {
  // Any pattern character other than 's' or 'a' stores the week unchanged.
  for (int i = 0; i < pattern.size(); ++i) {
    const int weekIndex = doc.todayWeek + 1 + i;
    WeekRecord week = doc.GetWeek(CQrDoc::OfIndex(weekIndex));
    if (pattern[i] == u's')
      week.speakerKey = 7;
    if (pattern[i] == u'a')
      week.flags |= 1 << WeekFlag::Assembly;
    doc.StoreWeek(week, CQrDoc::OfIndex(weekIndex));
  }
}

} // namespace

class WeekRangeTest : public QObject {
  Q_OBJECT
private slots:
  // The modes used are 0, 1 and 11. weekRows is -1 for mode 11 because its rows run from index 0
  // up to todayWeek + 26. countRow is the preselected count row and topCountRow the count row
  // scrolled to the top.
  void rowsOfEachMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("firstOffset"); // first row's week index - todayWeek
    QTest::addColumn<int>("weekRows");    // -1: todayWeek + 26
    QTest::addColumn<int>("countRows");
    QTest::addColumn<int>("countRow");
    QTest::addColumn<int>("topCountRow");
    QTest::newRow("programme") << 0 << -5 << 26 << 52 << 1 << 0;
    QTest::newRow("incoming speakers") << 1 << -5 << 39 << 18 << 1 << 0;
    QTest::newRow("local talk form") << 11 << 0 << -1 << 144 << 35 << 28;
  }
  void rowsOfEachMode() {
    QFETCH(int, mode);
    QFETCH(int, firstOffset);
    QFETCH(int, weekRows);
    QFETCH(int, countRows);
    QFETCH(int, countRow);
    QFETCH(int, topCountRow);
    TestDocument t;
    CQrDoc &doc = t.Open();
    const CWeekRangeLogic logic(doc, mode);
    // The first row's week as an index: the week numbered one more.
    const int first = mode == 11 ? 0 : doc.todayWeek + firstOffset;
    QCOMPARE(logic.WeekAt(0), CQrDoc::OfIndex(first));
    QCOMPARE(logic.WeekRows(), weekRows < 0 ? doc.todayWeek + 26 : weekRows);
    // Today's week is preselected.
    QCOMPARE(logic.WeekAt(logic.PreselectedWeekRow()), doc.TodayWeek());
    QCOMPARE(logic.CountRows(), countRows);
    // Count row r reads r + 1, so the last row reads the number of rows.
    QCOMPARE(CWeekRangeLogic::CountText(countRows - 1), QString::number(countRows));
    QCOMPARE(logic.PreselectedCountRow(), countRow);
    QCOMPARE(logic.TopCountRow(), topCountRow);
    // In modes 0 and 1 the first row is index todayWeek - 5 and today's week is index todayWeek -
    // 1, row 4, so the list scrolls to put today at the top. Mode 11 keeps seven rows above today.
    QCOMPARE(logic.TopWeekRow(), mode == 11 ? doc.todayWeek - 8 : 4);
  }

  // The default count runs up to the week before the first free week,
  // looking from the week after next.
  void defaultCount_data() {
    // The count runs from today's week. With "sa." the first free week is index todayWeek + 3, so
    // the count covers four weeks. With all twenty weeks taken it falls back to 2. In mode 1 the
    // free week would give 21 weeks, which is cut to its 18 count rows.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<int>("count");
    QTest::newRow("week after next free") << 0 << "" << 2;
    QTest::newRow("speaker, assembly, then free") << 0 << "sa." << 4;
    QTest::newRow("all twenty taken") << 0 << "ssssssssssssssssssss" << 2;
    QTest::newRow("free week past the last count row") << 1 << "sssssssssssssssssss" << 18;
  }
  void defaultCount() {
    QFETCH(int, mode);
    QFETCH(QString, taken);
    QFETCH(int, count);
    TestDocument t;
    CQrDoc &doc = t.Open();
    TakeWeeks(doc, taken);
    const CWeekRangeLogic logic(doc, mode);
    QCOMPARE(logic.PreselectedCountRow() + 1, count);
  }

  void textsAndCaption() {
    TestDocument t;
    // 12 June 2024 falls in the week whose Sunday is 16 June. That is row 4, so row 0 is four
    // Sundays earlier.
    CQrDoc &doc = t.Open(QDate(2024, 6, 12)); // meetings on Sunday
    const CWeekRangeLogic logic(doc, 0);
    QCOMPARE(logic.WeekText(4), QStringLiteral("Haz 16, 2024"));
    QCOMPARE(logic.WeekText(0), QStringLiteral("May 19, 2024"));
    // The caption's count is count row 2 plus one.
    QCOMPARE(logic.Caption(4, 2), QStringLiteral("3 Haziran 16, 2024 ile Başlayan Haftalar"));
  }

  void dialogGivesTheSelection() {
    TestDocument t;
    CQrDoc &doc = t.Open(QDate(2024, 6, 12));
    CWeekRangeDlg dlg(doc, 0);
    QAbstractItemModelTester tester(dlg.weekList->model());
    QVERIFY(!dlg.exportButton->isHidden());
    QCOMPARE(dlg.FirstWeek(), doc.TodayWeek());
    QCOMPARE(dlg.WeekCount(), 2);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("2 Haziran 16, 2024 ile Başlayan Haftalar"));

    // Row 6 is two weeks after today's row 4, and count row 9 means ten weeks.
    dlg.weekList->setCurrentIndex(dlg.weekList->model()->index(6, 0));
    dlg.countList->setCurrentIndex(dlg.countList->model()->index(9, 0));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("10 Haziran 30, 2024 ile Başlayan Haftalar"));
    QSignalSpy accepted(&dlg, &QDialog::accepted);
    dlg.okButton->click();
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(dlg.FirstWeek(), doc.TodayWeek() + 2);
    QCOMPARE(dlg.WeekCount(), 10);
  }

  // "Gönder" exports the chosen weeks and closes without a report; other
  // modes do not offer it.
  void sendExportsTheWeeks() {
    TestDocument t;
    CQrDoc &doc = t.Open(QDate(2024, 6, 12));
    // A temporary dialog, built only to check that mode 1 hides the export button.
    QVERIFY(CWeekRangeDlg(doc, CWeekRangeLogic::IncomingSpeakers).exportButton->isHidden());
    CWeekRangeDlg dlg(doc, CWeekRangeLogic::Programme);
    // Count row 2, so the export carries 3 weeks from today's week.
    dlg.countList->setCurrentIndex(dlg.countList->model()->index(2, 0));
    QSignalSpy exported(&dlg, &CWeekRangeDlg::ExportRequested);
    QSignalSpy rejected(&dlg, &QDialog::rejected);
    dlg.exportButton->click();
    QCOMPARE(exported.count(), 1);
    QCOMPARE(exported[0][0].value<CWeek>(), doc.TodayWeek());
    QCOMPARE(exported[0][1].toInt(), 3);
    // Export ends the dialog through reject, so no accepted signal follows and no report is shown.
    QCOMPARE(rejected.count(), 1);
  }
};

QUORIL_TEST_MAIN(WeekRangeTest)
#include "test_week_range.moc"
