#pragma once

#include <QJsonObject>

struct CsvPlan;
struct CsvImportResult;

// The plan of a spreadsheet import as the companion prints it.
QJsonObject CsvPlanJson(const CsvPlan &plan);
QJsonObject CsvResultJson(const CsvImportResult &result);
