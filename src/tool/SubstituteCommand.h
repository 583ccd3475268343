#pragma once

#include <QStringList>

// quoril-tool substitute --week YYYY-MM-DD (--brother KEY | --undo) [--dir DIR]
// [--today YYYY-MM-DD]: another brother speaks instead of the week's
// speaker, or the invited speaker is put back.
int RunSubstitute(const QStringList &arguments);
