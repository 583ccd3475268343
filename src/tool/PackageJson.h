#pragma once

#include <QJsonObject>

#include <vector>

class CQrDoc;
struct Package;
struct PackagePlan;
struct PackageImportResult;

// A package import's plan as the dry run prints it (each row with whether
// it is selected), and what the import did.
QJsonObject PackagePlanJson(const CQrDoc &doc, const Package &package, const PackagePlan &plan,
                            const std::vector<bool> &selection);
QJsonObject PackageResultJson(const PackageImportResult &result);
