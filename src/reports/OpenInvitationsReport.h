#pragma once

#include "reports/WeekListReport.h"
#include "store/SubstitutionTable.h"

#include <vector>

// The invitations to arrange again: every week from 52 weeks before today
// to the end of the window in which another brother spoke instead of the
// invited one, while that brother has no later week here. Week, invited
// speaker, his congregation and the talk, one line each, over as many
// pages as they take.
class COpenInvitationsReport : public CWeekListReport {
public:
  explicit COpenInvitationsReport(const CQrDoc &doc) : CWeekListReport(doc) {}

  // As of the last pagination.
  const std::vector<SubstitutionRecord> &Invitations() const { return invitations; }
  int RowsPerPage() const { return rowsPerPage; }

protected:
  QString Title() const override;
  int CountPages() override;
  bool Empty() const override { return invitations.empty(); }
  void DrawPage(CPageBuilder &page, int index) const override;

private:
  std::vector<SubstitutionRecord> invitations;
  int rowsPerPage = 1;
};
