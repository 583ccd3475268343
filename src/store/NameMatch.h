#pragma once

#include <QLocale>
#include <QString>

// Duplicate-name checks: names are equal when they differ only in case
// under the language's case rules (in Turkish, I pairs with ı and İ with i).
inline QString FoldedName(const QLocale &locale, const QString &name) {
  return locale.toLower(name);
}

inline bool SameNameIgnoringCase(const QLocale &locale, const QString &a, const QString &b) {
  return FoldedName(locale, a) == FoldedName(locale, b);
}
