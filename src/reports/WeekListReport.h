#pragma once

#include "reports/DeviceFonts.h"
#include "reports/PageMetrics.h"
#include "reports/Report.h"

#include <QString>

#include <cstdint>
#include <memory>

class CPageBuilder;
class CQrDoc;

// A list of weeks of the schedule under the page header with its own
// title, in rows a quarter inch high. The page count is arithmetic over
// the weeks; each page is drawn from the document as it stands.
class CWeekListReport : public CReport {
public:
  int Paginate(const ReportDevice &device) override;
  int PageCount() const override { return pages; }
  ReportPage LayoutPage(int page) const override;
  QString JobName() const override { return Title(); }

protected:
  explicit CWeekListReport(const CQrDoc &doc) : doc(doc) {}

  virtual QString Title() const = 0;
  // Reads what the pages show, for the device just set; the page count.
  virtual int CountPages() = 0;
  virtual void DrawPage(CPageBuilder &page, int index) const = 0;

  const CDeviceFonts &Fonts() const { return *fonts; }
  // The meeting day of week index w: abbreviated month, day and year.
  QString WeekDate(int weekIndex) const;
  // "Toplantı", "ÇG Ziyareti" or "Özel Etkinlik" for a special week; empty
  // for an ordinary one.
  static QString EventText(std::uint16_t flags);
  // In the text font, a line under the header.
  void DrawNothingToShow(CPageBuilder &page) const;

  const CQrDoc &doc;
  ReportDevice device;
  PageMetrics metrics;

private:
  std::unique_ptr<CDeviceFonts> fonts;
  int pages = 1;
};
