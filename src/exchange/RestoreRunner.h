#pragma once

#include "exchange/BackupManifest.h"
#include "exchange/ExchangeResult.h"
#include "exchange/RestoreJournal.h"

#include <QDate>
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
// data directory, verified and checked as a data set (StagedSet); then the
// current files they replace are set aside and the copies moved into
// place. Both steps are renames within one file system. Any failure moves
// everything back.
//
// A backup with a manifest is restored exactly: its files must match the
// manifest, and a current data file it lacks is set aside too, so that two
// data sets are never mixed. A backup without one (older installations,
// folders copied by hand) replaces only the files it holds; a data file it
// lacks stays as it is, but for the extra-record file, which belongs to
// speakers.dat: a backup with speakers.dat and without the extra-record
// file sets the current one aside, so that no brother is given another
// brother's contact data. An old extend.dat in such a backup is turned
// into the current extra-record file as at start-up.
class RestoreRunner {
public:
  struct Request {
    QString backupFolder;
    QString dataDirectory;
    QString settingsPath;
    // The day the staged set is loaded for.
    QDate today;
  };

  // What a restore of a backup will do to the data directory's files.
  struct Outlook {
    // Refused before anything is copied: why.
    QString refusal;
    // The backup has a manifest.
    bool verified = false;
    // Current files that go and are not replaced (the backup lacks them).
    QStringList removed;
    // Current files left as they are (the backup lacks them).
    QStringList kept;
  };

  explicit RestoreRunner(FileActions &actions);
  // Told each file's name before it is copied.
  std::function<void(const QString &)> announce;

  // Looks at the backup without copying anything.
  Outlook Look(const Request &request);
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
  // A file to stage: its copy in the backup, where it goes (empty for an
  // extend.dat, which is only converted) and the SHA-256 the manifest gives.
  struct Item {
    QString source;
    QString target;
    QString staged;
    qint64 size = 0;
    QByteArray sha256;
  };

  void Reset();
  ExchangeResult Plan(const Request &request);
  ExchangeResult PlanFromManifest(const Request &request, const BackupManifest &manifest);
  void PlanWithoutManifest(const Request &request);
  void AddItem(const QString &source, const QString &target, qint64 size,
               const QByteArray &sha256 = {});
  // A picture whose place in the data directory is a folder, a link or a
  // special file is left out with a note.
  void AddPicture(const QString &source, const QString &name, qint64 size,
                  const QByteArray &sha256);
  void AddPicturesNamedIn(const QString &backupFolder, const QString &settingsName);
  ExchangeResult CheckSpace(const QString &dataDirectory);
  ExchangeResult Stage(const Request &request);
  bool WriteMarker(const QString &name, const QByteArray &bytes);
  ExchangeResult SetAside();
  ExchangeResult MoveIntoPlace();
  // Before anything was set aside: removes the work folder and refuses.
  ExchangeResult Refusal(const QString &why);
  // Puts the previous files back and reports the failure.
  ExchangeResult Failure(const QString &error);
  bool RemoveWork();
  QStringList CleanUp();

  FileActions &actions;
  QString work;
  QString staging;
  QString previous;
  QString dataDirectory;
  std::vector<Item> items;
  // The current files to set aside: those replaced and those removed.
  QStringList current;
  Outlook outlook;
  // The backup's extend.dat is staged to be converted.
  bool convertsOldExtras = false;
  QStringList notes;
  RestoreJournal journal;
  std::vector<std::pair<QString, QString>> setAside;
  QStringList movedIn;
  bool workMade = false;
};
