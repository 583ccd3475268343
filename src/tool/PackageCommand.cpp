#include "tool/PackageCommand.h"

#include "exchange/PackageExport.h"
#include "exchange/PackageImport.h"
#include "exchange/PackageReader.h"
#include "store/QrDoc.h"
#include "tool/PackageJson.h"
#include "tool/StderrPrompter.h"
#include "tool/ToolDocument.h"
#include "tool/ToolOptions.h"

#include <QJsonObject>

#include <cstdio>

namespace {

const char usage[] =
    "usage: package export --congregation KEY --out FILE [--dir DIR] [--today YYYY-MM-DD]\n"
    "       package import FILE [--dir DIR] [--today YYYY-MM-DD] [--dry-run] [--no-namesakes]";

int Refuse(const QString &text) {
  std::fprintf(stderr, "quoril-tool package: %s\n", qPrintable(text));
  return 2;
}

int RunExport(const ToolOptions &options) {
  DataOptions common;
  QString error;
  if (!ReadDataOptions(options, common, &error))
    return Refuse(error);
  bool ok = false;
  const int key = options.Value(QStringLiteral("congregation")).toInt(&ok);
  const QString out = options.Value(QStringLiteral("out"));
  if (!ok || out.isEmpty())
    return Refuse(QString::fromLatin1(usage));
  StderrPrompter prompter;
  CQrDoc doc(ToolDocumentSetup(common.dir, common.today, &prompter));
  switch (CPackageExport::WriteTo(doc, key, out)) {
  case CPackageExport::Outcome::Written:
    return 0;
  case CPackageExport::Outcome::NoCongregation:
    return Refuse(QStringLiteral("no congregation has the key %1").arg(key));
  case CPackageExport::Outcome::Declined:
    return Refuse(QStringLiteral("%1 exists and was left as it is").arg(out));
  case CPackageExport::Outcome::Failed:
    break;
  }
  return 1; // the prompter has said why
}

// Applies the plan as the import dialog preselects it: matched and new
// brothers and namesakes of other congregations, who are moved here
// (--no-namesakes leaves every namesake where he is).
int RunImport(const ToolOptions &options) {
  DataOptions common;
  QString error;
  if (!ReadDataOptions(options, common, &error))
    return Refuse(error);
  const QString path = options.words.value(1);
  Package package;
  if (!CPackageReader::ReadFile(path, package, &error))
    return Refuse(error);
  StderrPrompter prompter;
  CQrDoc doc(ToolDocumentSetup(common.dir, common.today, &prompter));
  const PackagePlan plan = CPackagePlanner::Plan(doc, package);
  if (!plan.refusal.isEmpty())
    return Refuse(plan.refusal);
  const std::vector<bool> selection =
      plan.Preselection(!options.Flag(QStringLiteral("no-namesakes")));
  const QString keys = CPackagePlanner::CheckSelection(doc, plan, selection);
  if (!keys.isEmpty())
    return Refuse(keys);
  QJsonObject out = PackagePlanJson(doc, package, plan, selection);
  if (options.Flag(QStringLiteral("dry-run"))) {
    out[QStringLiteral("applied")] = false;
    PrintJson(out);
    return 0;
  }
  const PackageImportResult result = CPackageImport(doc, package, plan).Apply(selection);
  if (!result.applied)
    return result.refusal.isEmpty() ? 1 : Refuse(result.refusal);
  out[QStringLiteral("applied")] = true;
  out[QStringLiteral("result")] = PackageResultJson(result);
  PrintJson(out);
  return 0;
}

} // namespace

int RunPackage(const QStringList &arguments) {
  const ToolOptions options =
      ToolOptions::Parse(arguments,
                         {QStringLiteral("dir"), QStringLiteral("today"),
                          QStringLiteral("congregation"), QStringLiteral("out")},
                         {QStringLiteral("dry-run"), QStringLiteral("no-namesakes")}, 2);
  if (!options.error.isEmpty())
    return Refuse(options.error);
  const QString verb = options.words.value(0);
  const bool exporting = verb == u"export" && options.words.size() == 1 && options.flags.isEmpty();
  const bool importing = verb == u"import" && options.words.size() == 2 &&
                         !options.values.contains(QStringLiteral("congregation")) &&
                         !options.values.contains(QStringLiteral("out"));
  if (exporting)
    return RunExport(options);
  if (importing)
    return RunImport(options);
  return Refuse(QString::fromLatin1(usage));
}
