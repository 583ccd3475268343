/*
 * The "export-programme" command checks --from, --weeks and --out before the data directory is
 * opened. It then checks that the weeks lie in the document's window and writes them with
 * CProgrammeExport. It returns 0 when the file was written, 1 when writing failed, and a refusal
 * otherwise.
 */
#include "tool/ProgrammeCommand.h"

#include "exchange/ProgrammeExport.h"
#include "store/QrDoc.h"
#include "tool/ToolDocument.h"
#include "tool/ToolOptions.h"
#include "tool/WeekWindow.h"

namespace {

int Refuse(const QString &text) { return RefuseCommand("export-programme", text); }

// The week picker offers at most a year of weeks; a script may ask for
// the whole programme window.
constexpr int MaxWeeks = 1000;

} // namespace

int RunExportProgramme(const QStringList &arguments) {
  const ToolOptions options = ToolOptions::Parse(
      arguments, {QStringLiteral("dir"), QStringLiteral("today"), QStringLiteral("from"),
                  QStringLiteral("weeks"), QStringLiteral("out")});
  DataOptions data;
  if (const QString error = ReadCommandOptions(options, data); !error.isEmpty())
    return Refuse(error);
  const QString fromText = options.Value(QStringLiteral("from"));
  // A missing or malformed --from parses to an invalid date, and the IsNone check below refuses
  // it, as it does dates outside 2000 to 2099 according to the message.
  const CWeek first = CWeek::OfDate(QDate::fromString(fromText, QStringLiteral("yyyy-MM-dd")));
  bool ok = false;
  // A missing --weeks leaves ok false and is refused by the range check.
  const int weeks = options.Value(QStringLiteral("weeks")).toInt(&ok);
  const QString out = options.Value(QStringLiteral("out"));
  if (first.IsNone())
    return Refuse(QStringLiteral("--from wants a date from 2000 to 2099 as YYYY-MM-DD"));
  if (!ok || weeks < 1 || weeks > MaxWeeks)
    return Refuse(QStringLiteral("--weeks wants a number from 1 to %1").arg(MaxWeeks));
  if (out.isEmpty())
    return Refuse(QStringLiteral("--out FILE is needed"));
  CQrDoc doc(ToolDocumentSetup(data.dir, data.today));
  // The window check needs the document; fromText is passed so the message can quote what the user
  // typed.
  if (const QString outside =
          WeekWindow::Check(doc, QStringLiteral("--from"), fromText, first, weeks);
      !outside.isEmpty())
    return Refuse(outside);
  return CProgrammeExport::WriteTo(doc, first, weeks, out) ? 0 : 1;
}
