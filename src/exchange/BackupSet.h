#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a backup holds: the twelve data files in their copy order (the
// eleven of every installation, then subst.dat), the settings file under
// its own name and, on request, the congregations' map pictures.
namespace BackupSet {

// Larger files are not ours: neither copied nor restored.
constexpr qint64 MaxDataFileBytes = qint64(256) << 20;
constexpr qint64 MaxPictureBytes = qint64(32) << 20;

QStringList DataFileNames();
// The three files without which a backup cannot be restored.
QStringList RequiredFileNames();
// The older extra-record file (96-byte records), converted into the
// current one at start-up when that is missing.
QString OldExtraFileName();
// The list a backup writes last: each file's name, size and SHA-256.
QString ManifestName();
// Names a backup may hold besides its map pictures: the data files, the
// settings file, the older extend.dat and the manifest.
QStringList OwnFileNames(const QString &settingsName);

// A map picture's name as a congregation record gives it, usable only when
// it is a bare file name ending in .jpg or .jpeg (any case): no folder, no
// "..", no control character, no name of the data set.
bool IsPictureName(const QString &name, const QString &settingsName);
// The usable map names of the congregations in cong.dat's bytes, each once.
QStringList MapPictureNames(const QByteArray &congregationFile, const QString &settingsName);

// The path of the entry called name in folder, the exact name first, else
// the one entry whose name differs only in case; empty when there is none
// or several. It may be a folder: callers check what they found.
QString FindInFolder(const QString &folder, const QString &name);

// What the entry at path is, without following a link: nothing, a regular
// file, or something a backup never copies (a link, a folder, a device).
enum class Entry { Missing, File, NotAFile };
Entry Kind(const QString &path);

} // namespace BackupSet
