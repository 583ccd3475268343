#pragma once

#include <QString>

#include <memory>

class CQrDoc;
class CReport;
struct ToolOptions;

// The lists quoril-tool renders by name, beside the programme.
bool IsListReport(const QString &name);
// The named list with its options read; null with error set when an option
// names nothing in the document.
std::unique_ptr<CReport> MakeListReport(const QString &name, const ToolOptions &options,
                                        const CQrDoc &doc, QString *error);
