#pragma once

#include "exchange/CsvColumns.h"

#include <QByteArray>
#include <QString>

class CQrDoc;

// Writes every congregation or every brother as a spreadsheet file (see
// CsvFile) with the columns of CsvColumns, in the order of the lists.
class CCsvExport {
public:
  static QByteArray Build(const CQrDoc &doc, CsvKind kind);
  // Builds the file and writes it whole to path (replacing a file there);
  // false when it could not be written.
  static bool WriteTo(const CQrDoc &doc, CsvKind kind, const QString &path);
  // The file name the program proposes: cemaatler.csv, biraderler.csv.
  static QString FileName(CsvKind kind);

private:
  static QByteArray Congregations(const CQrDoc &doc);
  static QByteArray Brothers(const CQrDoc &doc);
};
