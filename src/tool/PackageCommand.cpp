/*
 * The "package" command plugs package-specific export and import functions into the shared
 * ExchangeCommand driver. An export is done by CPackageExport, and its outcome is turned into a
 * status by ExportStatus. An import reads the package file, plans it against the opened document,
 * and takes and checks the preselection. It then hands the plan's JSON and an apply callback to
 * FinishImport.
 */
#include "tool/PackageCommand.h"

#include "exchange/PackageExport.h"
#include "exchange/PackageImport.h"
#include "exchange/PackageReader.h"
#include "store/QrDoc.h"
#include "tool/ExchangeCommand.h"
#include "tool/PackageJson.h"
#include "tool/ToolDocument.h"
#include "tool/ToolOptions.h"

namespace {

const char usage[] =
    "usage: package export --congregation KEY --out FILE [--dir DIR] [--today YYYY-MM-DD]\n"
    "       package import FILE [--dir DIR] [--today YYYY-MM-DD] [--dry-run] [--no-namesakes]";

int Refuse(const QString &text) { return RefuseCommand("package", text); }

int WriteExport(CQrDoc &doc, const CongregationExport &request) {
  return ExportStatus("package", CPackageExport::WriteTo(doc, request.key, request.out), request);
}

// Applies the plan as the import dialog preselects it: matched and new
// brothers and namesakes of other congregations, who are moved here
// (--no-namesakes leaves every namesake where he is).
int RunImport(const ToolOptions &options) {
  DataOptions common;
  QString error;
  if (!ReadDataOptions(options, common, &error))
    return Refuse(error);
  // The file is the second word; RunExchangeCommand has already required exactly two words for an
  // import.
  const QString path = options.words.value(1);
  Package package;
  // The package is read before the data directory is opened, so a bad file is refused without
  // loading any data.
  if (!CPackageReader::ReadFile(path, package, &error))
    return Refuse(error);
  CQrDoc doc(ToolDocumentSetup(common.dir, common.today));
  const PackagePlan plan = CPackagePlanner::Plan(doc, package);
  if (!plan.refusal.isEmpty())
    return Refuse(plan.refusal);
  const std::vector<bool> selection =
      plan.Preselection(!options.Flag(QStringLiteral("no-namesakes")));
  // A non-empty result is a refusal, and nothing is applied.
  const QString keys = CPackagePlanner::CheckSelection(doc, plan, selection);
  if (!keys.isEmpty())
    return Refuse(keys);
  // On a dry run the callback is never called, so the document is not changed; the printed plan
  // uses the same selection either way.
  return FinishImport(
      "package", PackagePlanJson(doc, package, plan, selection),
      options.Flag(QStringLiteral("dry-run")), [&] {
        const PackageImportResult result = CPackageImport(doc, package, plan).Apply(selection);
        return AppliedImport{result.applied, result.refusal, PackageResultJson(result)};
      });
}

} // namespace

int RunPackage(const QStringList &arguments) {
  return RunExchangeCommand(arguments, {"package",
                                        usage,
                                        {QStringLiteral("dry-run"), QStringLiteral("no-namesakes")},
                                        WriteExport,
                                        RunImport});
}
