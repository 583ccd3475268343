#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class FileActions;

// Removes the oldest backups of a folder beyond the newest few. Only
// folders with generated names are touched; in each, only the files a
// backup writes are deleted, then the folder if that left it empty. A
// user's own files and folders are never removed.
class BackupPruner {
public:
  static constexpr int Kept = 4;

  BackupPruner(FileActions &actions, const QString &settingsName, const QLocale &locale);
  // keep: the folder just written, never pruned whatever its date says.
  // Returns what could not be removed, one text each.
  QStringList Prune(const QString &folder, const QString &keep);

private:
  // A folder that could not be removed adds a note.
  void PruneOne(const QString &path, QStringList &notes);

  FileActions &actions;
  QString settingsName;
  QLocale locale;
};
