#pragma once

#include <QDate>

class CReport;

// Prints a whole report on the platform's default printer without a print
// dialog, as the dialogs that offer a print button do.
enum class PrintOutcome { Printed, NoPrinter, Failed };
PrintOutcome PrintOnDefaultPrinter(CReport &report, const QDate &printedOn);
