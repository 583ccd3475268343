#pragma once

#include "reports/WeekListReport.h"
#include "store/Week.h"

#include <vector>

// Our brothers' talks elsewhere from the week of today on, eighteen to a
// page: date, brother, talk and host congregation, with the host's meeting
// time below.
class COutgoingSpeakersReport : public CWeekListReport {
public:
  static constexpr int RowsPerPage = 18;
  // Weeks listed, from the week of today's date.
  static constexpr int Weeks = 55;

  explicit COutgoingSpeakersReport(const CQrDoc &doc) : CWeekListReport(doc) {}

  // A talk given elsewhere: a slot with a brother, a host and a talk.
  struct Row {
    CWeek week;
    int slot = 0;
  };
  const std::vector<Row> &Rows() const { return rows; }

protected:
  QString Title() const override;
  int CountPages() override;
  bool Empty() const override { return rows.empty(); }
  void DrawPage(CPageBuilder &page, int index) const override;

private:
  void DrawRow(CPageBuilder &page, const Row &row, int y) const;
  QString MeetingText(int congregationKey, CWeek week) const;

  std::vector<Row> rows;
};
