#pragma once

#include "reports/DeviceFonts.h"
#include "reports/PageMetrics.h"
#include "reports/Report.h"
#include "store/Week.h"

#include <memory>
#include <vector>

class CPageBuilder;
class CQrDoc;

// The printed programme: for each week of a range its date and talk, the
// visiting speaker, chairman, reader and host, and the brothers who speak
// elsewhere that week.
class CProgrammeReport : public CReport {
public:
  CProgrammeReport(const CQrDoc &doc, CWeek firstWeek, int weekCount);

  int Paginate(const ReportDevice &device) override;
  int PageCount() const override { return int(starts.size()); }
  ReportPage LayoutPage(int page) const override;
  QString JobName() const override;

  // Position in the range of each page's first week.
  const std::vector<int> &PageStarts() const { return starts; }
  const PageMetrics &Metrics() const { return metrics; }

private:
  std::vector<int> OutgoingRowsOfWeeks() const;

  const CQrDoc &doc;
  CWeek firstWeek;
  int weekCount;
  ReportDevice device;
  PageMetrics metrics;
  std::unique_ptr<CDeviceFonts> fonts;
  std::vector<int> starts{0};
};
