#pragma once

#include "RecordingDevice.h"

#include "reports/PagePainter.h"
#include "reports/Report.h"
#include "reports/ReportDevice.h"

#include <QDate>
#include <QPainter>

// Paginates the report for the recorder, as the given target on the given
// day, and paints every page onto it; the page count.
inline int RecordReport(CReport &report, RecordingDevice &device, const QDate &today,
                        ReportDevice::Target target = ReportDevice::Target::Screen) {
  const int count = report.Paginate(ReportDevice::Of(device, target, today));
  for (int page = 0; page < count; ++page) {
    QPainter painter(&device);
    PaintPage(painter, report.LayoutPage(page));
  }
  return count;
}
