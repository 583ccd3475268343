#pragma once

#include "reports/DeviceFonts.h"
#include "reports/Report.h"

#include <QString>

#include <memory>
#include <vector>

struct Settings;

// One wanted talk as the printout lists it.
struct WishListLine {
  int talk = 0;
  QString title;
  QString priority; // the priority's word
  QString date;     // the latest week that holds the talk, or "    -"
};

// The wish list on paper: the caption and column heads on every page, then
// 38 talks a page, each with its title, priority and latest week.
class CWishListReport : public CReport {
public:
  static constexpr int LinesPerPage = 38;

  CWishListReport(const Settings &settings, const ReportFonts &fonts, QString caption,
                  std::vector<WishListLine> lines);

  int Paginate(const ReportDevice &device) override;
  int PageCount() const override { return pageCount; }
  ReportPage LayoutPage(int page) const override;
  QString JobName() const override { return caption; }

private:
  struct Columns {
    int top = 0, left = 0, priority = 0, date = 0, line = 0;
  };
  void Header(class CPageBuilder &page) const;
  void Line(CPageBuilder &page, const WishListLine &line, int y) const;

  const Settings &settings;
  const ReportFonts &stored;
  QString caption;
  std::vector<WishListLine> lines;
  ReportDevice device;
  std::unique_ptr<CDeviceFonts> fonts;
  Columns at;
  int pageCount = 1;
};
