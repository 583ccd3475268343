#pragma once

#include "reports/DeviceFonts.h"
#include "reports/PageMetrics.h"
#include "reports/Report.h"
#include "reports/YearlyTalksGrid.h"

#include <memory>

class CPageBuilder;
class CQrDoc;

// The public talks by number, 36 to a page, with the date each was last
// given in each of six years on a ruled grid. The grid is read when the
// report is chosen.
class CYearlyTalksReport : public CReport {
public:
  static constexpr int TalksPerPage = 36;

  explicit CYearlyTalksReport(const CQrDoc &doc);

  int Paginate(const ReportDevice &device) override;
  int PageCount() const override { return pages; }
  ReportPage LayoutPage(int page) const override;
  QString JobName() const override;

  const CYearlyTalksGrid &Grid() const { return grid; }
  // A title longer than a line, split where it is printed: at the last
  // space within the first 55 characters, or at 55 when it has none there.
  static std::pair<QString, QString> SplitTitle(const QString &title);

private:
  int ColumnLeft(int column) const;
  void DrawYears(CPageBuilder &page, int top) const;
  void DrawGrid(CPageBuilder &page, int top, int rows) const;
  void DrawTalk(CPageBuilder &page, int talk, int row, int gridTop) const;
  void DrawCell(CPageBuilder &page, int talk, int column, int baseline) const;

  const CQrDoc &doc;
  CYearlyTalksGrid grid;
  ReportDevice device;
  PageMetrics metrics;
  std::unique_ptr<CDeviceFonts> fonts;
  int pages = 1;
};
