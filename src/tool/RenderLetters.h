#pragma once

#include <QString>

#include <memory>

class CQrDoc;
class CReport;
struct ToolOptions;

// The notice and the letter quoril-tool renders by name, for the week of
// --week (and the outgoing slot of --slot).
bool IsLetterReport(const QString &name);
// Null with error set when an option is missing or wrong. A map the
// letter cannot read is said on stderr; the letter is drawn without it.
std::unique_ptr<CReport> MakeLetterReport(const QString &name, const ToolOptions &options,
                                          const CQrDoc &doc, QString *error);
