#include "controls/AccessKey.h"

#include <QKeySequence>

namespace {

// Qt folds a mnemonic with QChar::toUpper, so "ı" and "i" give one key.
bool SameKey(QChar a, QChar b) { return a.toUpper() == b.toUpper(); }

} // namespace

QString WithAccessKey(const QString &text, QChar key) {
  QString escaped = text;
  escaped.replace(u'&', QStringLiteral("&&"));
  for (qsizetype i = 0; i < escaped.size(); ++i) {
    if (escaped[i] == u'&') {
      ++i; // an escaped '&'
      continue;
    }
    if (SameKey(escaped[i], key))
      return escaped.left(i) + u'&' + escaped.mid(i);
  }
  return escaped + QStringLiteral(" (&") + key + u')';
}

int AccessKeyOf(const QString &text) {
  return QKeySequence::mnemonic(text)[0].toCombined() & ~int(Qt::AltModifier);
}
