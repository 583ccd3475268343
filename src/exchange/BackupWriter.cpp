/*
 * Plans and writes a backup of the data directory. BackupPlan::Of collects the data files, then
 * the settings file, then on request the map pictures named in the congregation file, summing
 * their sizes and stopping at the first file it cannot take. BackupWriter::Run refuses on an
 * interrupted restore, a plan problem or an unsuitable target, then copies each item into an
 * unfinished-named folder with verification while filling the manifest. After that it writes the
 * manifest, renames the folder to its dated name, and adds notes and pruning. Any failure after
 * the folder exists goes through Abandon, which removes every path in written and then the folder.
 */
#include "exchange/BackupWriter.h"

#include "exchange/BackupFolders.h"
#include "exchange/BackupPruner.h"
#include "exchange/BackupSet.h"
#include "exchange/FileActions.h"
#include "exchange/RestoreRunner.h"
#include "exchange/VerifiedCopy.h"
#include "store/StringTable.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString Native(const QString &path) { return QDir::toNativeSeparators(path); }

// A data or settings file: absent is fine, anything but a readable
// regular file of a sane size is not.
bool AddDataFile(BackupPlan &plan, const QString &path, const QString &name) {
  const QFileInfo info(path);
  // A dangling link is not reported as existing but is a link, so it falls through to the check
  // below and refuses the backup instead of being skipped as absent.
  if (!info.exists() && !info.isSymLink())
    return true;
  // Example: a 300 MiB file is larger than MaxDataFileBytes (256 MiB) and stops the plan with
  // problem set.
  if (!info.isFile() || !info.isReadable() || info.size() > BackupSet::MaxDataFileBytes) {
    plan.problem = QStringLiteral("%1 okunamıyor; yedekleme yapılmadı.").arg(Native(path));
    return false;
  }
  plan.items.push_back({path, name, info.size()});
  plan.totalBytes += info.size();
  return true;
}

// Map pictures come from records: only regular files inside the data
// directory are taken, anything else is left out.
void AddPictures(FileActions &actions, BackupPlan &plan, const QDir &data,
                 const QString &settingsName) {
  QByteArray congregations;
  // An unreadable or oversized congregation file only means no pictures; the backup goes on
  // without them.
  if (!actions.ReadFile(data.filePath(LoadText(TextId::FileNameCongregations)),
                        BackupSet::MaxDataFileBytes, &congregations))
    return;
  for (const QString &name : BackupSet::MapPictureNames(congregations, settingsName)) {
    const QFileInfo info(data.filePath(name));
    // Missing names, links, folders and pictures over MaxPictureBytes (32 MiB) are skipped without
    // a problem.
    if (!info.isFile() || info.isSymLink() || info.size() > BackupSet::MaxPictureBytes)
      continue;
    plan.items.push_back({info.filePath(), name, info.size()});
    plan.totalBytes += info.size();
  }
}

} // namespace

BackupPlan BackupPlan::Of(FileActions &actions, const QString &dataDirectory,
                          const QString &settingsPath, bool includeMaps) {
  BackupPlan plan;
  const QDir data(dataDirectory);
  // The first refused file returns the plan at once; Run then refuses on problem before any item
  // is used.
  for (const QString &name : BackupSet::DataFileNames())
    if (!AddDataFile(plan, data.filePath(name), name))
      return plan;
  const QString settingsName = QFileInfo(settingsPath).fileName();
  // The settings file keeps its own file name in the backup, taken from its path.
  if (!AddDataFile(plan, settingsPath, settingsName))
    return plan;
  if (includeMaps)
    AddPictures(actions, plan, data, settingsName);
  return plan;
}

BackupWriter::BackupWriter(FileActions &actions, QLocale locale)
    : actions(actions), locale(std::move(locale)) {}

