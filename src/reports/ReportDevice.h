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
  // Width of the sheet the canvas is centred on: the paper's on paper,
  // an A4 sheet's for the screen.
  int sheetWidth = 794;

  bool OnPaper() const { return target == Target::Paper; }
  // The canvas band of one page: 8 by 11 inches.
  int PageWidth() const { return 8 * dpiX; }
  int PageHeight() const { return 11 * dpiY; }
  // Where the canvas starts on the sheet: centred, so the canvas may stand
  // out on either side of a sheet narrower than 8 inches.
  int CanvasOffset() const { return (sheetWidth - PageWidth()) / 2; }
  // The part of each sheet edge a printer cannot be trusted with: 5 mm.
  int EdgeX() const { return (dpiX * 50 + 253) / 254; }
  int EdgeY() const { return (dpiY * 50 + 253) / 254; }
  static int A4Width(int dpiX) { return (dpiX * 2100 + 127) / 254; }

  static ReportDevice Of(const QPaintDevice &device, Target target, const QDate &printedOn);
};

// The date a printout carries: the document's today.
QDate PrintedOn(const CQrDoc &doc);
