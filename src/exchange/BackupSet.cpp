/*
 * Names the files that make up a backup: the data files, the three a backup cannot do without, and
 * every name the program writes itself. It also picks the map pictures named in a congregations
 * file, finds a name in a folder with case tolerated when the match is unique, and tells a regular
 * file from a missing entry or any other kind.
 */
#include "exchange/BackupSet.h"

#include "store/CongregationRecords.h"
#include "store/DataFiles.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace BackupSet {

QStringList DataFileNames() {
  static const int ids[] = {DataFile::Speakers,     DataFile::Congregations, DataFile::Circuits,
                            DataFile::Hosts,        DataFile::Topics,        DataFile::Weeks,
                            DataFile::Availability, DataFile::Events,        DataFile::Talks,
                            DataFile::WishList,     DataFile::Extras};
  QStringList names;
  for (const int id : ids)
    names << LoadText(id);
  // The substitutions file is added after the others.
  names << LoadText(DataFile::Substitutions); // substitute speakers
  return names;
}

QStringList RequiredFileNames() {
  return {LoadText(DataFile::Speakers), LoadText(DataFile::Congregations),
          LoadText(DataFile::Talks)};
}

QString OldExtraFileName() { return LoadText(TextId::FileNameOldExtras); }

QString ManifestName() { return QStringLiteral("yedek-listesi.txt"); }

QStringList OwnFileNames(const QString &settingsName) {
  // Own names are the data files, the settings file, the old extras file and the manifest.
  return DataFileNames() << settingsName << OldExtraFileName() << ManifestName();
}

bool IsPictureName(const QString &name, const QString &settingsName) {
  // A name with a separator or control character cannot be a picture, so it can never point
  // outside the backup folder.
  if (name.contains(u'/') || name.contains(u'\\'))
    return false;
  for (const QChar c : name)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f)
      return false;
  const bool picture = name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) ||
                       name.endsWith(QStringLiteral(".jpeg"), Qt::CaseInsensitive);
  // ".jpg" alone is a hidden file's name, not a picture's.
  if (!picture || name.startsWith(u'.'))
    return false;
  // A picture may not share a name, in any case, with a file the backup writes itself.
  return !OwnFileNames(settingsName).contains(name, Qt::CaseInsensitive);
}

QStringList MapPictureNames(const QByteArray &congregationFile, const QString &settingsName) {
  QStringList names;
  // Only whole records are read and record 0 is skipped: if records were 300 bytes, a 1000-byte
  // file would give count 3 and read records 1 and 2.
  const qsizetype count = congregationFile.size() / qsizetype(sizeof(CongregationRecord));
  for (qsizetype n = 1; n < count; ++n) {
    CongregationRecord record;
    std::memcpy(&record, congregationFile.constData() + n * qsizetype(sizeof record),
                sizeof record);
    // Records with key 0 are skipped.
    if (record.key == 0)
      continue;
    QString name = RecordText::Read(record.mapFile);
    while (!name.isEmpty() && name.back().isSpace())
      name.chop(1);
    // A picture named by several congregations is listed once.
    if (IsPictureName(name, settingsName) && !names.contains(name))
      names << name;
  }
  return names;
}

QString FindInFolder(const QString &folder, const QString &name) {
  const QDir dir(folder);
  const QStringList entries =
      dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  // An exact match wins; otherwise one case-insensitive match is accepted, and several or none
  // give an empty path.
  if (entries.contains(name))
    return dir.filePath(name);
  QStringList matches;
  for (const QString &entry : entries)
    if (entry.compare(name, Qt::CaseInsensitive) == 0)
      matches << entry;
  return matches.size() == 1 ? dir.filePath(matches.front()) : QString();
}

Entry Kind(const QString &path) {
  if (path.isEmpty())
    return Entry::Missing;
  const QFileInfo info(path);
  // The link test comes before the existence test, so any symbolic link, even a broken one, counts
  // as not a file.
  if (info.isSymLink())
    return Entry::NotAFile;
  if (!info.exists())
    return Entry::Missing;
  return info.isFile() ? Entry::File : Entry::NotAFile;
}

} // namespace BackupSet
