/*
 * Runs the tool's backup and restore commands. Each parses its options and reports an option or
 * usage problem with exit status 2 before anything is done, fills a request whose settings path is
 * quoril.INI in the data directory, and hands it to the writer or runner. Finish prints the
 * result's notes and maps its status to the exit code.
 */
#include "tool/BackupCommand.h"

#include "exchange/BackupFolders.h"
#include "exchange/BackupWriter.h"
#include "exchange/FileActions.h"
#include "exchange/RestoreRunner.h"
#include "tool/ToolOptions.h"

#include <QDir>
#include <QTime>

#include <cstdio>

namespace {

int Say(const char *command, const QString &text, int status) {
  // Messages go to stderr with the command name in front, leaving stdout for the backup folder
  // path.
  std::fprintf(stderr, "quoril-tool %s: %s\n", command, text.toLocal8Bit().constData());
  return status;
}

// Refused before anything changed: 2; failed while working: 1.
int Finish(const char *command, const ExchangeResult &result) {
  // Notes are printed whatever the status, even on success; the 0 passed to Say is simply ignored.
  for (const QString &note : result.notes)
    Say(command, note, 0);
  switch (result.status) {
  case ExchangeResult::Status::Done:
    return 0;
  case ExchangeResult::Status::Refused:
    return Say(command, result.message, 2);
  case ExchangeResult::Status::Failed:
    return Say(command, result.message, 1);
  }
  // Reached only for a status value outside the enum.
  return 1;
}

QString SettingsPathOf(const QString &dir) {
  return QDir(dir).filePath(QStringLiteral("quoril.INI"));
}

} // namespace

int RunBackup(const QStringList &arguments) {
  const ToolOptions options = ToolOptions::Parse(
      arguments, {QStringLiteral("to"), QStringLiteral("dir"), QStringLiteral("today")},
      {QStringLiteral("maps")});
  QString error = options.error;
  // A parse error is kept first; the usage line is given only when parsing succeeded but --to is
  // missing.
  if (error.isEmpty() && !options.values.contains(QStringLiteral("to")))
    error = QStringLiteral("usage: backup --to FOLDER [--maps] [--dir DIR] [--today YYYY-MM-DD]");
  BackupWriter::Request request;
  // Each later step runs only while no error has occurred, so the first problem is the one
  // reported.
  if (error.isEmpty())
    request.dataDirectory = DirectoryOption(options, &error);
  // The date comes from TodayOption, the time of day always from the clock.
  if (error.isEmpty())
    request.when = QDateTime(TodayOption(options, &error), QTime::currentTime());
  if (!error.isEmpty())
    return Say("backup", error, 2);
  request.settingsPath = SettingsPathOf(request.dataDirectory);
  // A relative --to path is taken against the current working directory.
  request.targetFolder = QDir(options.Value(QStringLiteral("to"))).absolutePath();
  request.includeMaps = options.Flag(QStringLiteral("maps"));
  BackupWriter writer(FileActions::Plain(), BackupFolders::NameLocale());
  const ExchangeResult result = writer.Run(request);
  // Only a finished backup prints its folder on stdout, in the platform's separators.
  if (result.Done())
    std::printf("%s\n", QDir::toNativeSeparators(writer.Folder()).toLocal8Bit().constData());
  return Finish("backup", result);
}

int RunRestore(const QStringList &arguments) {
  const ToolOptions options =
      ToolOptions::Parse(arguments, {QStringLiteral("backup"), QStringLiteral("dir")});
  QString error = options.error;
  if (error.isEmpty() && !options.values.contains(QStringLiteral("backup")))
    error = QStringLiteral("usage: restore --backup BACKUPFOLDER [--dir DIR]");
  RestoreRunner::Request request;
  if (error.isEmpty())
    request.dataDirectory = DirectoryOption(options, &error);
  if (!error.isEmpty())
    return Say("restore", error, 2);
  // A restore cut off earlier was put right by DirectoryOption.
  request.settingsPath = SettingsPathOf(request.dataDirectory);
  request.backupFolder = QDir(options.Value(QStringLiteral("backup"))).absolutePath();
  // Restore always uses the real current date; it takes no --today option.
  request.today = QDate::currentDate();
  return Finish("restore", RestoreRunner(FileActions::Plain()).Run(request));
}
