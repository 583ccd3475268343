#pragma once

#include "reports/AssignmentListReport.h"

#include <vector>

// Our brothers' talks elsewhere from the week of today on, eighteen to a
// page: date, brother, talk and host congregation, with the host's meeting
// time below.
class COutgoingSpeakersReport : public CAssignmentListReport {
public:
  static constexpr int RowsPerPage = 18;
  // Week indices listed, from the week of today's date.
  static constexpr int Weeks = 55;

  explicit COutgoingSpeakersReport(const CQrDoc &doc) : CAssignmentListReport(doc) {}

  // A talk given elsewhere: a slot with a brother, a host and a talk.
  struct Row {
    int weekIndex = 0;
    int slot = 0;
  };
  const std::vector<Row> &Rows() const { return rows; }

protected:
  QString Title() const override;
  int LineHeight(int dpiY) const override { return dpiY / 4; }
  int Prepare() override;
  bool Empty() const override { return rows.empty(); }
  void DrawPage(CPageBuilder &page, int index) const override;

private:
  void DrawRow(CPageBuilder &page, const Row &row, int y) const;
  QString MeetingText(int congregationKey, int weekIndex) const;

  std::vector<Row> rows;
};
