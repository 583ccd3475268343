/*
 * Shared option reading for the companion commands. Parse splits arguments into positional words,
 * flags and --name value pairs. The helpers read today, the data directory, a brother key and a
 * calendar date from the result, and each reports problems through a message. ReadCommandOptions
 * fixes the order: parse error first, then the command's own options, then --today and --dir.
 * RefuseCommand writes to stderr and PrintJson to stdout.
 */
#include "tool/ToolOptions.h"

#include "exchange/FileActions.h"
#include "exchange/RestoreRecovery.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

ToolOptions ToolOptions::Parse(const QStringList &arguments, const QStringList &known,
                               const QStringList &knownFlags, int positional) {
  ToolOptions options;
  // The loop stops at the first error, so only one message is kept.
  for (qsizetype i = 0; i < arguments.size() && options.error.isEmpty(); ++i) {
    const QString &word = arguments[i];
    const QString name = word.mid(2);
    if (!word.startsWith(QStringLiteral("--"))) {
      // Words beyond positional are refused: with positional 2, "import a b" stops at "b".
      if (options.words.size() < positional)
        options.words.append(word);
      else
        options.error = QStringLiteral("unexpected argument: %1").arg(word);
    } else if (knownFlags.contains(name)) {
      options.flags.append(name);
    } else if (!known.contains(name)) {
      options.error = QStringLiteral("unknown argument: %1").arg(word);
    } else if (i + 1 >= arguments.size()) {
      options.error = QStringLiteral("%1 needs a value").arg(word);
    } else {
      // The next word is taken as the value even if it starts with "--": "--dir --today" makes
      // "--today" the directory.
      options.values.insert(name, arguments[++i]);
    }
  }
  return options;
}

QDate TodayOption(const ToolOptions &options, QString *error) {
  // With no --today the current date is used; an invalid date is returned with error set.
  if (!options.values.contains(QStringLiteral("today")))
    return QDate::currentDate();
  const QString text = options.Value(QStringLiteral("today"));
  const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
  if (!date.isValid())
    *error = QStringLiteral("--today wants a date as YYYY-MM-DD, not \"%1\"").arg(text);
  return date;
}

QString DirectoryOption(const ToolOptions &options, QString *error) {
  const QString dir = options.Value(QStringLiteral("dir"), QDir::currentPath());
  const QFileInfo info(dir);
  if (!info.isDir())
    *error = QStringLiteral("%1 is not a directory").arg(dir);
  else if (!info.isReadable() || !info.isExecutable())
    *error = QStringLiteral("the directory %1 cannot be read").arg(dir);
  // The path is made absolute and returned even with an error set.
  const QString path = QDir(dir).absolutePath();
  if (!error->isEmpty())
    return path;
  // A restore cut off earlier is put right before anything is read, as at
  // the program's start; a command never works on a mix of two data sets.
  const ExchangeResult recovered = RestoreRecovery::Run(FileActions::Plain(), path);
  if (!recovered.Done()) {
    *error = recovered.message;
    return path;
  }
  // The main message comes first, then the notes; empty lines are skipped and each line is
  // prefixed on stderr.
  const QStringList said = QStringList{recovered.message} + recovered.notes;
  for (const QString &line : said)
    if (!line.isEmpty())
      std::fprintf(stderr, "quoril-tool: %s\n", line.toLocal8Bit().constData());
  return path;
}

bool ReadDataOptions(const ToolOptions &options, DataOptions &out, QString *error) {
  out.today = TodayOption(options, error);
  if (error->isEmpty())
    out.dir = DirectoryOption(options, error);
  return error->isEmpty();
}

QString ReadCommandOptions(const ToolOptions &options, DataOptions &data,
                           const std::function<QString()> &readOwn) {
  QString error = options.error;
  // readOwn may be empty, and then it is skipped.
  if (error.isEmpty() && readOwn)
    error = readOwn();
  if (error.isEmpty())
    ReadDataOptions(options, data, &error);
  return error;
}

QString BrotherOption(const ToolOptions &options, int &key) {
  if (!options.values.contains(QStringLiteral("brother")))
    return QString();
  bool ok = false;
  key = options.Value(QStringLiteral("brother")).toInt(&ok);
  // key is set even when refused, for example from "0" or "70000".
  if (!ok || key < 1 || key > 65535)
    return QStringLiteral("--brother wants a brother's key (1 to 65535)");
  return QString();
}

QString CalendarDateOption(const ToolOptions &options, const QString &name, QDate &date) {
  date = QDate::fromString(options.Value(name), QStringLiteral("yyyy-MM-dd"));
  // A date that parses but falls outside 2000..2099, such as 1999-12-31, is refused like an
  // unparsable one.
  if (!date.isValid() || date.year() < 2000 || date.year() > 2099)
    return QStringLiteral("--%1 wants a date from 2000 to 2099 as YYYY-MM-DD").arg(name);
  return QString();
}

int RefuseCommand(const char *command, const QString &text) {
  std::fprintf(stderr, "quoril-tool %s: %s\n", command, qPrintable(text));
  // Refusals exit with 2; callers use 1 for failures in the run itself.
  return 2;
}

void PrintJson(const QJsonObject &object) {
  const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Indented);
  std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
}
