/*
 * Reads the program's numbered texts from a compiled-in resource and fills %1 and %2 placeholders
 * in them. Parse splits each line at its first two tabs, keeps the number and the unescaped text,
 * and drops the name. LoadText, FormatText and FormatText2 all read from the single table that
 * Instance builds on first use.
 */
#include "store/StringTable.h"

#include <QFile>

namespace {

// A backslash before n or t becomes a newline or a tab. Before any other character the backslash
// is dropped and that character is kept, so a doubled backslash gives one backslash. A backslash
// at the very end has nothing after it and is copied as it is.
QString Unescape(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != u'\\' || i + 1 == text.size()) {
      out.append(c);
      continue;
    }
    const QChar next = text[++i];
    if (next == u'n')
      out.append(u'\n');
    else if (next == u't')
      out.append(u'\t');
    else
      out.append(next);
  }
  return out;
}

// One pass over the text, so that a %2 inside the first argument stays as
// it is.
QString ReplacePlaceholders(const QString &text, const QString &first, const QString &second,
                            bool withSecond) {
  QString out;
  out.reserve(text.size() + first.size() + second.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A % in the last position, or followed by anything other than 1 (or 2 when withSecond is
    // set), is copied literally, so %2 stays as written when withSecond is false.
    if (text[i] == u'%' && i + 1 < text.size()) {
      const QChar n = text[i + 1];
      if (n == u'1') {
        out.append(first);
        ++i;
        continue;
      }
      if (n == u'2' && withSecond) {
        out.append(second);
        ++i;
        continue;
      }
    }
    out.append(text[i]);
  }
  return out;
}

} // namespace

QHash<int, QString> StringTable::Parse(const QByteArray &utf8) {
  QHash<int, QString> result;
  const QString all = QString::fromUtf8(utf8);
  for (QStringView line : QStringView(all).split(u'\n')) {
    // Lines are split on newline only; chopping a trailing carriage return lets files with Windows
    // line ends parse the same way.
    if (line.endsWith(u'\r'))
      line.chop(1);
    if (line.isEmpty() || line.startsWith(u'#'))
      continue;
    // The name between the two tabs is the build's (TextId), not ours.
    const qsizetype tab = line.indexOf(u'\t');
    // tab <= 0 also skips a line that starts with a tab, which has no number; a line lacking the
    // second tab is skipped as well.
    const qsizetype textTab = tab <= 0 ? -1 : line.indexOf(u'\t', tab + 1);
    if (textTab < 0)
      continue;
    bool ok = false;
    const int id = line.left(tab).toInt(&ok);
    // A number that does not parse skips the line. A number seen twice keeps the later text,
    // because insert replaces the earlier one.
    if (ok)
      result.insert(id, Unescape(line.mid(textTab + 1)));
  }
  return result;
}

StringTable::StringTable() {
  QFile file(QStringLiteral(":/strings.txt"));
  // When the resource cannot be opened, the table stays empty and every lookup gives an empty
  // text.
  if (file.open(QIODevice::ReadOnly))
    texts = Parse(file.readAll());
}

const StringTable &StringTable::Instance() {
  static const StringTable table;
  return table;
}

QString LoadText(int id) { return StringTable::Instance().Text(id); }

QString FormatText(int id, int other) {
  const QString text = LoadText(id);
  if (other == 0)
    return text;
  // other is looked up as an entry in its own right. Passing withSecond as false leaves any %2 in
  // the text untouched.
  return ReplacePlaceholders(text, LoadText(other), QString(), false);
}

QString FormatText2(const QString &first, int id, const QString &second) {
  const QString text = LoadText(id);
  if (first.isEmpty())
    return text;
  // A null second means only %1 is replaced. An empty but non-null second replaces %2 with
  // nothing.
  return ReplacePlaceholders(text, first, second, !second.isNull());
}
