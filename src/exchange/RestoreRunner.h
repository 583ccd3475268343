#pragma once

#include "exchange/ExchangeResult.h"
#include "exchange/RestoreJournal.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class CQrDoc;
class QDir;
class FileActions;

// Puts a backup in place of the data directory's files, so that either the
// whole backup is in place afterwards or the directory is exactly as it
// was. The backup's files are first copied into a work folder inside the
// data directory and verified; then the current files are set aside (every
// file of the data set, also those the backup lacks, so that two data sets
// are never mixed) and the copies moved into place. Both steps are renames
// within one file system. Any failure moves everything back.
class RestoreRunner {
public:
  struct Request {
    QString backupFolder;
    QString dataDirectory;
    QString settingsPath;
  };

  explicit RestoreRunner(FileActions &actions);
  // Told each file's name before it is copied.
  std::function<void(const QString &)> announce;

  ExchangeResult Run(const Request &request);

  // The work folder's name inside the data directory. One left by a restore
  // that was cut off (the machine stopped) holds the files set aside then
  // and its journal (RestoreRecovery puts things right); a restore refuses
  // to start while it is there.
  static QString WorkFolderName();
  // After a restore: every table, the settings and the report fonts from
  // the restored files; the fonts written at exit are then the restored ones.
  static void ReloadDocument(CQrDoc &doc);

private:
  // A file to put in place: its copy in the backup and where it goes.
  struct Item {
    QString source;
    QString target;
    QString staged;
    qint64 size = 0;
  };

  ExchangeResult Plan(const Request &request);
  // False when the backup's file is there but not a readable file.
  bool AddItem(const QString &backupFolder, const QString &name, const QString &target,
               qint64 maxBytes);
  void AddPictures(const QString &backupFolder, const QDir &data, const QString &settingsName);
  ExchangeResult CheckSpace(const QString &dataDirectory);
  static QString Unreadable(const QString &backupFolder, const QString &name);
  ExchangeResult Stage();
  bool WriteMarker(const QString &name, const QByteArray &bytes);
  ExchangeResult SetAside();
  ExchangeResult MoveIntoPlace();
  // Puts the previous files back and reports the failure.
  ExchangeResult Failure(const QString &error);
  bool RemoveWork();
  QStringList CleanUp();

  FileActions &actions;
  QString work;
  QString staging;
  QString previous;
  std::vector<Item> items;
  // Every file of the data set in the data directory, restored or not.
  QStringList current;
  RestoreJournal journal;
  std::vector<std::pair<QString, QString>> setAside;
  QStringList movedIn;
  bool workMade = false;
};
