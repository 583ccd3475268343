#pragma once

#include <QStringList>

// quoril-tool render programme --from YYYY-MM-DD --weeks N --out FILE.pdf
//     [--dir DIR] [--today YYYY-MM-DD]
// Needs a QGuiApplication (the offscreen platform will do).
int RunRender(const QStringList &arguments);
