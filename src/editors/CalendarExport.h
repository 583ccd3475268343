#pragma once

#include "calendar/CalendarEntry.h"
#include "controls/DialogRunner.h"
#include "store/Week.h"

#include <QDateTime>

#include <cstdint>
#include <functional>
#include <vector>

class CQrDoc;
class FileActions;
class QWidget;

// "Takvime Aktar…": writes assignments to an .ics file that the user
// chooses, for the brother editor and beside the outgoing notice and the
// reminder letter. Nothing to export is said in a message without asking
// for a file; a failed write is reported.
class CCalendarExport {
public:
  CCalendarExport(CQrDoc &doc, DialogRunner runner, QWidget *parent);

  // The brother's assignments in the 26 weeks from today's week.
  bool ExportBrother(std::uint16_t key);
  // The talk of outgoing slot 0..5 of the week (the outgoing notice's).
  bool ExportOutgoing(CWeek week, int slot);
  // The visiting speaker's talk here that week (the reminder letter's).
  bool ExportIncoming(CWeek week);

  static constexpr int BrotherWeeks = 26;

  // When the file is made (its stamp); tests fix it.
  std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
  FileActions *files;

private:
  bool Save(const std::vector<CalendarEntry> &entries, std::uint16_t speakerKey);

  CQrDoc &doc;
  DialogRunner runner;
  QWidget *parent;
};
