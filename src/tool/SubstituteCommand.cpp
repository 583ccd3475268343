/*
 * Reads --week and exactly one of --brother or --undo, then checks the week against the programme
 * window. It then either undoes the week's substitution or sets the given brother in, and saves
 * the weeks. Refusals exit with 2; a failed save exits with 1.
 */
#include "tool/SubstituteCommand.h"
#include "tool/WeekWindow.h"

#include "store/QrDoc.h"
#include "tool/ToolDocument.h"
#include "tool/ToolOptions.h"

namespace {

int Refuse(const QString &text) { return RefuseCommand("substitute", text); }

struct SubstituteRequest {
  QDate week;
  // A brother of 0 means the request is an undo.
  int brother = 0; // 0: --undo
};

QString ReadRequest(const ToolOptions &options, SubstituteRequest &request) {
  const bool undo = options.Flag(QStringLiteral("undo"));
  const bool brother = options.values.contains(QStringLiteral("brother"));
  // Giving both or neither makes the two booleans equal, so this one test refuses both cases.
  if (undo == brother)
    return QStringLiteral("give either --brother KEY or --undo");
  if (const QString error = CalendarDateOption(options, QStringLiteral("week"), request.week);
      !error.isEmpty())
    return error;
  // BrotherOption leaves brother at 0 when --brother is absent, which is the --undo case.
  return BrotherOption(options, request.brother);
}

} // namespace

int RunSubstitute(const QStringList &arguments) {
  const ToolOptions options =
      ToolOptions::Parse(arguments,
                         {QStringLiteral("dir"), QStringLiteral("today"), QStringLiteral("week"),
                          QStringLiteral("brother")},
                         {QStringLiteral("undo")});
  SubstituteRequest request;
  DataOptions data;
  // ReadCommandOptions reads these command options before --today and --dir.
  if (const QString error =
          ReadCommandOptions(options, data, [&] { return ReadRequest(options, request); });
      !error.isEmpty())
    return Refuse(error);
  CQrDoc doc(ToolDocumentSetup(data.dir, data.today));
  const CWeek week = CWeek::OfDate(request.week);
  if (const QString outside = WeekWindow::Check(doc, QStringLiteral("--week"),
                                                request.week.toString(Qt::ISODate), week);
      !outside.isEmpty())
    return Refuse(outside);
  if (request.brother == 0) {
    if (!doc.UndoSubstitution(week))
      return Refuse(QStringLiteral("the week of %1 has no substitute speaker")
                        .arg(request.week.toString(Qt::ISODate)));
  } else {
    const int position = doc.Speakers().SpeakerIndexOfKey(request.brother);
    // The key is turned into a table position; an unknown key is refused here, before any change.
    if (position == CSpeakerTable::NotFound)
      return Refuse(QStringLiteral("no brother has the key %1").arg(request.brother));
    // The document's own reason is shown first, so the generic message below appears only when
    // Substitute itself declines.
    if (const QString refusal = doc.SubstituteRefusal(week, position); !refusal.isEmpty())
      return Refuse(refusal);
    if (!doc.Substitute(week, position, 0, doc.TodayWeek().Stored()))
      return Refuse(QStringLiteral("the substitution was refused"));
  }
  // A failed write is reported by the store, which leaves both files as
  // they were.
  return doc.SaveWeeks() ? 0 : 1;
}
