#pragma once

#include "reports/ReportDevice.h"
#include "reports/ReportPage.h"

#include <QString>

// A report in two phases: Paginate works out the page starts for a device
// by arithmetic over the data; LayoutPage then lays out one page of that
// pagination into draw items, on demand. The screen lays out the pages it
// shows; the printer and the PDF lay out one page after another.
class CReport {
public:
  virtual ~CReport() = default;

  // Returns the page count for the device; at least 1.
  virtual int Paginate(const ReportDevice &device) = 0;
  virtual int PageCount() const = 0;
  // A page of the last pagination; an empty page outside it.
  virtual ReportPage LayoutPage(int page) const = 0;
  // The print job's name.
  virtual QString JobName() const = 0;
};
