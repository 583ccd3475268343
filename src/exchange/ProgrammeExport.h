#pragma once

#include "store/Week.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class CQrDoc;
struct WeekRecord;

// The programme of a run of weeks as tab-separated text for spreadsheets
// and mail merge: code-page bytes, CR LF line ends, a header line and an
// empty line, then one line of 33 fields per week.
class CProgrammeExport {
public:
  static constexpr int FieldCount = 33;
  static QString FileName() { return QStringLiteral("ptsched.txt"); }

  static QByteArray Build(const CQrDoc &doc, CWeek firstWeek, int count);
  // The fields of the week; tabs and line breaks in stored texts
  // become spaces.
  static QStringList WeekFields(const CQrDoc &doc, CWeek week);

  // Writes the file; a failed write is reported (TextId::FileWriteFailed) and false returned.
  static bool WriteTo(CQrDoc &doc, CWeek firstWeek, int count, const QString &path);
  // The program's command: ptsched.txt in the data directory, then a
  // message saying where. Nothing happens for no weeks.
  static bool ExportProgramme(CQrDoc &doc, CWeek firstWeek, int count);

  // What the week's local talk is and who gives it; in a special event's
  // week, the event's title and, for an overseer's visit, his name.
  static QString LocalTalkTitle(const CQrDoc &doc, const WeekRecord &week, CWeek of);
  static QString LocalSpeaker(const CQrDoc &doc, const WeekRecord &week, CWeek of);
};
