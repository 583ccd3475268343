#pragma once

#include "reports/WeekListReport.h"
#include "store/Week.h"
#include "store/WeekRecord.h"

#include <cstdint>
#include <vector>

// One of our brothers' duties in the weeks ahead, on one page: chairman,
// reader or speaker here on one line, each talk elsewhere on a line of its
// own. At most 22 weeks are shown.
class CBrotherDutiesReport : public CWeekListReport {
public:
  static constexpr int MaxWeeks = 22;
  // Weeks looked at, from the week of today's date.
  static constexpr int Weeks = 55;

  CBrotherDutiesReport(const CQrDoc &doc, int brotherKey);

  struct DutyWeek {
    CWeek week;
    bool chairman = false;
    bool reader = false;
    bool speaker = false;
    std::vector<int> visits; // his outgoing visits
    bool Here() const { return chairman || reader || speaker; }
  };
  // Every week with a duty in the weeks looked at, also those past the
  // page's limit.
  const std::vector<DutyWeek> &DutyWeeks() const { return weeks; }

protected:
  QString Title() const override;
  int LineHeight(int dpiY) const override { return dpiY / 5; }
  int CountPages() override;
  bool Empty() const override { return weeks.empty(); }
  void DrawPage(CPageBuilder &page, int index) const override;

private:
  RowShape ShapeOf(const DutyWeek &week) const;
  void DrawWeek(CPageBuilder &page, const DutyWeek &duty, int y) const;
  void DrawHere(CPageBuilder &page, const DutyWeek &duty, const WeekRecord &week, int y) const;
  void DrawVisit(CPageBuilder &page, const WeekRecord &week, CWeek of, int slot, int y) const;
  QString MeetingText(int congregationKey, CWeek week) const;

  std::uint16_t brother = 0;
  std::vector<DutyWeek> weeks;
};
