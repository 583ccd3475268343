#pragma once

#include "store/Week.h"

#include <QString>
#include <QStringView>

#include <cstdint>

using WeekNumber = std::uint16_t;

// How a date is written: the month in full ("Ocak 05") or abbreviated
// ("Oca 05"), with the year ("Ocak 05, 2026") or without. A week's date is
// that of its meeting day (or of the day asked for), except AsGiven, which
// writes the date itself.
enum class DateFormat {
  MonthDay,
  ShortMonthDay,
  MonthDayYear,
  ShortMonthDayYear,
  MonthDayYearAsGiven,
};

// What the meeting-day rules read from the document at each call.
struct MeetingDays {
  bool serviceYear = false; // odd/even periods switch in September
  int odd = 0;              // our meeting day in odd periods, days after Monday
  int even = 0;             // the same for even periods
  bool operator==(const MeetingDays &) const = default;
};

// What the date formats read from the document at each call.
struct DateStyle {
  QString languageCode;
  bool alternative = false; // day before month
  int todayYear2 = 0;       // two-digit year of the start-up date
  bool operator==(const DateStyle &) const = default;
};

// Week numbers count weeks from Monday 1999-12-27 (week 0). A date text is
// "yymmdd" for 2000..2099. Every week number's Monday is computed once, by
// the same seven-day step the rest of the program uses, so that the per-row
// questions below are table look-ups.
namespace WeekCalendar {

bool IsLeapYear(int yy);
int DaysInMonth(int month, int yy);
bool IsValidDateText(QStringView text);
QString NextWeekDate(QStringView text);

QString DateOfWeek(WeekNumber week);
// Number of whole weeks from the epoch; dates the calendar cannot place give
// the same answers as a walk over the first 1999 weeks.
WeekNumber WeekOfDate(QStringView text);

bool IsOddPeriod(CWeek week, bool serviceYear);
// code 0: our meeting day; 1 = Sunday, 2 = Monday .. 7 = Saturday.
QString ShiftToMeetingDay(QStringView date, int code, const MeetingDays &days);
// a = 0: the meeting day; a = 1..6: Monday..Saturday of the week.
QString FormatDate(QStringView date, DateFormat format, int a, const MeetingDays &days,
                   const DateStyle &style);
QString FormatWeek(WeekNumber week, DateFormat format, int a, const MeetingDays &days,
                   const DateStyle &style);
int MeetingYear(CWeek week, const MeetingDays &days);
QString MeetingYearText(CWeek week, const MeetingDays &days);

// The start-up date as a date text.
QString DateText(int year, int month, int day);

} // namespace WeekCalendar
