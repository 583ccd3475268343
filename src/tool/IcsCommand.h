#pragma once

#include <QStringList>

// quoril-tool ics (--brother KEY | --congregation) [--from YYYY-MM-DD] [--weeks N]
//                 --out FILE.ics [--dir DIR] [--today YYYY-MM-DD]
int RunIcs(const QStringList &arguments);
