#pragma once

#include "reports/DeviceFonts.h"
#include "reports/PageMetrics.h"
#include "reports/Report.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>

class CPageBuilder;
class CQrDoc;

// A one-page letter whose texts stand at fixed offsets from the top
// margin, a quarter inch a line, and which may carry a congregation's map.
// The map is read once, when the letter is chosen: a map that cannot be
// read is reported by the chooser's caller once and the page is drawn
// without it, however often it is painted.
class CLetterReport : public CReport {
public:
  int Paginate(const ReportDevice &device) override;
  int PageCount() const override { return 1; }
  ReportPage LayoutPage(int page) const override;

  // Why the congregation's map was not read; empty when it was or when the
  // congregation names none.
  QString MapProblem() const { return mapProblem; }
  bool HasMap() const { return !map.isNull(); }
  const PageMetrics &Metrics() const { return metrics; }

protected:
  explicit CLetterReport(const CQrDoc &doc) : doc(doc) {}

  // Reads the map picture the congregation's record names, a file of the
  // data directory.
  void LoadMap(int congregationKey);
  virtual void Draw(CPageBuilder &page) const = 0;
  // Whether the page carries the report header (title and stamp).
  virtual bool HasHeader() const { return false; }
  // The map stretched into the rectangle, its foot kept on the page.
  void DrawMap(CPageBuilder &page, const QRect &rect) const;
  // In place of the letter when the week gives nothing to write.
  void DrawNothing(CPageBuilder &page, const QString &why) const;
  const CDeviceFonts &Fonts() const { return *fonts; }
  // The slot's font in the regular weight: a letter's running text.
  QFont Regular(FontSlot slot) const;

  const CQrDoc &doc;
  ReportDevice device;
  PageMetrics metrics;

private:
  std::unique_ptr<CDeviceFonts> fonts;
  QImage map;
  QString mapProblem;
};
