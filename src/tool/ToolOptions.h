#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

// "--name value" options after the command word. Unknown names, missing
// values and stray words are errors.
struct ToolOptions {
  QHash<QString, QString> values;
  QString error;

  static ToolOptions Parse(const QStringList &arguments, const QStringList &known);
  QString Value(const QString &name, const QString &fallback = QString()) const {
    return values.value(name, fallback);
  }
};

// --today YYYY-MM-DD, the real date when absent; an invalid date gives a
// null QDate and an error text.
QDate TodayOption(const ToolOptions &options, QString *error);
// --dir DIR, the current directory when absent; it must be a readable
// directory.
QString DirectoryOption(const ToolOptions &options, QString *error);
