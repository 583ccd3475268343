#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// The dated folders a backup is written into: "Q1r_" followed by the
// two-digit year, the day of the year, hour and minute, the day of the
// month, the locale's short month name and the year again
// (Q1r_24163_1430_11Haz24), so that names sort in time order.
namespace BackupFolders {

// The locale whose month names the folder names carry.
QLocale NameLocale();
QString NameFor(const QDateTime &when, const QLocale &locale = NameLocale());
// Exactly a name NameFor could have made; only such folders are ever pruned.
bool IsGeneratedName(const QString &name, const QLocale &locale = NameLocale());
// A folder that holds one backup rather than several: its own name begins
// with "Q1r_".
bool IsBackupFolder(const QString &path);
// A backup is written under this name first and renamed to its dated name
// once every file and the manifest are on disk, so that a backup cut off by
// a crash or a full disk is never taken for a finished one: the name does
// not begin with "Q1r", so it is neither listed, nor pruned, nor restored.
QString UnfinishedNameFor(const QString &datedName);
bool IsUnfinishedFolder(const QString &path);
// Sub-folders of folder whose names begin with "Q1r_", sorted by name.
QStringList BackupsIn(const QString &folder);
// Sub-folders of folder with generated names, oldest first; links are
// left out.
QStringList GeneratedIn(const QString &folder, const QLocale &locale = NameLocale());

} // namespace BackupFolders
