/*
 * Imports talk titles from a file. The file is compared with the document's talks, and the changes
 * are applied and saved unless --dry-run is given or nothing changed. A JSON report goes to
 * stdout: the applied flag, each change, the unchanged count and each rejected line.
 */
#include "tool/TalksCommand.h"

#include "store/QrDoc.h"
#include "store/TalkTitleImport.h"
#include "tool/ToolDocument.h"
#include "tool/ToolOptions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

int Refuse(const QString &text) { return RefuseCommand("talks", text); }

// applied tells whether titles were written; it is false for a dry run and when the plan holds no
// changes.
QJsonObject PlanObject(const CTalkTitleImport::Plan &plan, bool applied) {
  QJsonArray changes;
  for (const CTalkTitleImport::Change &change : plan.changes)
    changes.append(QJsonObject{{QStringLiteral("talk"), change.talk},
                               {QStringLiteral("numberText"), change.numberText},
                               {QStringLiteral("from"), change.oldTitle},
                               {QStringLiteral("to"), change.newTitle}});
  QJsonArray rejected;
  for (const CTalkTitleImport::Rejected &line : plan.rejected)
    rejected.append(
        QJsonObject{{QStringLiteral("line"), line.line},
                    {QStringLiteral("text"), line.text},
                    {QStringLiteral("problem"), CTalkTitleImport::ProblemName(line.problem)}});
  return QJsonObject{{QStringLiteral("applied"), applied},
                     {QStringLiteral("changes"), changes},
                     {QStringLiteral("unchanged"), plan.unchanged},
                     {QStringLiteral("rejected"), rejected}};
}

int RunImport(const ToolOptions &options) {
  QString error;
  // Only --dir is read; there is no --today, so the document opens with the current date.
  const QString dir = DirectoryOption(options, &error);
  if (!error.isEmpty())
    return Refuse(error);
  QByteArray bytes;
  const QString path = options.words.value(1);
  if (!CTalkTitleImport::ReadFile(path, &bytes, &error))
    return Refuse(QStringLiteral("%1: %2").arg(path, error));
  CQrDoc doc(ToolDocumentSetup(dir, QDate::currentDate()));
  const CTalkTitleImport::Plan plan = CTalkTitleImport::Read(bytes, doc.Talks());
  // A file matching the document writes nothing, even without --dry-run.
  const bool apply = !options.Flag(QStringLiteral("dry-run")) && !plan.changes.empty();
  if (apply) {
    CTalkTitleImport::Apply(plan, doc.Talks());
    // A failed save returns 1 with no JSON on stdout.
    if (!doc.Talks().SaveTalks())
      return 1; // the prompter has said why
  }
  const QByteArray json = QJsonDocument(PlanObject(plan, apply)).toJson(QJsonDocument::Indented);
  std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
  return 0;
}

} // namespace

int RunTalks(const QStringList &arguments) {
  const ToolOptions options =
      ToolOptions::Parse(arguments, {QStringLiteral("dir")}, {QStringLiteral("dry-run")}, 2);
  if (!options.error.isEmpty())
    return Refuse(options.error);
  // Exactly "import" and a file are needed; "talks import" alone fails the size test.
  if (options.words.value(0) != u"import" || options.words.size() != 2)
    return Refuse(QStringLiteral("usage: talks import FILE [--dir DIR] [--dry-run]"));
  return RunImport(options);
}
