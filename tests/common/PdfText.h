#pragma once

#include <QProcess>
#include <QString>

// The text of a PDF as pdftotext reads it in content order; empty when it
// cannot be read.
inline QString PdfText(const QString &path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
  if (!process.waitForFinished(60000) || process.exitCode() != 0)
    return QString();
  return QString::fromUtf8(process.readAllStandardOutput());
}
