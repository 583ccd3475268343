#pragma once

#include <QStringList>

// quoril-tool talks import FILE [--dir DIR] [--dry-run]
int RunTalks(const QStringList &arguments);
