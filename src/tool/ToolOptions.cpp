#include "tool/ToolOptions.h"

#include <QDir>
#include <QFileInfo>

ToolOptions ToolOptions::Parse(const QStringList &arguments, const QStringList &known,
                               const QStringList &knownFlags, int positional) {
  ToolOptions options;
  for (qsizetype i = 0; i < arguments.size() && options.error.isEmpty(); ++i) {
    const QString &word = arguments[i];
    const QString name = word.mid(2);
    if (!word.startsWith(QStringLiteral("--"))) {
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
      options.values.insert(name, arguments[++i]);
    }
  }
  return options;
}

QDate TodayOption(const ToolOptions &options, QString *error) {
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
  return QDir(dir).absolutePath();
}
