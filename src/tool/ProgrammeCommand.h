#pragma once

#include <QStringList>

// quoril-tool export-programme --from YYYY-MM-DD --weeks N --out FILE [--dir DIR]
//                              [--today YYYY-MM-DD]
int RunExportProgramme(const QStringList &arguments);
