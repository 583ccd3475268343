#pragma once

#include <QDate>

#include <compare>
#include <cstdint>

// A week of the programme. Weeks are numbered from the week of Monday
// 1999-12-27 (week 0); a record stores the number in 16 bits, where 0 means
// "no week". Everything in memory that names a week holds a CWeek; the
// number is read and written only where a record is.
class CWeek {
public:
  // No week (week 0).
  constexpr CWeek() = default;
  static constexpr CWeek OfNumber(int number) { return CWeek(number); }
  // The week that holds the date; no week before 2000 or after 2099, where
  // the records' two-digit years cannot place it.
  static CWeek OfDate(const QDate &date);

  constexpr int Number() const { return number; }
  // The number as a record stores it.
  constexpr std::uint16_t Stored() const { return std::uint16_t(number); }
  constexpr bool IsNone() const { return number == 0; }
  // Monday of the week.
  QDate Monday() const { return QDate(1999, 12, 27).addDays(7 * qint64(number)); }

  constexpr CWeek operator+(int weeks) const { return CWeek(number + weeks); }
  constexpr CWeek operator-(int weeks) const { return CWeek(number - weeks); }
  // Weeks from other to this one.
  constexpr int operator-(CWeek other) const { return number - other.number; }
  constexpr CWeek &operator+=(int weeks) { return *this = *this + weeks; }
  constexpr CWeek &operator-=(int weeks) { return *this = *this - weeks; }
  constexpr CWeek &operator++() { return *this += 1; }
  constexpr CWeek &operator--() { return *this -= 1; }
  constexpr auto operator<=>(const CWeek &) const = default;

private:
  constexpr explicit CWeek(int number) : number(number) {}

  int number = 0;
};
