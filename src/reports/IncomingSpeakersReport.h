#pragma once

#include "reports/WeekListReport.h"
#include "store/Week.h"

struct WeekRecord;

// The visiting speakers of a run of weeks on one page, each with his talk,
// telephone numbers, e-mail and congregation. At most 18 weeks are listed;
// a last row "…" says when more weeks of the run have a speaker.
class CIncomingSpeakersReport : public CWeekListReport {
public:
  static constexpr int MaxRows = 18;
  static constexpr int MaxWeeks = 18; // what the week range picker offers

  CIncomingSpeakersReport(const CQrDoc &doc, CWeek firstWeek, int weekCount);

protected:
  QString Title() const override;
  int CountPages() override { return 1; }
  void DrawPage(CPageBuilder &page, int index) const override;

private:
  void DrawWeek(CPageBuilder &page, const WeekRecord &record, CWeek week, int cursorY) const;
  void DrawContacts(CPageBuilder &page, int speaker, int y, int y2) const;

  CWeek firstWeek;
  int weekCount;
};
