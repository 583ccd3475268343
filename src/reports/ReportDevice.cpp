#include "reports/ReportDevice.h"

#include "store/QrDoc.h"

#include <QPaintDevice>

ReportDevice ReportDevice::Of(const QPaintDevice &device, Target target, const QDate &printedOn) {
  ReportDevice result;
  // A device that reports no resolution is drawn as a 96-dpi screen.
  result.dpiX = device.logicalDpiX() > 0 ? device.logicalDpiX() : 96;
  result.dpiY = device.logicalDpiY() > 0 ? device.logicalDpiY() : 96;
  result.target = target;
  // Pages are printed full-page, so a paper device is as wide as its sheet.
  result.sheetWidth = target == Target::Paper && device.width() > 0
                          ? device.width()
                          : ReportDevice::A4Width(result.dpiX);
  result.printedOn = printedOn;
  return result;
}

QDate PrintedOn(const CQrDoc &doc) { return QDate(doc.todayYear, doc.todayMonth, doc.todayDay); }
