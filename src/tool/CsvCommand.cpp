/*
 * Dispatches the tool's csv export and import of congregations and brothers. RunCsv checks the
 * verb, kind, word count and option mix, and refuses anything else with the usage text. Export
 * writes the document's records to the --out file; import reads the file, plans it against the
 * document, prints bad rows to stderr, and hands the plan's JSON and an apply step to
 * FinishImport.
 */
#include "tool/CsvCommand.h"

#include "exchange/CsvExport.h"
#include "exchange/CsvImport.h"
#include "store/QrDoc.h"
#include "tool/CsvJson.h"
#include "tool/ExchangeCommand.h"
#include "tool/ToolDocument.h"
#include "tool/ToolOptions.h"

#include <cstdio>
#include <optional>

namespace {

const char usage[] = "usage: csv export congregations|brothers --out FILE [--dir DIR]\n"
                     "       csv import congregations|brothers FILE [--dir DIR] [--dry-run]";

int Refuse(const QString &text) { return RefuseCommand("csv", text); }

std::optional<CsvKind> KindOfWord(const QString &word) {
  // Only these two kinds are accepted, and the word must equal KindName exactly.
  for (const CsvKind kind : {CsvKind::Congregations, CsvKind::Brothers})
    if (word == CsvColumns::KindName(kind))
      return kind;
  return std::nullopt;
}

// Nothing the companion does with these files depends on today's date.
QDate Today() { return QDate::currentDate(); }

int RunExport(const ToolOptions &options, CsvKind kind) {
  QString error;
  const QString dir = DirectoryOption(options, &error);
  if (!error.isEmpty())
    return Refuse(error);
  const QString out = options.Value(QStringLiteral("out"));
  // The document is set up afresh from the directory for each run and held const while exporting.
  const CQrDoc doc(ToolDocumentSetup(dir, Today()));
  if (CCsvExport::WriteTo(doc, kind, out))
    return 0;
  std::fprintf(stderr, "quoril-tool csv: %s could not be written\n", qPrintable(out));
  return 1;
}

int RunImport(const ToolOptions &options, CsvKind kind) {
  QString error;
  const QString dir = DirectoryOption(options, &error);
  if (!error.isEmpty())
    return Refuse(error);
  QByteArray bytes;
  // The third word is the file path; RunCsv calls this only when there are exactly three words.
  if (!CCsvPlanner::ReadFile(options.words.value(2), &bytes, &error))
    return Refuse(error);
  CQrDoc doc(ToolDocumentSetup(dir, Today()));
  const CsvPlan plan = CCsvPlanner::Plan(doc, kind, bytes);
  // A refusal from the planner stops the run before any bad row is printed.
  if (!plan.refusal.isEmpty())
    return Refuse(plan.refusal);
  for (const CsvBadRow &bad : plan.bad)
    std::fprintf(stderr, "quoril-tool csv: %s\n", qPrintable(bad.Message()));
  // The flag is true for --dry-run or when the plan changes nothing; the lambda applies the plan
  // to doc and packs applied, refusal and result JSON for FinishImport.
  return FinishImport("csv", CsvPlanJson(plan),
                      options.Flag(QStringLiteral("dry-run")) || !plan.HasChanges(), [&] {
                        const CsvImportResult result = CCsvImport(doc, plan).Apply();
                        return AppliedImport{result.applied, result.refusal, CsvResultJson(result)};
                      });
}

} // namespace

int RunCsv(const QStringList &arguments) {
  // The 3 goes to Parse with the words; export needs two words, import three.
  const ToolOptions options = ToolOptions::Parse(
      arguments, {QStringLiteral("dir"), QStringLiteral("out")}, {QStringLiteral("dry-run")}, 3);
  if (!options.error.isEmpty())
    return Refuse(options.error);
  const QString verb = options.words.value(0);
  const std::optional<CsvKind> kind = KindOfWord(options.words.value(1));
  // Export needs a non-empty --out and refuses --dry-run; import refuses --out given at all.
  // Example: csv import brothers a.csv --out x matches neither and gets the usage text.
  const bool exporting = verb == u"export" && kind && options.words.size() == 2 &&
                         !options.Value(QStringLiteral("out")).isEmpty() &&
                         !options.Flag(QStringLiteral("dry-run"));
  const bool importing = verb == u"import" && kind && options.words.size() == 3 &&
                         !options.values.contains(QStringLiteral("out"));
  if (exporting)
    return RunExport(options, *kind);
  if (importing)
    return RunImport(options, *kind);
  // Unknown verbs or kinds, wrong word counts and wrong option mixes all end here with the same
  // usage text.
  return Refuse(QString::fromLatin1(usage));
}
