#pragma once

#include "reports/DeviceFonts.h"
#include "reports/PageMetrics.h"
#include "reports/Report.h"

#include <memory>
#include <vector>

class CPageBuilder;
class CQrDoc;

// A list of entries flowing down the pages: each entry a heading block and
// rows under it. An entry starts a new page when fewer than two lines are
// left; an entry whose rows run past the page goes on with its heading
// repeated and "(devam)" after it. A last page never holds a single
// entry when the page before can give it company. The flow is pure arithmetic over the entries'
// shapes, so the page starts are known before any page is laid out.
class CEntryListReport : public CReport {
public:
  int Paginate(const ReportDevice &device) override;
  int PageCount() const override { return int(starts.size()); }
  ReportPage LayoutPage(int page) const override;
  QString JobName() const override { return Title(); }

protected:
  // Heights in device pixels, laid out from the entry's cursor.
  struct Shape {
    int head = 0;
    int rows = 0;
    int rowHeight = 0;
    int tail = 0;
  };

  explicit CEntryListReport(const CQrDoc &doc) : doc(doc) {}

  virtual QString Title() const = 0;
  // Reads the data the pages show, for the fonts and metrics just made.
  virtual void Prepare() = 0;
  // The report's line height from the fonts made for the device.
  virtual int LineHeight() const = 0;
  virtual int EntryCount() const = 0;
  virtual Shape ShapeOf(int entry) const = 0;
  // continued: the entry's rows began on an earlier page, and its
  // heading says "(devam)".
  virtual void DrawHead(CPageBuilder &page, int entry, int cursorY, bool continued) const = 0;
  virtual void DrawRow(CPageBuilder &page, int entry, int row, int cursorY) const = 0;
  // What stands above the entries on the first page only, and its height.
  virtual int FirstPageLead() const { return 0; }
  virtual void DrawFirstPageLead(CPageBuilder &) const {}

  // The baseline of text at the cursor.
  int Base(int cursorY) const { return metrics.topOffset + cursorY; }
  const CDeviceFonts &Fonts() const { return *fonts; }

  const CQrDoc &doc;
  PageMetrics metrics;

private:
  struct Position {
    int entry = 0;
    int row = 0;
  };
  Position Flow(Position from, CPageBuilder *page) const;
  void DrawEmpty(CPageBuilder &page) const;
  void KeepLastEntryCompany();

  ReportDevice device;
  std::unique_ptr<CDeviceFonts> fonts;
  std::vector<Position> starts{Position{}};
};
