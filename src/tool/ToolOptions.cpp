#include "tool/ToolOptions.h"

#include <QDir>
#include <QFileInfo>

ToolOptions ToolOptions::Parse(const QStringList &arguments, const QStringList &known) {
  ToolOptions options;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString &word = arguments[i];
    if (!word.startsWith(QStringLiteral("--")) || !known.contains(word.mid(2))) {
      options.error = QStringLiteral("unknown argument: %1").arg(word);
      return options;
    }
    if (i + 1 >= arguments.size()) {
      options.error = QStringLiteral("%1 needs a value").arg(word);
      return options;
    }
    options.values.insert(word.mid(2), arguments[++i]);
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
