/*
 * The "ics" command writes a calendar file, either for one brother or for the congregation's
 * programme. ReadRequest checks the command's own options before the data directory is opened.
 * RunIcs then opens the document, checks that the brother exists and that the weeks fall in the
 * window, and collects entries from CCalendarEntries. CalendarFile writes those entries; every
 * refusal goes through RefuseCommand, and a failed write gives 1.
 */
#include "tool/IcsCommand.h"

#include "calendar/CalendarEntries.h"
#include "calendar/CalendarFile.h"
#include "exchange/FileActions.h"
#include "store/QrDoc.h"
#include "tool/ToolDocument.h"
#include "tool/ToolOptions.h"
#include "tool/WeekWindow.h"

namespace {

int Refuse(const QString &text) { return RefuseCommand("ics", text); }

constexpr int DefaultWeeks = 26;
constexpr int MaxWeeks = 1000;

// What was asked, checked before the data directory is opened.
struct IcsRequest {
  int brother = 0; // 0: the congregation's programme
  QDate from;      // null: today's week
  // Used when --weeks is not given.
  int weeks = DefaultWeeks;
  QString out;
};

QString ReadRequest(const ToolOptions &options, IcsRequest &request) {
  const bool brother = options.values.contains(QStringLiteral("brother"));
  // The two booleans are equal when both options or neither were given, and both cases are
  // refused.
  if (brother == options.Flag(QStringLiteral("congregation")))
    return QStringLiteral("give either --brother KEY or --congregation");
  if (const QString error = BrotherOption(options, request.brother); !error.isEmpty())
    return error;
  if (options.values.contains(QStringLiteral("from"))) {
    if (const QString error = CalendarDateOption(options, QStringLiteral("from"), request.from);
        !error.isEmpty())
      return error;
  }
  // ok starts true, so leaving out --weeks keeps the default of 26, which passes the range check.
  bool ok = true;
  if (options.values.contains(QStringLiteral("weeks")))
    request.weeks = options.Value(QStringLiteral("weeks")).toInt(&ok);
  // For example, --weeks 0, --weeks 1001 and --weeks ten are all refused.
  if (!ok || request.weeks < 1 || request.weeks > MaxWeeks)
    return QStringLiteral("--weeks wants a number from 1 to %1").arg(MaxWeeks);
  request.out = options.Value(QStringLiteral("out"));
  if (request.out.isEmpty())
    return QStringLiteral("--out FILE.ics is needed");
  return QString();
}

} // namespace

int RunIcs(const QStringList &arguments) {
  const ToolOptions options = ToolOptions::Parse(arguments,
                                                 {QStringLiteral("dir"), QStringLiteral("today"),
                                                  QStringLiteral("from"), QStringLiteral("weeks"),
                                                  QStringLiteral("out"), QStringLiteral("brother")},
                                                 {QStringLiteral("congregation")});
  IcsRequest request;
  DataOptions data;
  if (const QString error =
          ReadCommandOptions(options, data, [&] { return ReadRequest(options, request); });
      !error.isEmpty())
    return Refuse(error);
  CQrDoc doc(ToolDocumentSetup(data.dir, data.today));
  // This check needs the loaded speaker index, so it can only run after the document is opened.
  if (request.brother != 0 &&
      doc.Speakers().SpeakerIndexOfKey(request.brother) == CSpeakerTable::NotFound)
    return Refuse(QStringLiteral("no brother has the key %1").arg(request.brother));
  // Without --from, the week holding the --today date is the first week.
  const QDate from = request.from.isValid() ? request.from : data.today;
  const CWeek first = CWeek::OfDate(from);
  // The option named in the message is the one the start date came from, so a week outside the
  // window is blamed on --from or --today accordingly.
  if (const QString outside = WeekWindow::Check(
          doc, request.from.isValid() ? QStringLiteral("--from") : QStringLiteral("--today"),
          from.toString(Qt::ISODate), first, request.weeks);
      !outside.isEmpty())
    return Refuse(outside);
  CCalendarEntries calendar(doc);
  const std::vector<CalendarEntry> entries =
      request.brother != 0
          ? calendar.ForBrother(std::uint16_t(request.brother), first, request.weeks)
          : calendar.ForProgramme(first, request.weeks);
  // The file's stamp is the --today date at the clock's time.
  const QDateTime stamp(data.today, QTime::currentTime());
  return CalendarFile::Write(doc, entries, stamp, request.out, FileActions::Plain()) ? 0 : 1;
}
