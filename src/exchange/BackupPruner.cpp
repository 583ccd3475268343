/*
 * Removes the oldest generated backup folders in a folder beyond Kept. Prune lists them oldest
 * first, leaves out the folder just written and hands the surplus to PruneOne. PruneOne deletes
 * only the data, settings, manifest and map-picture files a backup writes, reading the picture
 * names from that backup's own congregations file. It then removes the folder, which fails when
 * anything else is left.
 */
#include "exchange/BackupPruner.h"

#include "exchange/BackupFolders.h"
#include "exchange/BackupSet.h"
#include "exchange/FileActions.h"
#include "store/StringTable.h"

#include <QDir>

BackupPruner::BackupPruner(FileActions &actions, const QString &settingsName, const QLocale &locale)
    : actions(actions), settingsName(settingsName), locale(locale) {}

QStringList BackupPruner::Prune(const QString &folder, const QString &keep) {
  QStringList older = BackupFolders::GeneratedIn(folder, locale);
  older.removeAll(keep);
  QStringList notes;
  // The new backup is one of the kept ones.
  const qsizetype surplus = older.size() - (Kept - 1);
  for (qsizetype i = 0; i < surplus; ++i)
    PruneOne(QDir(folder).filePath(older[i]), notes);
  return notes;
}

void BackupPruner::PruneOne(const QString &path, QStringList &notes) {
  const QDir dir(path);
  const QStringList ownNames = BackupSet::OwnFileNames(settingsName);
  QStringList pictures;
  QByteArray congregations;
  const QString congPath = BackupSet::FindInFolder(path, LoadText(TextId::FileNameCongregations));
  // When that backup has no readable congregations file, no pictures are removed from it.
  if (!congPath.isEmpty() &&
      actions.ReadFile(congPath, BackupSet::MaxDataFileBytes, &congregations))
    pictures = BackupSet::MapPictureNames(congregations, settingsName);
  const QStringList entries =
      dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  // Older backups may carry the data set's names in another case.
  for (const QString &entry : entries)
    if (ownNames.contains(entry, Qt::CaseInsensitive) || pictures.contains(entry))
      actions.RemoveFile(dir.filePath(entry));
  // Removing the folder fails when files other than the deleted ones remain, which leaves the
  // user's files in place; the note names the folder.
  if (!actions.RemoveFolder(path))
    notes << QStringLiteral("Eski yedek klasörü silinemedi (içinde başka dosyalar var ya da "
                            "silme izni yok): %1")
                 .arg(QDir::toNativeSeparators(path));
}
