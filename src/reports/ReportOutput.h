#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

class CReport;
class QPagedPaintDevice;

// Every page of a report of count pages, 0-based.
std::vector<int> AllPages(int count);

// The pages a job prints, 1-based, for a range and a number of copies: the
// whole range once per copy when collated, else each page copies times.
std::vector<int> PrintSequence(int firstPage, int lastPage, int copies, bool collate);

// Lays out and paints the given pages (0-based) of the report, which was
// paginated for this device, one page after another. False when the device
// could not be painted on. The canvas is centred on the device's sheet.
bool PaintPages(const CReport &report, QPagedPaintDevice &device, const std::vector<int> &pages);

// The whole report as an A4 PDF file: paginated for the PDF, written to a
// temporary file and put in place only when complete. error says why not.
bool WriteReportPdf(CReport &report, const QString &path, const QDate &printedOn, QString *error);

// The same A4 PDF in memory, for a caller that adds to it before writing.
bool ReportPdfBytes(CReport &report, const QDate &printedOn, QByteArray *out);
