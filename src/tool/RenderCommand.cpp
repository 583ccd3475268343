/*
 * The "render" command writes one report as a PDF. RunRender parses the options and checks that
 * the first word names a known report. It reads --dir, --today and --out, and --from and --weeks
 * for reports that take a week range. Render then opens the document, reads its fonts and checks
 * the range against the window. It builds the report from the programme, week-list, letter or list
 * factory, and Write turns the report into a PDF.
 */
#include "tool/RenderCommand.h"

#include "reports/ProgrammeReport.h"
#include "reports/ReportOutput.h"
#include "store/QrDoc.h"
#include "store/WeekCalendar.h"
#include "tool/RenderLetters.h"
#include "tool/RenderLists.h"
#include "tool/RenderWeekLists.h"
#include "tool/ToolDocument.h"
#include "tool/ToolOptions.h"
#include "tool/WeekWindow.h"

#include <cstdio>

namespace {

// The limit for the programme; week-list reports get their own limit from MaxWeeksOfWeekList.
constexpr int MaxWeeks = 1000;

const char usageText[] =
    "usage: render programme --from YYYY-MM-DD --weeks N --out FILE.pdf "
    "[--dir DIR] [--today YYYY-MM-DD]\n"
    "       render local-speakers|talk-speakers|coordinators|yearly-talks --out FILE.pdf [--dir "
    "DIR] "
    "[--today YYYY-MM-DD]\n"
    "       render speaker-talks [--congregation KEY] [--circuit KEY] --out FILE.pdf "
    "[--dir DIR] [--today YYYY-MM-DD]\n"
    "       render exchange-list --congregation KEY | brother-duties --brother KEY | "
    "outgoing-speakers --out FILE.pdf [--dir DIR] [--today YYYY-MM-DD]\n"
    "       render local-talk-form|incoming-speakers --from YYYY-MM-DD --weeks N --out FILE.pdf "
    "[--dir DIR] [--today YYYY-MM-DD]\n"
    "       render readers|open-invitations --out FILE.pdf [--dir DIR] [--today YYYY-MM-DD]\n"
    "       render outgoing-notice --week YYYY-MM-DD --slot J | incoming-letter --week "
    "YYYY-MM-DD --out FILE.pdf [--dir DIR] [--today YYYY-MM-DD]";

int Refuse(const QString &text) { return RefuseCommand("render", text); }

// weeks stays 0 for a report that takes no range, and Render uses that to skip the window check.
struct RenderRequest {
  QString dir;
  QDate today;
  CWeek firstWeek;
  int weeks = 0;
  QString out;
};

QString ReadCommon(const ToolOptions &options, RenderRequest &request) {
  QString error;
  request.dir = DirectoryOption(options, &error);
  // --today is read only when --dir was accepted, so the first error is the one reported.
  if (error.isEmpty())
    request.today = TodayOption(options, &error);
  if (!error.isEmpty())
    return error;
  request.out = options.Value(QStringLiteral("out"));
  if (request.out.isEmpty())
    return QStringLiteral("--out FILE.pdf is needed");
  return QString();
}

QString ReadWeeks(const ToolOptions &options, RenderRequest &request, int maxWeeks) {
  const QString from = options.Value(QStringLiteral("from"));
  request.firstWeek = CWeek::OfDate(QDate::fromString(from, QStringLiteral("yyyy-MM-dd")));
  if (request.firstWeek.IsNone())
    return QStringLiteral("--from wants a date from 2000 to 2099 as YYYY-MM-DD, not \"%1\"")
        .arg(from);
  bool ok = false;
  request.weeks = options.Value(QStringLiteral("weeks")).toInt(&ok);
  if (!ok || request.weeks < 1 || request.weeks > maxWeeks)
    return QStringLiteral("--weeks wants a number from 1 to %1").arg(maxWeeks);
  return QString();
}

int Write(CReport &report, const RenderRequest &request) {
  QString error;
  // A failed write prints the file name and error directly and returns 1, not the refusal status.
  if (!WriteReportPdf(report, request.out, request.today, &error)) {
    std::fprintf(stderr, "quoril-tool render: %s: %s\n", qPrintable(request.out),
                 qPrintable(error));
    return 1;
  }
  return 0;
}

int Render(const QString &name, const ToolOptions &options, const RenderRequest &request) {
  CQrDoc doc(ToolDocumentSetup(request.dir, request.today));
  // The fonts are read before any report is built, whatever its kind.
  doc.ReadFonts(false);
  // weeks is positive only when ReadWeeks ran, so list and letter reports skip the window check.
  if (request.weeks > 0)
    if (const QString outside =
            WeekWindow::Check(doc, QStringLiteral("--from"), options.Value(QStringLiteral("from")),
                              request.firstWeek, request.weeks);
        !outside.isEmpty())
      return Refuse(outside);
  if (name == u"programme") {
    CProgrammeReport report(doc, request.firstWeek, request.weeks);
    return Write(report, request);
  }
  if (IsWeekListReport(name))
    return Write(*MakeWeekListReport(name, doc, request.firstWeek, request.weeks), request);
  QString error;
  // Letter and list factories can fail on the report's own options and return null with an error,
  // which becomes the refusal.
  const std::unique_ptr<CReport> report = IsLetterReport(name)
                                              ? MakeLetterReport(name, options, doc, &error)
                                              : MakeListReport(name, options, doc, &error);
  return report ? Write(*report, request) : Refuse(error);
}

} // namespace

int RunRender(const QStringList &arguments) {
  const ToolOptions options = ToolOptions::Parse(
      arguments,
      {QStringLiteral("dir"), QStringLiteral("today"), QStringLiteral("from"),
       QStringLiteral("weeks"), QStringLiteral("out"), QStringLiteral("congregation"),
       QStringLiteral("circuit"), QStringLiteral("brother"), QStringLiteral("week"),
       QStringLiteral("slot")},
      {}, 1);
  if (!options.error.isEmpty())
    return Refuse(options.error);
  const QString name = options.words.value(0);
  const bool programme = name == u"programme";
  // A missing or unknown report name gets the whole usage text.
  if (!programme && !IsListReport(name) && !IsWeekListReport(name) && !IsLetterReport(name))
    return Refuse(QString::fromLatin1(usageText));
  RenderRequest request;
  QString error = ReadCommon(options, request);
  // For names that take no range, MaxWeeksOfWeekList must give 0 or less; that skips ReadWeeks and
  // leaves weeks at 0.
  const int maxWeeks = programme ? MaxWeeks : MaxWeeksOfWeekList(name);
  // The week options are read only after the common ones are accepted, so only the first error is
  // refused.
  if (error.isEmpty() && maxWeeks > 0)
    error = ReadWeeks(options, request, maxWeeks);
  if (!error.isEmpty())
    return Refuse(error);
  return Render(name, options, request);
}
