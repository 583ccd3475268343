#include "tool/RenderCommand.h"

#include "reports/ProgrammeReport.h"
#include "reports/ReportOutput.h"
#include "store/QrDoc.h"
#include "store/WeekCalendar.h"
#include "tool/StderrPrompter.h"
#include "tool/ToolDocument.h"
#include "tool/ToolOptions.h"

#include <cstdio>

namespace {

constexpr int MaxWeeks = 1000;

const char usageText[] = "usage: render programme --from YYYY-MM-DD --weeks N --out FILE.pdf "
                         "[--dir DIR] [--today YYYY-MM-DD]";

int Refuse(const QString &text) {
  std::fprintf(stderr, "quoril-tool render: %s\n", qPrintable(text));
  return 2;
}

struct RenderRequest {
  QString dir;
  QDate today;
  int firstWeek = 0; // week index
  int weeks = 0;
  QString out;
};

// The week index of the week that holds the date; -1 outside the calendar.
int WeekIndexOfDate(const QDate &date) {
  if (!date.isValid() || date.year() < 2000 || date.year() > 2099)
    return -1;
  const WeekNumber week =
      WeekCalendar::WeekOfDate(WeekCalendar::DateText(date.year(), date.month(), date.day()));
  return week >= 1 ? int(week) - 1 : -1;
}

QString ReadRequest(const ToolOptions &options, RenderRequest &request) {
  QString error;
  request.dir = DirectoryOption(options, &error);
  if (error.isEmpty())
    request.today = TodayOption(options, &error);
  if (!error.isEmpty())
    return error;
  const QString from = options.Value(QStringLiteral("from"));
  request.firstWeek = WeekIndexOfDate(QDate::fromString(from, QStringLiteral("yyyy-MM-dd")));
  if (request.firstWeek < 0)
    return QStringLiteral("--from wants a date from 2000 to 2099 as YYYY-MM-DD, not \"%1\"")
        .arg(from);
  bool ok = false;
  request.weeks = options.Value(QStringLiteral("weeks")).toInt(&ok);
  if (!ok || request.weeks < 1 || request.weeks > MaxWeeks)
    return QStringLiteral("--weeks wants a number from 1 to %1").arg(MaxWeeks);
  request.out = options.Value(QStringLiteral("out"));
  if (request.out.isEmpty())
    return QStringLiteral("--out FILE.pdf is needed");
  return QString();
}

int RenderProgramme(const RenderRequest &request) {
  StderrPrompter prompter;
  CQrDoc doc(ToolDocumentSetup(request.dir, request.today, &prompter));
  doc.ReadFonts(false);
  CProgrammeReport report(doc, request.firstWeek, request.weeks);
  QString error;
  if (!WriteReportPdf(report, request.out, request.today, &error)) {
    std::fprintf(stderr, "quoril-tool render: %s: %s\n", qPrintable(request.out),
                 qPrintable(error));
    return 1;
  }
  return 0;
}

} // namespace

int RunRender(const QStringList &arguments) {
  const ToolOptions options =
      ToolOptions::Parse(arguments,
                         {QStringLiteral("dir"), QStringLiteral("today"), QStringLiteral("from"),
                          QStringLiteral("weeks"), QStringLiteral("out")},
                         {}, 1);
  if (!options.error.isEmpty())
    return Refuse(options.error);
  if (options.words.value(0) != u"programme")
    return Refuse(QString::fromLatin1(usageText));
  RenderRequest request;
  if (const QString error = ReadRequest(options, request); !error.isEmpty())
    return Refuse(error);
  return RenderProgramme(request);
}
