#pragma once

#include <QStringList>

// quoril-tool sheet import FILE [--dry-run] | sheet export --congregation KEY --out FILE.pdf:
// speaker sheets (PDF speaker lists with their data in the "_meta" field).
int RunSheet(const QStringList &arguments);
