/*
 * Builds the .ics text and writes it through FileActions at the absolute path; on failure the
 * document reports that path.
 */
#include "calendar/CalendarFile.h"

#include "calendar/IcsWriter.h"
#include "exchange/FileActions.h"
#include "store/QrDoc.h"

#include <QFileInfo>

bool CalendarFile::Write(CQrDoc &doc, const std::vector<CalendarEntry> &entries,
                         const QDateTime &stamp, const QString &path, FileActions &files) {
  const QString fullPath = QFileInfo(path).absoluteFilePath();
  if (files.WriteFile(fullPath, IcsWriter::Build(entries, stamp)))
    return true;
  doc.ReportWriteFailure(fullPath);
  return false;
}
