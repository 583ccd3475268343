/*
 * Keeps one case-insensitive QCollator per locale name in a function-local hash and returns a
 * copy, creating it and running one comparison on the first request for that name.
 */
#include "store/SharedCollator.h"

#include <QHash>
#include <QLocale>

QCollator SharedCollator(const QString &localeName) {
  static QHash<QString, QCollator> opened;
  auto it = opened.find(localeName);
  if (it == opened.end()) {
    QCollator collator{QLocale(localeName)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Opens the collation now, so that copies share it.
    collator.compare(QStringLiteral("a"), QStringLiteral("b"));
    it = opened.insert(localeName, collator);
  }
  return *it;
}
