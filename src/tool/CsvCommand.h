#pragma once

#include <QStringList>

// quoril-tool csv export|import: spreadsheet files of congregations and
// brothers.
int RunCsv(const QStringList &arguments);
