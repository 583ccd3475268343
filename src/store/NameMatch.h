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

// Type-ahead matching: Turkish case folding character by character, so a
// typed prefix matches whatever the locale of the machine.
inline QString FoldTurkishCase(const QString &text) {
  QString out = text;
  for (QChar &c : out) {
    if (c == u'I')
      c = QChar(0x0131); // ı
    else if (c == QChar(0x0130))
      c = u'i';
    else
      c = c.toLower();
  }
  return out;
}