ExchangeResult BackupWriter::Run(const Request &request) {
  // Clears what a previous Run left, so Folder and Abandon never see an earlier backup's folder or
  // files.
  folder.clear();
  written.clear();
  manifest = {};
  // The data directory holds a mix of two sets until that is put right.
  if (const QFileInfo work(QDir(request.dataDirectory).filePath(RestoreRunner::WorkFolderName()));
      work.exists() || work.isSymLink())
    return ExchangeResult::Refuse(
        QStringLiteral("Veri dizininde yarıda kesilen bir geri yükleme var (%1); yedekleme "
                       "yapılmadı. Programı yeniden başlatın: geri yükleme önce düzeltilir.")
            .arg(Native(work.filePath())));
  // Sizes are summed before anything is written, so CheckTarget can compare totalBytes with the
  // free space.
  const BackupPlan plan =
      BackupPlan::Of(actions, request.dataDirectory, request.settingsPath, request.includeMaps);
  if (!plan.problem.isEmpty())
    return ExchangeResult::Refuse(plan.problem);
  if (ExchangeResult refused = CheckTarget(request, plan); !refused.Done())
    return refused;
  const QString datedName = BackupFolders::NameFor(request.when, locale);
  const QString path = QDir(request.targetFolder).filePath(datedName);
  const QString unfinished =
      QDir(request.targetFolder).filePath(BackupFolders::UnfinishedNameFor(datedName));
  // A backup of the same minute is there already, finished or not.
  for (const QString &taken : {path, unfinished})
    if (const QFileInfo info(taken); info.exists() || info.isSymLink())
      return ExchangeResult::Refuse(LoadText(TextId::RetryBackupInAMinute));
  // A failure here returns before folder is set, so nothing is removed.
  if (!actions.MakeFolder(unfinished))
    return ExchangeResult::Fail(
        QStringLiteral("Yedek klasörü oluşturulamadı: %1").arg(Native(unfinished)));
  // Set before copying because CopyAll writes into folder and Abandon removes it.
  folder = unfinished;
  ExchangeResult result = CopyAll(plan);
  if (!result.Done())
    return result;
  // The manifest last, then the name that makes the folder a backup.
  const QString manifestPath = QDir(folder).filePath(BackupSet::ManifestName());
  if (!actions.WriteFile(manifestPath, manifest.Encode()))
    return Abandon(
        QStringLiteral("%1 yazılamadı (yer dolu ya da yazma izni yok).").arg(Native(manifestPath)));
  // Recorded so that a failed rename also removes the manifest.
  written << manifestPath;
  if (!actions.Rename(unfinished, path))
    return Abandon(
        QStringLiteral("%1 klasörünün adı %2 yapılamadı.").arg(Native(unfinished), datedName));
  folder = path;
  // After the rename the backup is complete and nothing is left for Abandon to remove.
  written.clear();
  result.message = LoadText(TextId::BackupComplete);
  // Each required file missing from the finished folder adds a note, but the result stays a
  // success.
  for (const QString &name : BackupSet::RequiredFileNames())
    if (!QFileInfo::exists(QDir(folder).filePath(name)))
      result.notes << QStringLiteral("Veri dizininde %1 yok: bu yedek geri yüklenemez.").arg(name);
  const QString settingsName = QFileInfo(request.settingsPath).fileName();
  // Pruning runs only after a successful rename, and is given the new folder's name.
  result.notes << BackupPruner(actions, settingsName, locale)
                      .Prune(request.targetFolder, QFileInfo(folder).fileName());
  return result;
}

ExchangeResult BackupWriter::CheckTarget(const Request &request, const BackupPlan &plan) const {
  const QFileInfo target(request.targetFolder);
  // Every refusal here comes before anything is written.
  if (!target.isDir())
    return ExchangeResult::Refuse(
        QStringLiteral("Yedek klasörü bulunamadı: %1").arg(Native(request.targetFolder)));
  if (BackupFolders::IsBackupFolder(request.targetFolder))
    return ExchangeResult::Refuse(FormatText2(target.fileName(), TextId::CannotBackUpTo));
  // A data directory with none of the files and no pictures gives an empty plan, which is refused.
  if (plan.items.empty())
    return ExchangeResult::Refuse(QStringLiteral("Veri dizininde yedeklenecek dosya yok."));
  const qint64 available = actions.BytesAvailable(request.targetFolder);
  // A negative answer skips the check. Example: 5,000,000 bytes free against a plan of 6,000,000
  // refuses.
  if (available >= 0 && available < plan.totalBytes)
    return ExchangeResult::Refuse(
        QStringLiteral("%1 konumunda yeterli boş alan yok: %2 bayt gerekli, %3 bayt boş.")
            .arg(Native(request.targetFolder))
            .arg(plan.totalBytes)
            .arg(available));
  return {};
}

ExchangeResult BackupWriter::CopyAll(const BackupPlan &plan) {
  const QDir dir(folder);
  for (const BackupItem &item : plan.items) {
    // announce may be unset; when set it is called before each copy.
    if (announce)
      announce(item.name);
    const QString to = dir.filePath(item.name);
    // One limit for every item, the larger of the two, 256 MiB; the plan has already kept each
    // item within its own limit.
    const qint64 limit = std::max(BackupSet::MaxDataFileBytes, BackupSet::MaxPictureBytes);
    QString error;
    QByteArray sha256;
    // Only copies that passed verification are in written at this point.
    if (!CopyVerified(actions, item.path, to, limit, &error, &sha256))
      return Abandon(error);
    written << to;
    // The size comes from the copy, so the manifest describes what the backup holds.
    manifest.entries.push_back({item.name, QFileInfo(to).size(), sha256});
  }
  return {};
}

ExchangeResult BackupWriter::Abandon(const QString &error) {
  // Kept for the message because RemoveWritten clears folder.
  const QString partial = folder;
  const QString after =
      RemoveWritten() ? QStringLiteral("Yarım kalan yedek silindi.")
                      : QStringLiteral("Yarım kalan yedek silinemedi: %1").arg(Native(partial));
  return ExchangeResult::Fail(
      QStringLiteral("%1\nYedekleme yapılamadı. %2 Eski yedeklere dokunulmadı.").arg(error, after));
}

bool BackupWriter::RemoveWritten() {
  bool removed = true;
  for (const QString &path : written)
    removed = actions.RemoveFile(path) && removed;
  // The folder is removed last, after the files in it.
  removed = actions.RemoveFolder(folder) && removed;
  written.clear();
  // Folder then returns empty after a failed Run.
  folder.clear();
  return removed;
}
