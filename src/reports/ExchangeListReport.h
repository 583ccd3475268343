#pragma once

#include "reports/WeekListReport.h"
#include "store/Week.h"

#include <cstdint>
#include <optional>
#include <vector>

// The exchange of speakers with one congregation in the weeks ahead, on
// one page: their speakers coming to us and ours going to them, with both
// halls' meeting times at the top.
class CExchangeListReport : public CWeekListReport {
public:
  // Weeks looked at, from the week of today's date.
  static constexpr int Weeks = 156;

  CExchangeListReport(const CQrDoc &doc, int congregationKey);

  struct ExchangeWeek {
    CWeek week;
    bool incoming = false;   // its visiting speaker comes from them
    std::vector<int> visits; // its outgoing visits to them
  };
  // Every week of the exchange, also those past the page's limit.
  const std::vector<ExchangeWeek> &ExchangeWeeks() const { return weeks; }

protected:
  QString Title() const override;
  int CountPages() override;
  bool Empty() const override { return weeks.empty(); }
  void DrawPage(CPageBuilder &page, int index) const override;

private:
  // The meeting years of the first and the last week of one direction;
  // the last only when it is a later year.
  struct Years {
    std::optional<int> first;
    std::optional<int> last;
  };
  Years YearsOf(bool incoming) const;
  QString MeetingLine(int congregationKey, const Years &years, int width) const;
  void DrawMeetingLines(CPageBuilder &page) const;
  RowShape ShapeOf(const ExchangeWeek &week) const;
  void DrawWeek(CPageBuilder &page, const ExchangeWeek &exchange, int y) const;
  void DrawTalk(CPageBuilder &page, int y, const QString &date, int speakerKey, int talk,
                int placeKey) const;

  std::uint16_t congregation = 0;
  std::vector<ExchangeWeek> weeks;
};
