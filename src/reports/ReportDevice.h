#pragma once

#include <QDate>

class CQrDoc;
class QPaintDevice;

// What a report is laid out for. Pagination and every font size follow the
// device's resolution; whether the result goes on paper (printer, preview,
// PDF) is said by the caller, never guessed from the resolution.
struct ReportDevice {
  enum class Target { Screen, Paper };

  int dpiX = 96;
  int dpiY = 96;
  Target target = Target::Screen;
  QDate printedOn; // the date stamped on paper when the option asks for it

  bool OnPaper() const { return target == Target::Paper; }
  // The canvas band of one page: 8 by 11 inches.
  int PageWidth() const { return 8 * dpiX; }
  int PageHeight() const { return 11 * dpiY; }

  static ReportDevice Of(const QPaintDevice &device, Target target, const QDate &printedOn);
};

// The date a printout carries: the document's today.
QDate PrintedOn(const CQrDoc &doc);
