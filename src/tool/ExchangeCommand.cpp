/*
 * Shared driver for the exchange commands. RunExchangeCommand parses the options and decides
 * between export and import from the words and options given. An export goes to
 * RunCongregationExport, which opens the document and calls the command's writeExport. An import
 * goes to the command's runImport. FinishImport is the common ending of imports: on a dry run it
 * prints the plan, otherwise it applies the import and prints the plan with the result.
 */
#include "tool/ExchangeCommand.h"

#include "store/QrDoc.h"
#include "tool/ToolDocument.h"

namespace {

int RunCongregationExport(const ToolOptions &options, const ExchangeCommand &command) {
  CongregationExport request;
  QString error;
  if (!ReadDataOptions(options, request.data, &error))
    return RefuseCommand(command.name, error);
  bool ok = false;
  // A missing --congregation gives an empty string, so ok is false and the usage is printed.
  request.key = options.Value(QStringLiteral("congregation")).toInt(&ok);
  request.out = options.Value(QStringLiteral("out"));
  if (!ok || request.out.isEmpty())
    return RefuseCommand(command.name, QString::fromLatin1(command.usage));
  CQrDoc doc(ToolDocumentSetup(request.data.dir, request.data.today));
  return command.writeExport(doc, request);
}

} // namespace

int RunExchangeCommand(const QStringList &arguments, const ExchangeCommand &command) {
  const ToolOptions options =
      ToolOptions::Parse(arguments,
                         {QStringLiteral("dir"), QStringLiteral("today"),
                          QStringLiteral("congregation"), QStringLiteral("out")},
                         command.importFlags, 2);
  if (!options.error.isEmpty())
    return RefuseCommand(command.name, options.error);
  const QString verb = options.words.value(0);
  // An export takes exactly one word and no flags, so --dry-run with export falls through to the
  // usage. An import takes the verb and a file, and neither export-only value.
  const bool exporting = verb == u"export" && options.words.size() == 1 && options.flags.isEmpty();
  const bool importing = verb == u"import" && options.words.size() == 2 &&
                         !options.values.contains(QStringLiteral("congregation")) &&
                         !options.values.contains(QStringLiteral("out"));
  if (exporting)
    return RunCongregationExport(options, command);
  if (importing)
    return command.runImport(options);
  // Anything else, including no verb at all, gets the usage.
  return RefuseCommand(command.name, QString::fromLatin1(command.usage));
}

int FinishImport(const char *command, QJsonObject plan, bool dryRun,
                 const std::function<AppliedImport()> &apply) {
  if (dryRun) {
    // The plan is taken by value, so "applied" and "result" are added to a copy and never to the
    // caller's object.
    plan[QStringLiteral("applied")] = false;
    PrintJson(plan);
    return 0;
  }
  const AppliedImport result = apply();
  // A failure without refusal text gives 1; a refusal is printed and gives RefuseCommand's status.
  if (!result.applied)
    return result.refusal.isEmpty() ? 1 : RefuseCommand(command, result.refusal);
  plan[QStringLiteral("applied")] = true;
  plan[QStringLiteral("result")] = result.result;
  PrintJson(plan);
  return 0;
}
