#pragma once

#include "store/Week.h"

#include <QString>

class CQrDoc;

// What the week range picker shows and returns, without widgets: the weeks
// offered for a report that covers a run of weeks, the counts, the rows
// selected on opening and the caption for a pair of selected rows.
class CWeekRangeLogic {
public:
  enum Mode { Programme = 0, IncomingSpeakers = 1, LocalTalkForm = 11 };

  CWeekRangeLogic(const CQrDoc &doc, int mode);

  int Mode() const { return mode; }
  // Week list: row d stands for the week d weeks after the first row's.
  int WeekRows() const { return weekRows; }
  CWeek WeekAt(int row) const { return firstWeek + row; }
  QString WeekText(int row) const;
  // Count list: row n stands for n + 1 weeks.
  int CountRows() const { return countRows; }
  static QString CountText(int row) { return QString::number(row + 1); }

  int PreselectedWeekRow() const { return preselectedWeekRow; }
  int TopWeekRow() const { return topWeekRow; }
  int PreselectedCountRow() const { return preselectedCountRow; }
  int TopCountRow() const { return topCountRow; }

  // "n", a space and "<first week's date> ile Başlayan Haftalar".
  QString Caption(int weekRow, int countRow) const;

private:
  // Weeks from the week after next that are already taken, as a count row.
  int DefaultCountRow() const;

  const CQrDoc &doc;
  int mode = Programme;
  CWeek firstWeek;
  int weekRows = 0;
  int countRows = 0;
  int preselectedWeekRow = 0;
  int topWeekRow = 0;
  int preselectedCountRow = 0;
  int topCountRow = 0;
};
