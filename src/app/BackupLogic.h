#pragma once

#include "exchange/ExchangeResult.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class FileActions;

// The backup dialog without widgets: the folder, the backups found in it,
// the space a backup needs, the prompt, and the backup or restore itself.
class CBackupLogic {
public:
  enum class Mode { Backup, Restore };

  CBackupLogic(Mode mode, const QString &dataDirectory, const QString &settingsPath,
               FileActions &actions);

  Mode GetMode() const { return mode; }
  bool IsRestore() const { return mode == Mode::Restore; }
  QString Caption() const;
  QString WhereTitle() const;
  QString FolderText() const;
  const QString &Folder() const { return folder; }

  bool IncludeMaps() const { return includeMaps; }
  void SetIncludeMaps(bool on);
  qint64 RequiredBytes() const { return requiredBytes; }
  QString RequiredSpaceText() const;

  // Restore: the backups of the folder, shown unless the folder is one.
  const QStringList &Backups() const { return backups; }
  bool ListShown() const;
  // A folder from the chooser; in backup mode a backup folder is refused
  // (the returned message says why) and its parent taken instead.
  QString ChooseFolder(const QString &chosen);
  void ChooseBackup(int row);

  QString Prompt() const;
  bool OkShown() const;
  bool Done() const { return done; }
  // Restore only: what the user is asked before the current files go,
  // saying what the chosen backup will really do to them; empty when the
  // restore will be refused (Run then says why).
  QString RestoreQuestion() const;

  // Runs the backup or the restore. After a successful backup the folder is
  // stored in the settings (settingsWritten tells whether that worked).
  ExchangeResult Run(const std::function<void(const QString &)> &announce, const QDateTime &now);
  bool SettingsWritten() const { return settingsWritten; }
  QString ResultText(const ExchangeResult &result) const;
  const QString &WrittenFolder() const { return writtenFolder; }

private:
  void RefreshSize();
  void ListBackups();

  Mode mode;
  QString dataDirectory;
  QString settingsPath;
  FileActions &actions;
  QString folder;
  bool includeMaps = false;
  qint64 requiredBytes = 0;
  QStringList backups;
  bool done = false;
  bool settingsWritten = true;
  QString writtenFolder;
};
