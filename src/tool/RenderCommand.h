#pragma once

#include <QStringList>

// quoril-tool render programme --from YYYY-MM-DD --weeks N --out FILE.pdf
//     [--dir DIR] [--today YYYY-MM-DD]
// quoril-tool render local-speakers|talk-speakers|coordinators|yearly-talks --out FILE.pdf
// quoril-tool render speaker-talks [--congregation KEY] [--circuit KEY] --out FILE.pdf
//     (each with the same --dir and --today)
// Needs a QGuiApplication (the offscreen platform will do).
int RunRender(const QStringList &arguments);
