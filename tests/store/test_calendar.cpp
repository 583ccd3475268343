/*
 * Tests the week calendar, which numbers weeks by their Monday: week 0 is the week of 1999-12-27,
 * and dates are yyMMdd texts. The walk helpers rebuild each answer by stepping NextWeekDate one
 * week at a time and comparing texts. The tests check the calendar's answers against these walks
 * and against real Mondays computed by QDate. They also cover date-text validation, shifts to
 * meeting days, odd and even periods, meeting years, formatting in several languages, and the
 * century rule.
 */
#include "TestMain.h"
#include "store/WeekCalendar.h"

#include <QDate>
#include <QTest>

using namespace WeekCalendar;

namespace {

// The week walk as the calendar defines it: step seven days at a time from
// the epoch and compare texts.
QString WalkDateOfWeek(int n) {
  // Week 0 is the Monday 991227; week n is that date stepped forward n times.
  QString t = QStringLiteral("991227");
  for (int i = 0; i < n; ++i)
    t = NextWeekDate(t);
  return t;
}

int WalkWeekOfDate(const QString &text) {
  // Built once: walk[i - 1] is the Monday text of week i, for weeks 1 to 1999.
  static const QStringList walk = [] {
    QStringList mondays;
    QString cur = QStringLiteral("991227");
    for (int i = 1; i <= 1999; ++i)
      mondays << (cur = NextWeekDate(cur));
    return mondays;
  }();
  // This is a plain text comparison: the first Monday not below the text decides. An equal text
  // gives that week, and a smaller one gives the week before. For example, "000105" is below
  // "000110" (week 2) but not equal to it, so the answer is week 1.
  for (int i = 1; i <= 1999; ++i) {
    const QString &next = walk[i - 1];
    if (text <= next)
      return text == next ? i : i - 1;
  }
  // A text above every Monday in the walk gets the last week.
  return 1999;
}

QString Text(const QDate &d) { return d.toString(QStringLiteral("yyMMdd")); }

} // namespace

