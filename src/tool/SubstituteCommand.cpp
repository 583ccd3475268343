#include "tool/SubstituteCommand.h"
#include "tool/WeekWindow.h"

#include "store/QrDoc.h"
#include "tool/StderrPrompter.h"
#include "tool/ToolDocument.h"
#include "tool/ToolOptions.h"

#include <cstdio>

namespace {

int Refuse(const QString &text) {
  std::fprintf(stderr, "quoril-tool substitute: %s\n", qPrintable(text));
  return 2;
}

struct SubstituteRequest {
  QDate week;
  int brother = 0; // 0: --undo
};

QString ReadRequest(const ToolOptions &options, SubstituteRequest &request) {
  const bool undo = options.Flag(QStringLiteral("undo"));
  const bool brother = options.values.contains(QStringLiteral("brother"));
  if (undo == brother)
    return QStringLiteral("give either --brother KEY or --undo");
  request.week =
      QDate::fromString(options.Value(QStringLiteral("week")), QStringLiteral("yyyy-MM-dd"));
  if (!request.week.isValid() || request.week.year() < 2000 || request.week.year() > 2099)
    return QStringLiteral("--week wants a date from 2000 to 2099 as YYYY-MM-DD");
  bool ok = true;
  if (brother)
    request.brother = options.Value(QStringLiteral("brother")).toInt(&ok);
  if (!ok || (brother && (request.brother < 1 || request.brother > 65535)))
    return QStringLiteral("--brother wants a brother's key (1 to 65535)");
  return QString();
}

} // namespace

int RunSubstitute(const QStringList &arguments) {
  const ToolOptions options =
      ToolOptions::Parse(arguments,
                         {QStringLiteral("dir"), QStringLiteral("today"), QStringLiteral("week"),
                          QStringLiteral("brother")},
                         {QStringLiteral("undo")});
  QString error = options.error;
  SubstituteRequest request;
  if (error.isEmpty())
    error = ReadRequest(options, request);
  DataOptions data;
  if (error.isEmpty())
    ReadDataOptions(options, data, &error);
  if (!error.isEmpty())
    return Refuse(error);
  StderrPrompter prompter;
  CQrDoc doc(ToolDocumentSetup(data.dir, data.today, &prompter));
  const int weekIndex = WeekWindow::IndexOfDate(request.week);
  if (const QString outside = WeekWindow::Check(doc, QStringLiteral("--week"),
                                                request.week.toString(Qt::ISODate), weekIndex);
      !outside.isEmpty())
    return Refuse(outside);
  if (request.brother == 0) {
    if (!doc.UndoSubstitution(weekIndex))
      return Refuse(QStringLiteral("the week of %1 has no substitute speaker")
                        .arg(request.week.toString(Qt::ISODate)));
  } else {
    const int position = doc.Speakers().SpeakerIndexOfKey(request.brother);
    if (position == CSpeakerTable::NotFound)
      return Refuse(QStringLiteral("no brother has the key %1").arg(request.brother));
    if (const QString refusal = doc.SubstituteRefusal(weekIndex, position); !refusal.isEmpty())
      return Refuse(refusal);
    if (!doc.Substitute(weekIndex, position, 0, std::uint16_t(doc.todayWeek)))
      return Refuse(QStringLiteral("the substitution was refused"));
  }
  // A failed write is reported by the store, which leaves both files as
  // they were.
  return doc.SaveWeeks() ? 0 : 1;
}
