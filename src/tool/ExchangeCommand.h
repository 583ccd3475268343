#pragma once

#include "tool/ToolOptions.h"

#include <QJsonObject>

#include <functional>

class CQrDoc;

// What the commands that carry one congregation's brothers out and in
// (package, sheet) share: "export --congregation KEY --out FILE" and
// "import FILE", both with --dir and --today.

// What an export asks for.
struct CongregationExport {
  DataOptions data;
  int key = 0;
  QString out;
};

struct ExchangeCommand {
  const char *name;
  const char *usage;
  QStringList importFlags; // an export takes none
  // Writes the congregation's file; the exit status.
  int (*writeExport)(CQrDoc &doc, const CongregationExport &request);
  int (*runImport)(const ToolOptions &options);
};
// Runs the verb the arguments name: an export once --dir, --today,
// --congregation and --out were read and the document was opened. A
// refusal with the options' error, or the usage when they name no verb or
// the export's key or file is missing.
int RunExchangeCommand(const QStringList &arguments, const ExchangeCommand &command);

// An export's exit status: 0 when the file was written, 2 when it was
// refused (said here), 1 when it failed (the prompter has said why).
template <class Outcome>
int ExportStatus(const char *command, Outcome outcome, const CongregationExport &request) {
  switch (outcome) {
  case Outcome::Written:
    return 0;
  case Outcome::NoCongregation:
    return RefuseCommand(command,
                         QStringLiteral("no congregation has the key %1").arg(request.key));
  case Outcome::Declined:
    return RefuseCommand(command,
                         QStringLiteral("%1 exists and was left as it is").arg(request.out));
  case Outcome::Failed:
    break;
  }
  return 1;
}

// The end of every import (package, sheet, csv): what applying it gave,
// with its result as JSON.
struct AppliedImport {
  bool applied = false;
  QString refusal;
  QJsonObject result;
};
// Prints the plan with "applied": false on a dry run; otherwise applies
// the import and prints the plan with "applied": true and the result. A
// refused import is said with status 2, a failed one (the prompter has
// said why) gives 1.
int FinishImport(const char *command, QJsonObject plan, bool dryRun,
                 const std::function<AppliedImport()> &apply);
