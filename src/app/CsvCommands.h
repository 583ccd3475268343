#pragma once

#include "controls/DialogRunner.h"
#include "exchange/CsvColumns.h"

class CMainFrame;
class CQrDoc;
class QWidget;

// The spreadsheet commands: congregations and brothers written to a CSV
// file and read back from one.
void InstallCsvCommands(CMainFrame &frame, CQrDoc &doc, DialogRunner runner);

// Writes the file into folder under its usual name, asking before an
// existing file is replaced; false when nothing was written.
bool ExportCsv(CQrDoc &doc, CsvKind kind, const QString &folder);

// Reads the file at path, shows what importing it would do and applies it
// after OK. False when nothing was imported.
bool ImportCsv(CQrDoc &doc, CsvKind kind, const QString &path, DialogRunner runner,
               QWidget *parent);
