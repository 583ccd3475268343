#pragma once

#include <QCollator>
#include <QString>

// The name collator of a locale, case-insensitive, opened once per process:
// opening a collation costs far more than a whole load of a small data
// directory, and every document of a run asks for the same one. Copies
// share the opened collation.
QCollator SharedCollator(const QString &localeName);
