/*
 * Calendar arithmetic on "yymmdd" date texts. A table built on first use holds the Monday of each
 * of the 65536 week numbers, made by repeated seven-day steps from 991227, so week questions
 * become look-ups. Dates are split into year, month and day, moved forward day by day to a meeting
 * day and printed again. FormatDate joins the moved date with month names from the string table
 * and per-language punctuation; meeting-day rules come from the MeetingDays passed to each call.
 */
#include "store/WeekCalendar.h"

#include "store/StringTable.h"

#include <algorithm>
#include <array>
#include <vector>

namespace WeekCalendar {
namespace {

struct Ymd {
  int yy = 0;
  int m = 0;
  int d = 0;
};

// Does not check that the two characters are digits.
int Digits2(QStringView t, int at) {
  return (t[at].unicode() - u'0') * 10 + (t[at + 1].unicode() - u'0');
}

// Reads yy, mm, dd like the C library's atoi on two-character pieces: a
// piece that is not two digits counts as far as its digits go.
int Piece(QStringView t, int at) {
  int value = 0;
  // Stops at the first non-digit or at the end of the text; e.g. "1a" gives 1, and "a1" gives 0.
  for (int i = at; i < at + 2 && i < t.size(); ++i) {
    const char16_t c = t[i].unicode();
    if (c < u'0' || c > u'9')
      break;
    value = value * 10 + (c - u'0');
  }
  return value;
}

Ymd Split(QStringView t) { return {Piece(t, 0), Piece(t, 2), Piece(t, 4)}; }

QString Print(int yy, int m, int d) {
  // "%2d%2d%2d" with spaces replaced by zeros
  QString out(6, u'0');
  const int parts[3] = {yy, m, d};
  for (int i = 0; i < 3; ++i) {
    const int v = parts[i];
    // A part outside 0..99 falls back to printf, which keeps its full width, so the text grows
    // past six characters.
    if (v >= 0 && v < 100) {
      out[2 * i] = QChar(u'0' + v / 10);
      out[2 * i + 1] = QChar(u'0' + v % 10);
    } else {
      return QString::asprintf("%2d%2d%2d", yy, m, d).replace(u' ', u'0');
    }
  }
  return out;
}

// Example: year 99, month 12, day 27 packs to 991227.
std::uint32_t Pack(const Ymd &v) { return std::uint32_t(v.yy * 10000 + v.m * 100 + v.d); }

Ymd Unpack(std::uint32_t p) { return {int(p / 10000), int(p / 100 % 100), int(p % 100)}; }

// Adds seven days and wraps into the next month when the sum passes the month's length. Example:
// 99-12-27 has n = 31 < 34, so the day becomes 27 - 31 + 7 = 3. Because the day is below 8 (only a
// wrap can give that), the month becomes 1 and the year 100, which then folds to 00, giving
// 00-01-03.
Ymd StepWeek(Ymd v) {
  const int n = DaysInMonth(v.m, v.yy);
  v.d = n < v.d + 7 ? v.d - n + 7 : v.d + 7;
  if (v.d < 8) {
    v.m = v.m == 12 ? 1 : v.m + 1;
    if (v.m == 1)
      v.yy += 1;
  }
  // Two-digit years run 00..99, so a step past the end of 99 wraps back to 00.
  if (v.yy >= 100)
    v.yy -= 100;
  return v;
}

// Monday of every week number 0..65535, packed as yymmdd.
const std::vector<std::uint32_t> &Mondays() {
  // The table is built once on first call and shared by every caller afterwards; initialising a
  // function-local static is thread-safe.
  static const std::vector<std::uint32_t> table = [] {
    std::vector<std::uint32_t> t(65536);
    Ymd v{99, 12, 27};
    for (std::size_t n = 0; n < t.size(); ++n) {
      t[n] = Pack(v);
      v = StepWeek(v);
    }
    return t;
  }();
  return table;
}

// The first 1999 Mondays rise as texts, so the walk over them becomes a
// binary search with the same comparison.
constexpr int WalkLength = 1999;

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

// yy 0..10 maps to 2000..2010 and larger yy maps to 1911..1999, which keeps the same remainder mod
// 4. Every fourth year is a leap year, with no century exception; e.g. yy 24 gives 1924, a leap
// year.
bool IsLeapYear(int yy) {
  const int y = yy < 11 ? yy + 100 : yy;
  return (1900 + y) % 4 == 0;
}

int DaysInMonth(int month, int yy) {
  if (month == 4 || month == 6 || month == 9 || month == 11)
    return 30;
  if (month == 2)
    return IsLeapYear(yy) ? 29 : 28;
  return 31;
}

// Checks the shape only: month 1..12 and day 1..31 whatever the month, so 990231 passes.
bool IsValidDateText(QStringView t) {
  if (t.size() != 6 || !std::all_of(t.begin(), t.end(), IsDigit))
    return false;
  const int m = Digits2(t, 2);
  const int d = Digits2(t, 4);
  return m >= 1 && m <= 12 && d >= 1 && d <= 31;
}

QString NextWeekDate(QStringView text) {
  const Ymd v = StepWeek(Split(text));
  return Print(v.yy, v.m, v.d);
}

QString DateOfWeek(WeekNumber week) {
  // The table has an entry for every WeekNumber value, so any week indexes inside it.
  const Ymd v = Unpack(Mondays()[week]);
  return Print(v.yy, v.m, v.d);
}

// Week 0's "991227" sorts after every 2000s text, so the search starts at 1. Example: a date equal
// to Monday 5 gives 5; a date between Mondays 5 and 6 gives lo = 6, which is not equal, so 5; a
// date before Monday 1 gives 0; a date after Monday 1999 gives 1999.
WeekNumber WeekOfDate(QStringView text) {
  // Find the first i in 1..1999 with text <= Monday(i).
  int lo = 1;
  int hi = WalkLength + 1;
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (text.compare(DateOfWeek(WeekNumber(mid))) <= 0)
      hi = mid;
    else
      lo = mid + 1;
  }
  if (lo > WalkLength)
    return WalkLength;
  return WeekNumber(text == DateOfWeek(WeekNumber(lo)) ? lo : lo - 1);
}

bool IsOddPeriod(CWeek week, bool serviceYear) {
  const Ymd v = Unpack(Mondays()[week.Stored()]);
  // Parity of the Monday's two-digit year. With service years, September onward flips it, so one
  // period runs from September to August.
  bool odd = v.yy % 2 == 1;
  if (serviceYear && v.m >= 9)
    odd = !odd;
  return odd;
}

// Moves forward one day at a time. Code 0 takes the odd or even period's meeting day, code 1 takes
// 6 steps (Sunday), and codes 2..7 take 0..5 steps (Monday..Saturday).
QString ShiftToMeetingDay(QStringView date, int code, const MeetingDays &days) {
  Ymd v = Split(date);
  const int switchMonth = days.serviceYear ? 8 : 12;
  bool odd = v.yy % 2 == 1;
  if (days.serviceYear && v.m >= 9)
    odd = !odd;
  // A date after the 25th of the switch month takes the next period's parity; e.g. 261228 without
  // service years counts as odd, the parity of 2027.
  if (v.m == switchMonth && v.d > 25)
    odd = !odd;
  const int steps = code == 0 ? (odd ? days.odd : days.even) : (code < 2 ? code + 5 : code - 2);
  for (int i = 0; i < steps; ++i) {
    const int length = DaysInMonth(v.m, v.yy);
    // After a step the day is 1 only when it wrapped, so the month changes only then, and the year
    // advances when the new month is January.
    v.d = length < v.d + 1 ? v.d + 1 - length : v.d + 1;
    if (v.d < 2) {
      v.m = v.m == 12 ? 1 : v.m + 1;
      if (v.d == 1 && v.m == 1)
        v.yy += 1;
    }
  }
  if (v.yy >= 100)
    v.yy -= 100;
  return Print(v.yy, v.m, v.d);
}

QString FormatDate(QStringView date, DateFormat format, int a, const MeetingDays &days,
                   const DateStyle &style) {
  // Returns an empty text for malformed input. For every format except AsGiven, the date is first
  // moved to the day asked for: a = 0 is the meeting day, and a = 1..6 becomes code 2..7,
  // Monday..Saturday.
  if (!IsValidDateText(date))
    return QString();
  const QString &lang = style.languageCode;
  const bool dotted = lang == u"Deu" || lang == u"finnish" || lang == u"hrvatski";
  const bool lowerMonth = lang == u"spanish" || (lang == u"rus" && style.alternative);
  const bool abbreviated =
      format == DateFormat::ShortMonthDay || format == DateFormat::ShortMonthDayYear;
  const bool withYear = format == DateFormat::MonthDayYear ||
                        format == DateFormat::ShortMonthDayYear ||
                        format == DateFormat::MonthDayYearAsGiven;
  const QString shifted = format == DateFormat::MonthDayYearAsGiven
                              ? date.toString()
                              : ShiftToMeetingDay(date, a == 0 ? 0 : a + 1, days);
  const int m = Digits2(shifted, 2);
  const int d = Digits2(shifted, 4);
  // Month m (1..12) is the m-th entry from January's.
  QString month = m == 0 ? QStringLiteral("xxx")
                         : LoadText(abbreviated ? TextId::MonthShortJanuary - 1 + m
                                                : TextId::MonthJanuary - 1 + m);
  const QString dd = shifted.right(2);

  QString out;
  if (!style.alternative) {
    // Croatian writes numbers only, e.g. day 5 of month 1 gives "5.1". Other languages write the
    // month name and the zero-padded day, e.g. "Ocak 05".
    out = lang == u"hrvatski" ? QString::asprintf("%d.%d", d, m) : month + u' ' + dd;
  } else {
    if (lowerMonth)
      month = month.toLower();
    if (lang == u"hrvatski")
      out = QString::number(d) + QStringLiteral(". ") + month;
    else
      out = dd + (dotted ? QStringLiteral(". ") : QStringLiteral(" ")) + month;
  }
  if (withYear) {
    const int yy = Digits2(shifted, 0);
    // Two-digit years below todayYear2 + 5 are read as 20yy and the rest as 19yy; e.g. with
    // todayYear2 26, yy 30 gives 2030 and yy 31 gives 1931.
    const bool thisCentury = yy < style.todayYear2 + 5;
    out += QString::fromUtf16(dotted ? (thisCentury ? u". 20" : u". 19")
                                     : (thisCentury ? u", 20" : u", 19"));
    out += shifted.left(2);
    // The Russian alternative drops the comma, while the Finnish alternative and the Croatian
    // default drop every space, including any inside the month name.
    if (lang == u"rus" && style.alternative)
      out.remove(u',');
    else if (lang == u"finnish" && style.alternative)
      out.remove(u' ');
    else if (lang == u"hrvatski" && !style.alternative)
      out.remove(u' ');
  }
  return out;
}

QString FormatWeek(WeekNumber week, DateFormat format, int a, const MeetingDays &days,
                   const DateStyle &style) {
  return FormatDate(DateOfWeek(week), format, a, days, style);
}

// A late-December Monday whose meeting day falls in January counts toward the next year. Example:
// Monday 261228 flips to odd; with odd = 5, 28 > 31 - 5 = 26, so the result is 2027. With odd = 3,
// 28 > 28 is false, so the result is 2026.
int MeetingYear(CWeek week, const MeetingDays &days) {
  const Ymd v = Unpack(Mondays()[week.Stored()]);
  bool odd = v.yy % 2 == 1;
  if (v.m == 12 && v.d > 25)
    odd = !odd;
  const int day = odd ? days.odd : days.even;
  if (v.m == 12 && v.d > 31 - day)
    return 2001 + v.yy;
  return 2000 + v.yy;
}

QString MeetingYearText(CWeek week, const MeetingDays &days) {
  return QString::number(MeetingYear(week, days));
}

QString DateText(int year, int month, int day) {
  // Years up to 2000 give yy 0; e.g. (2026, 1, 5) gives "260105".
  const int yy = year > 2000 ? year - 2000 : 0;
  return Print(yy, month, day);
}

} // namespace WeekCalendar
