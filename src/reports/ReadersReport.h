#pragma once

#include "reports/WeekListReport.h"
#include "store/Week.h"

struct WeekRecord;

// The Watchtower readers of the coming weeks in two columns on one page,
// from the week of today's date: as many weeks as there are weeks with a
// reader among the next 52 (at most 36), and a last row "…" when a reader
// further on is left out.
class CReadersReport : public CWeekListReport {
public:
  static constexpr int MaxCount = 36;
  static constexpr int WeeksCounted = 52; // the week of today's date and 51 more

  explicit CReadersReport(const CQrDoc &doc) : CWeekListReport(doc) {}

  // Weeks with a reader among those counted, at most MaxCount; as of the
  // last pagination.
  int Count() const { return count; }
  // A reader, or an event week that needs none.
  static bool Covered(const WeekRecord &record);

protected:
  QString Title() const override;
  int CountPages() override;
  void DrawPage(CPageBuilder &page, int index) const override;

private:
  CWeek FirstWeek() const; // the week of today's date
  QString ReaderText(const WeekRecord &record) const;
  void DrawEntry(CPageBuilder &page, CWeek week, int x, int readerX, int baseline) const;
  bool ReaderAfter(CWeek week) const;

  int count = 0;
};
