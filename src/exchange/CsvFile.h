#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

// One record of a CSV file: its fields and the line it starts on
// (counted from 1; a quoted field may run over several lines).
struct CsvRecord {
  int line = 0;
  QStringList fields;
};

// Spreadsheet files: UTF-8 (with or without a byte-order mark), comma
// separated (semicolons are read too, when the first line has no comma),
// fields quoted as RFC 4180 says. The splitting and quoting are
// libcsv's; this class adds the text encoding and the line numbers.
class CsvFile {
public:
  // The largest file read: far more than any list of congregations or
  // brothers needs.
  static constexpr qint64 MaxBytes = 16 * 1024 * 1024;

  // Every non-blank record in file order, each field without one leading
  // apostrophe (Unguard). False, with the reason in error, when the bytes
  // are not UTF-8 or not well-formed CSV (a stray or unclosed quote);
  // records are then empty.
  static bool Parse(QByteArrayView bytes, std::vector<CsvRecord> &records, QString *error);

  // The byte-order mark that makes spreadsheet programs read UTF-8.
  static QByteArray Bom();
  // One line: every field guarded (Guard) and quoted, commas between,
  // CR LF at the end.
  static QByteArray Line(const QStringList &fields);

  // A cell that a spreadsheet would take for a formula (it starts with =,
  // +, - or @) gets a leading apostrophe, and so does a cell that starts
  // with one itself, so that Unguard gives back every cell exactly.
  static QString Guard(const QString &cell);
  static QString Unguard(const QString &cell);
};
