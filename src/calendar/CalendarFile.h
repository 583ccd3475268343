#pragma once

#include "calendar/CalendarEntry.h"

#include <QDateTime>
#include <QString>

#include <vector>

class CQrDoc;
class FileActions;

// Writes calendar events to an .ics file whole, or leaves the file as it
// was; a failed write is reported with the program's message (TextId::FileWriteFailed) and
// the full path.
namespace CalendarFile {
bool Write(CQrDoc &doc, const std::vector<CalendarEntry> &entries, const QDateTime &stamp,
           const QString &path, FileActions &files);
}
