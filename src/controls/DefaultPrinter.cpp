/*
 * Prints a whole report on the default printer at high resolution, full page, with the report's
 * job name. It paginates for a paper target with the given print date, then paints every page,
 * mapping the outcome to PrintOutcome.
 */
#include "controls/DefaultPrinter.h"

#include "reports/Report.h"
#include "reports/ReportOutput.h"

#include <QPrinter>
#include <QPrinterInfo>

PrintOutcome PrintOnDefaultPrinter(CReport &report, const QDate &printedOn) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  // With no default printer, nothing is paginated or printed.
  if (info.isNull())
    return PrintOutcome::NoPrinter;
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setFullPage(true);
  printer.setDocName(report.JobName());
  const int count =
      report.Paginate(ReportDevice::Of(printer, ReportDevice::Target::Paper, printedOn));
  return PaintPages(report, printer, AllPages(count)) ? PrintOutcome::Printed
                                                      : PrintOutcome::Failed;
}
