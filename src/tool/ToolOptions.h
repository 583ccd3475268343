#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class QJsonObject;

// The words after the command word: "--name value" options, "--flag"
// switches without a value and up to `positional` plain words, in any
// order. Unknown names, missing values and surplus words are errors.
struct ToolOptions {
  QHash<QString, QString> values;
  QStringList flags;
  QStringList words;
  QString error;

  static ToolOptions Parse(const QStringList &arguments, const QStringList &known,
                           const QStringList &knownFlags = {}, int positional = 0);
  QString Value(const QString &name, const QString &fallback = QString()) const {
    return values.value(name, fallback);
  }
  bool Flag(const QString &name) const { return flags.contains(name); }
};

// --today YYYY-MM-DD, the real date when absent; an invalid date gives a
// null QDate and an error text.
QDate TodayOption(const ToolOptions &options, QString *error);
// --dir DIR, the current directory when absent; it must be a readable
// directory. A restore cut off there earlier is put right first (said on
// stderr); one that cannot be put right is an error.
QString DirectoryOption(const ToolOptions &options, QString *error);

// --today and --dir, in that order; false with the first one's error.
struct DataOptions {
  QString dir;
  QDate today;
};
bool ReadDataOptions(const ToolOptions &options, DataOptions &out, QString *error);
// The first error of the parse, of reading the command's own options
// (readOwn, when given) and of --today and --dir; each is read only when
// the ones before it had none.
QString ReadCommandOptions(const ToolOptions &options, DataOptions &data,
                           const std::function<QString()> &readOwn = {});

// --brother KEY: 0 when absent; a key from 1 to 65535, or an error text.
QString BrotherOption(const ToolOptions &options, int &key);
// --NAME YYYY-MM-DD, a date the calendar places (2000 to 2099), or an
// error text.
QString CalendarDateOption(const ToolOptions &options, const QString &name, QDate &date);

// A refused command: "quoril-tool COMMAND: text" on stderr, status 2.
int RefuseCommand(const char *command, const QString &text);

// The object as indented JSON on stdout.
void PrintJson(const QJsonObject &object);
