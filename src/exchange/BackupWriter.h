#pragma once

#include "exchange/BackupManifest.h"
#include "exchange/ExchangeResult.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class FileActions;

// One file of a backup: where it is and the name it has in the backup.
struct BackupItem {
  QString path;
  QString name;
  qint64 size = 0;
};

// What a backup copies from a data directory: the data files and the
// settings file that are there and, on request, the map pictures the
// congregations name. A file that is there but cannot be read refuses the
// backup.
struct BackupPlan {
  std::vector<BackupItem> items;
  qint64 totalBytes = 0;
  QString problem;

  static BackupPlan Of(FileActions &actions, const QString &dataDirectory,
                       const QString &settingsPath, bool includeMaps);
};

// Writes a backup into a new dated folder of the chosen folder: checks the
// free space first, copies every file of the plan into a folder whose name
// marks it as unfinished and verifies each copy, writes the manifest last,
// then gives the folder its dated name; only then are the oldest backups
// beyond four pruned. A failure removes what it wrote and prunes nothing;
// a crash leaves a folder that is never listed, restored or pruned.
class BackupWriter {
public:
  struct Request {
    QString dataDirectory;
    QString settingsPath;
    QString targetFolder;
    bool includeMaps = false;
    QDateTime when;
  };

  explicit BackupWriter(FileActions &actions, QLocale locale);
  // Told each file's name before it is copied.
  std::function<void(const QString &)> announce;

  ExchangeResult Run(const Request &request);
  // The dated folder a successful Run wrote.
  const QString &Folder() const { return folder; }

private:
  ExchangeResult CheckTarget(const Request &request, const BackupPlan &plan) const;
  ExchangeResult CopyAll(const BackupPlan &plan);
  // Removes what was written and reports the failure.
  ExchangeResult Abandon(const QString &error);
  // False when some of it stayed.
  bool RemoveWritten();

  FileActions &actions;
  QLocale locale;
  QString folder;
  QStringList written;
  BackupManifest manifest;
};
