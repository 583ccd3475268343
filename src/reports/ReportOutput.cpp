/*
 * Turns a paginated report into output. PrintSequence and AllPages choose the page order, and
 * PaintPages lays out and paints each page on a paged device. The PDF paths paginate the report
 * for an A4 writer first, then paint every page, into memory or into a file that is replaced only
 * on success.
 */
#include "reports/ReportOutput.h"

#include "reports/PagePainter.h"
#include "reports/Report.h"
#include "reports/ReportDevice.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <numeric>

namespace {

// The PDF's resolution; pagination and font sizes follow it, because the report is paginated for
// the writer.
constexpr int PdfDpi = 600;

} // namespace

// Example: pages 2 to 3 with 2 copies give 2, 3, 2, 3 collated and 2, 2, 3, 3 uncollated; fewer
// than one copy counts as one.
std::vector<int> PrintSequence(int firstPage, int lastPage, int copies, bool collate) {
  std::vector<int> pages;
  copies = std::max(1, copies);
  if (lastPage < firstPage)
    return pages;
  if (collate) {
    for (int copy = 0; copy < copies; ++copy)
      for (int page = firstPage; page <= lastPage; ++page)
        pages.push_back(page);
  } else {
    for (int page = firstPage; page <= lastPage; ++page)
      pages.insert(pages.end(), std::size_t(copies), page);
  }
  return pages;
}

std::vector<int> AllPages(int count) {
  // A negative count yields no pages; otherwise the pages are 0 to count - 1.
  std::vector<int> pages(static_cast<std::size_t>(std::max(0, count)));
  std::iota(pages.begin(), pages.end(), 0);
  return pages;
}

bool PaintPages(const CReport &report, QPagedPaintDevice &device, const std::vector<int> &pages) {
  QPainter painter;
  if (!painter.begin(&device))
    return false;
  // The canvas stands centred on the sheet, as the report was laid out.
  painter.translate(ReportDevice::Of(device, ReportDevice::Target::Paper, {}).CanvasOffset(), 0);
  bool first = true;
  for (int page : pages) {
    // newPage comes between pages, never before the first, and a failure stops the job.
    if (!first && !device.newPage())
      return false;
    first = false;
    // Each page is laid out only when it is painted.
    PaintPage(painter, report.LayoutPage(page));
  }
  return painter.end();
}

namespace {

bool PaintPdf(CReport &report, QIODevice &device, const QDate &printedOn) {
  QPdfWriter writer(&device);
  writer.setPageSize(QPageSize(QPageSize::A4));
  // Zero margins keep the writer's width equal to the sheet width the device description uses.
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setResolution(PdfDpi);
  writer.setTitle(report.JobName());
  writer.setCreator(QStringLiteral("Quoril"));
  const int count =
      report.Paginate(ReportDevice::Of(writer, ReportDevice::Target::Paper, printedOn));
  return PaintPages(report, writer, AllPages(count));
}

} // namespace

bool ReportPdfBytes(CReport &report, const QDate &printedOn, QByteArray *out) {
  // The buffer is emptied first, so no earlier content stays in front of the PDF.
  out->clear();
  QBuffer buffer(out);
  return buffer.open(QIODevice::WriteOnly) && PaintPdf(report, buffer, printedOn);
}

bool WriteReportPdf(CReport &report, const QString &path, const QDate &printedOn, QString *error) {
  // QSaveFile writes to a temporary file and replaces the target only on commit; without a commit,
  // the partly written file is discarded.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    *error = file.errorString();
    return false;
  }
  if (!PaintPdf(report, file, printedOn) || !file.commit()) {
    *error = file.errorString().isEmpty() ? QStringLiteral("the PDF could not be written")
                                          : file.errorString();
    return false;
  }
  return true;
}