class CalendarTest : public QObject {
  Q_OBJECT
private slots:
  void weekOfDate_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("week");
    QTest::newRow("first Monday") << "000103" << 1;
    QTest::newRow("first Wednesday") << "000105" << 1;
    QTest::newRow("2024-06-10") << "240610" << 1276;
    QTest::newRow("2024-06-12") << "240612" << 1276;
    // Texts compare as text, so 991231 ranks after every Monday up to 2038 and gets week 1999.
    QTest::newRow("past the walk") << "991231" << 1999;
    // Jan 1, 2000 falls before the first Monday, 000103, so its week is 0.
    QTest::newRow("before the epoch week") << "000101" << 0;
  }
  void weekOfDate() {
    QFETCH(QString, date);
    QFETCH(int, week);
    QCOMPARE(int(WeekOfDate(date)), week);
  }

  // The table answers must equal the walk for every week and for every
  // day from 2000 to 2040, and for malformed texts.
  void tableMatchesWalk() {
    QString t = QStringLiteral("991227");
    // DateOfWeek must match the stepping for weeks 0 to 2099, beyond the 1999 weeks covered by
    // WalkWeekOfDate.
    for (int n = 0; n < 2100; ++n) {
      QCOMPARE(DateOfWeek(WeekNumber(n)), t);
      t = NextWeekDate(t);
    }
    for (QDate d(2000, 1, 1); d < QDate(2040, 1, 1); d = d.addDays(1)) {
      const QString text = Text(d);
      QCOMPARE(int(WeekOfDate(text)), WalkWeekOfDate(text));
    }
    // Malformed texts must get the same number that the walk's text comparison gives them.
    for (const char *odd : {"", "2", "24061", "2406101", "24aa10", "ZZZZZZ", "000000", "241301"})
      QCOMPARE(int(WeekOfDate(QString::fromLatin1(odd))), WalkWeekOfDate(QString::fromLatin1(odd)));
    QCOMPARE(WalkDateOfWeek(1276), DateOfWeek(1276));
  }

  void weeksAreRealMondays() {
    // Every seventh week below 5000 must be a real Monday: 1999-12-27 plus 7n days, written as
    // yyMMdd.
    for (int n = 1; n < 5000; n += 7)
      QCOMPARE(DateOfWeek(WeekNumber(n)), Text(QDate(1999, 12, 27).addDays(7 * n)));
  }

  void nextWeekDate_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("next");
    QTest::newRow("leap February") << "240226"
                                   << "240304";
    QTest::newRow("plain February") << "230227"
                                    << "230306";
    QTest::newRow("new year") << "231225"
                              << "240101";
    // Year 99 wraps to 00.
    QTest::newRow("century wrap") << "991227"
                                  << "000103";
  }
  void nextWeekDate() {
    QFETCH(QString, date);
    QFETCH(QString, next);
    QCOMPARE(NextWeekDate(date), next);
  }

  void validDateText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("ordinary") << "240612" << true;
    QTest::newRow("month 13") << "241301" << false;
    QTest::newRow("month 0") << "240001" << false;
    QTest::newRow("day 32") << "240132" << false;
    QTest::newRow("day 0") << "240100" << false;
    QTest::newRow("short") << "24061" << false;
    // A letter O in place of a zero makes the text invalid.
    QTest::newRow("letters") << "24O612" << false;
  }
  void validDateText() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(IsValidDateText(text), valid);
  }

  void periods() {
    // 2024-09-02 is a Monday, so its week maps back to the same text.
    const int week = WeekOfDate(u"240902");
    QCOMPARE(DateOfWeek(WeekNumber(week)), QStringLiteral("240902"));
    // For this week, the second argument decides whether it counts as an odd period.
    QCOMPARE(IsOddPeriod(CWeek::OfNumber(week), false), false);
    QCOMPARE(IsOddPeriod(CWeek::OfNumber(week), true), true);

    // The Monday 2024-12-30 week meets on the odd-year day of 2025.
    const MeetingDays days{false, 6, 2};
    QCOMPARE(ShiftToMeetingDay(u"241230", 0, days), QStringLiteral("250105"));
    // The meeting year follows the shifted meeting date (2025), not the Monday's year; the week
    // before stays in 2024.
    QCOMPARE(MeetingYear(CWeek::OfNumber(WeekOfDate(u"241230")), days), 2025);
    QCOMPARE(MeetingYear(CWeek::OfNumber(WeekOfDate(u"241223")), days), 2024);
  }

  void shiftByCode_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("date");
    QTest::newRow("Sunday") << 1 << "240616";
    QTest::newRow("Monday") << 2 << "240610";
    QTest::newRow("Tuesday") << 3 << "240611";
    QTest::newRow("Saturday") << 7 << "240615";
  }
  void shiftByCode() {
    QFETCH(int, code);
    QFETCH(QString, date);
    // Codes run from 1 for Sunday to 7 for Saturday. Sunday and Saturday land after the Monday
    // 240610, and code 2 gives the Monday itself.
    QCOMPARE(ShiftToMeetingDay(u"240610", code, MeetingDays{}), date);
  }

  void formats_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("alternative");
    QTest::addColumn<int>("week");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");
    QTest::newRow("with year") << "turkish" << false << 1276 << int(DateFormat::MonthDayYear)
                               << "Haziran 16, 2024";
    QTest::newRow("alternative") << "turkish" << true << 1276 << int(DateFormat::MonthDayYear)
                                 << "16 Haziran, 2024";
    QTest::newRow("abbreviated") << "turkish" << false << 1276 << int(DateFormat::ShortMonthDay)
                                 << "Haz 16";
    QTest::newRow("abbreviated, year")
        << "turkish" << false << 1276 << int(DateFormat::ShortMonthDayYear) << "Haz 16, 2024";
    // MonthDayYearAsGiven prints the Monday itself (June 10), while the other rows print the 16th,
    // the date shifted by the meeting days.
    QTest::newRow("as given") << "turkish" << false << 1276 << int(DateFormat::MonthDayYearAsGiven)
                              << "Haziran 10, 2024";
    QTest::newRow("dotted") << "Deu" << true << 1276 << int(DateFormat::MonthDayYear)
                            << "16. Haziran. 2024";
    // hrvatski prints the month as a number, with dots between the parts.
    QTest::newRow("hrvatski") << "hrvatski" << false << 1276 << int(DateFormat::MonthDayYear)
                              << "16.6.2024";
    QTest::newRow("finnish") << "finnish" << true << 1276 << int(DateFormat::MonthDayYear)
                             << "16.Haziran.2024";
    QTest::newRow("rus") << "rus" << true << 1276 << int(DateFormat::MonthDayYear)
                         << "16 haziran 2024";
  }
  void formats() {
    QFETCH(QString, language);
    QFETCH(bool, alternative);
    QFETCH(int, week);
    QFETCH(int, format);
    QFETCH(QString, text);
    const MeetingDays days{false, 6, 6};
    QCOMPARE(FormatWeek(WeekNumber(week), DateFormat(format), 0, days,
                        DateStyle{language, alternative, 24}),
             text);
  }

  void centuryRule() {
    const DateStyle style{QStringLiteral("turkish"), false, 24};
    // With 24 in the style, yy 28 gives 2028 and yy 29 gives 1929.
    QVERIFY(FormatDate(u"280612", DateFormat::MonthDayYearAsGiven, 0, {}, style).endsWith(u"2028"));
    QVERIFY(FormatDate(u"290612", DateFormat::MonthDayYearAsGiven, 0, {}, style).endsWith(u"1929"));
    // An invalid month gives an empty string.
    QCOMPARE(FormatDate(u"241301", DateFormat::MonthDayYear, 0, {}, style), QString());
  }
};

QUORIL_TEST_GUILESS_MAIN(CalendarTest)
#include "test_calendar.moc"
