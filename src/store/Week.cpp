/*
 * Maps a date to whole weeks since Monday 1999-12-27.
 */
#include "store/Week.h"

CWeek CWeek::OfDate(const QDate &date) {
  if (!date.isValid() || date.year() < 2000 || date.year() > 2099)
    return {};
  return CWeek(int(QDate(1999, 12, 27).daysTo(date) / 7));
}
