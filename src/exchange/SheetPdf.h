#pragma once

#include "exchange/SheetExport.h"

#include <QByteArray>
#include <QString>

class CQrDoc;

// The PDF side of speaker sheets, with QPDF (in the library
// quoril_sheetpdf, apart from quoril_exchange): the JSON hidden in the
// read-only text field "_meta", read from a received sheet or added to the
// pages the report engine drew.
namespace SheetPdf {

// Larger files are refused before they are parsed.
constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

constexpr const char *FieldName = "_meta";

// The field's value (UTF-8) of the PDF in bytes. False with the reason
// (Turkish) when the bytes are no PDF, cannot be parsed, or have no such
// field. Warnings are suppressed and a damaged file is not repaired.
bool ReadMeta(const QByteArray &pdf, QByteArray *json, QString *error);

// Reads the file (at most MaxFileBytes) and its field.
bool ReadMetaFile(const QString &path, QByteArray *json, QString *error);

// The PDF with the field added: a read-only text field with a zero
// rectangle off the first page, registered in the document's form, its
// value the JSON. False with the reason when the PDF cannot be read or
// written.
bool AddMeta(const QByteArray &pdf, const QByteArray &json, QByteArray *out, QString *error);

// Adds the field with the sheet of the congregation with this key to
// pages (the drawn PDF) and writes the result to path. An existing file is
// replaced only after a question, unless the file chooser has asked it
// (replaceConfirmed); a failed write is reported (TextId::FileWriteFailed), a PDF that QPDF
// cannot extend with a message.
CSheetExport::Outcome WriteSheet(CQrDoc &doc, int key, const QByteArray &pages, const QString &path,
                                 bool replaceConfirmed = false);

} // namespace SheetPdf
