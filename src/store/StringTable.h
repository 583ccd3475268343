#pragma once

#include "store/TextId.h"

#include <QHash>
#include <QString>

// The program's numbered texts, read once from the compiled-in resource
// ":/strings.txt". Each entry has a name too, made into the constant
// TextId::<Name> by the build: LoadText(TextId::Ok). A number without a text
// gives an empty text.
class StringTable {
public:
  static const StringTable &Instance();

  QString Text(int id) const { return texts.value(id); }
  bool Contains(int id) const { return texts.contains(id); }
  int Count() const { return int(texts.size()); }

  // Parses the table format: a number, a tab, the entry's name, a tab and
  // the text per line; the text may hold the escapes backslash-n,
  // backslash-t and a doubled backslash. A line starting with '#' is a
  // comment; a line without both tabs or with no number is skipped.
  static QHash<int, QString> Parse(const QByteArray &utf8);

private:
  StringTable();
  QHash<int, QString> texts;
};

// Entry id of the string table.
QString LoadText(int id);
// Entry id with "%1" replaced by entry other (the plain entry when other is 0).
QString FormatText(int id, int other);
// The plain entry id when first is empty; otherwise entry id with %1 = first
// and, when second is given, %2 = second.
QString FormatText2(const QString &first, int id, const QString &second = QString());
