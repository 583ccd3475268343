#pragma once

#include <QJsonObject>

class CQrDoc;
struct Package;
struct PackagePlan;
struct PackageImportResult;

// A package import's plan as the dry run prints it, and what the import did.
QJsonObject PackagePlanJson(const CQrDoc &doc, const Package &package, const PackagePlan &plan);
QJsonObject PackageResultJson(const PackageImportResult &result);
