#pragma once

#include <QStringList>

// quoril-tool package export --congregation KEY --out FILE [--dir DIR] [--today YYYY-MM-DD]
// quoril-tool package import FILE [--dir DIR] [--today YYYY-MM-DD] [--dry-run]
int RunPackage(const QStringList &arguments);
