#include "exchange/RestoreRunner.h"

#include "exchange/BackupFolders.h"
#include "exchange/BackupSet.h"
#include "exchange/FileActions.h"
#include "exchange/VerifiedCopy.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString Native(const QString &path) { return QDir::toNativeSeparators(path); }

bool Present(const QString &path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

const QString unchanged = QStringLiteral("Veri dizinindeki dosyalara dokunulmadı.");

} // namespace

RestoreRunner::RestoreRunner(FileActions &actions) : actions(actions) {}

QString RestoreRunner::WorkFolderName() { return QStringLiteral(".quoril-geri-yukleme"); }

void RestoreRunner::ReloadDocument(CQrDoc &doc) {
  doc.ReloadAll();
  // Fresh fonts, as at start-up: defaults applied to the old file must not
  // make the exit write every value over the restored ones.
  doc.fonts = ReportFonts{};
  doc.ReadFonts(false);
}

ExchangeResult RestoreRunner::Run(const Request &request) {
  items.clear();
  current.clear();
  setAside.clear();
  movedIn.clear();
  journal = {};
  workMade = false;
  if (ExchangeResult planned = Plan(request); !planned.Done())
    return planned;
  if (ExchangeResult staged = Stage(); !staged.Done())
    return staged;
  if (ExchangeResult setDone = SetAside(); !setDone.Done())
    return setDone;
  if (ExchangeResult moved = MoveIntoPlace(); !moved.Done())
    return moved;
  ExchangeResult result;
  result.notes = CleanUp();
  return result;
}

ExchangeResult RestoreRunner::Plan(const Request &request) {
  const QFileInfo backup(request.backupFolder);
  if (!backup.isDir())
    return ExchangeResult::Refuse(
        QStringLiteral("Yedek klasörü bulunamadı: %1").arg(Native(request.backupFolder)));
  if (backup.canonicalFilePath() == QFileInfo(request.dataDirectory).canonicalFilePath())
    return ExchangeResult::Refuse(QStringLiteral("Veri dizini kendi üzerine geri yüklenemez."));
  for (const QString &name : BackupSet::RequiredFileNames()) {
    const QString path = BackupSet::FindInFolder(request.backupFolder, name);
    if (path.isEmpty() || QFileInfo(path).size() == 0)
      return ExchangeResult::Refuse(
          QStringLiteral("%1 Quoril'a ait tam bir yedek değil: %2 yok ya da boş.\n%3")
              .arg(Native(request.backupFolder), name, unchanged));
  }
  const QDir data(request.dataDirectory);
  work = data.filePath(WorkFolderName());
  staging = QDir(work).filePath(QStringLiteral("yeni"));
  previous = QDir(work).filePath(QStringLiteral("onceki"));
  if (Present(work))
    return ExchangeResult::Refuse(
        QStringLiteral("Daha önce yarıda kesilen bir geri yüklemenin dosyaları %1 klasöründe "
                       "duruyor. Önce bu klasördeki dosyalara bakın ve klasörü kaldırın.")
            .arg(Native(work)));
  const QString settingsName = QFileInfo(request.settingsPath).fileName();
  for (const QString &name : BackupSet::DataFileNames())
    if (!AddItem(request.backupFolder, name, data.filePath(name), BackupSet::MaxDataFileBytes))
      return ExchangeResult::Refuse(Unreadable(request.backupFolder, name));
  if (!AddItem(request.backupFolder, settingsName, request.settingsPath,
               BackupSet::MaxDataFileBytes))
    return ExchangeResult::Refuse(Unreadable(request.backupFolder, settingsName));
  for (const QString &name : BackupSet::DataFileNames())
    current << data.filePath(name);
  current << request.settingsPath;
  AddPictures(request.backupFolder, data, settingsName);
  return CheckSpace(request.dataDirectory);
}

QString RestoreRunner::Unreadable(const QString &backupFolder, const QString &name) {
  return QStringLiteral("Yedekteki %1 okunamıyor.\n%2")
      .arg(Native(QDir(backupFolder).filePath(name)), unchanged);
}

bool RestoreRunner::AddItem(const QString &backupFolder, const QString &name, const QString &target,
                            qint64 maxBytes) {
  const QString source = BackupSet::FindInFolder(backupFolder, name);
  if (source.isEmpty())
    return true;
  const QFileInfo info(source);
  if (!info.isFile() || !info.isReadable() || info.size() > maxBytes)
    return false;
  items.push_back(
      {source, target, QDir(staging).filePath(QFileInfo(target).fileName()), info.size()});
  return true;
}

// The pictures the backup's own congregations name; one that is not a
// plain file of a sane size is left out.
void RestoreRunner::AddPictures(const QString &backupFolder, const QDir &data,
                                const QString &settingsName) {
  QByteArray congregations;
  actions.ReadFile(BackupSet::FindInFolder(backupFolder, LoadText(1296)),
                   BackupSet::MaxDataFileBytes, &congregations);
  for (const QString &name : BackupSet::MapPictureNames(congregations, settingsName)) {
    const QString source = BackupSet::FindInFolder(backupFolder, name);
    const QFileInfo info(source);
    if (source.isEmpty() || name == WorkFolderName() || info.isSymLink() || !info.isFile() ||
        info.size() > BackupSet::MaxPictureBytes)
      continue;
    items.push_back({source, data.filePath(name), QDir(staging).filePath(name), info.size()});
    current << data.filePath(name);
  }
}

ExchangeResult RestoreRunner::CheckSpace(const QString &dataDirectory) {
  qint64 needed = 0;
  for (const Item &item : items)
    needed += item.size;
  const qint64 available = actions.BytesAvailable(dataDirectory);
  if (available >= 0 && available < needed)
    return ExchangeResult::Refuse(
        QStringLiteral("Veri dizininde yeterli boş alan yok: %1 bayt gerekli, %2 bayt boş.\n%3")
            .arg(needed)
            .arg(available)
            .arg(unchanged));
  return {};
}

ExchangeResult RestoreRunner::Stage() {
  for (const QString &folder : {work, staging, previous}) {
    if (!actions.MakeFolder(folder))
      return Failure(QStringLiteral("%1 oluşturulamadı.").arg(Native(folder)));
    workMade = true;
  }
  for (const Item &item : items)
    journal.newFiles.push_back({item.target, item.staged});
  for (const QString &path : current)
    if (Present(path))
      journal.oldFiles.push_back({path, QDir(previous).filePath(QFileInfo(path).fileName())});
  if (!WriteMarker(RestoreJournal::FileName(), journal.Encode()))
    return Failure(QStringLiteral("%1 yazılamadı.").arg(Native(work)));
  for (const Item &item : items) {
    if (announce)
      announce(QFileInfo(item.target).fileName());
    QString error;
    if (!CopyVerified(actions, item.source, item.staged, BackupSet::MaxDataFileBytes, &error))
      return Failure(error);
  }
  if (!WriteMarker(RestoreJournal::StagedMarker(), {}))
    return Failure(QStringLiteral("%1 yazılamadı.").arg(Native(work)));
  return {};
}

bool RestoreRunner::WriteMarker(const QString &name, const QByteArray &bytes) {
  return actions.WriteFile(QDir(work).filePath(name), bytes);
}

ExchangeResult RestoreRunner::SetAside() {
  for (const RestoreJournal::OldFile &file : journal.oldFiles) {
    if (!actions.Rename(file.path, file.aside))
      return Failure(QStringLiteral("%1 kenara alınamadı.").arg(Native(file.path)));
    setAside.emplace_back(file.path, file.aside);
  }
  return {};
}

ExchangeResult RestoreRunner::MoveIntoPlace() {
  for (const Item &item : items) {
    if (!actions.Rename(item.staged, item.target))
      return Failure(QStringLiteral("%1 yerine konamadı.").arg(Native(item.target)));
    movedIn << item.target;
  }
  if (!WriteMarker(RestoreJournal::DoneMarker(), {}))
    return Failure(QStringLiteral("%1 yazılamadı.").arg(Native(work)));
  return {};
}

ExchangeResult RestoreRunner::Failure(const QString &error) {
  // What was moved in are copies: the originals wait in the work folder.
  bool whole = true;
  for (const QString &path : movedIn)
    whole = actions.RemoveFile(path) && whole;
  for (auto it = setAside.rbegin(); it != setAside.rend(); ++it)
    whole = actions.Rename(it->second, it->first) && whole;
  if (!whole)
    return ExchangeResult::Fail(
        QStringLiteral(
            "%1\nGeri yükleme yapılamadı ve önceki dosyaların bir kısmı yerine "
            "konamadı. Yerine konamayanlar %2 klasöründe duruyor; oradan veri dizinine taşıyın.")
            .arg(error, Native(previous)));
  setAside.clear();
  movedIn.clear();
  RemoveWork();
  return ExchangeResult::Fail(
      QStringLiteral("%1\nGeri yükleme yapılamadı. Önceki dosyalar yerinde; veri dizini "
                     "geri yüklemeden önceki gibi.")
          .arg(error));
}

// Empties the work folder of what this run put there and removes it;
// false when something stayed. The journal goes last but for its done
// marker, so that a crash in between is still read right at the next start.
bool RestoreRunner::RemoveWork() {
  if (!workMade)
    return true;
  bool removed = true;
  for (const auto &[original, kept] : setAside)
    removed = actions.RemoveFile(kept) && removed;
  for (const Item &item : items)
    if (Present(item.staged))
      removed = actions.RemoveFile(item.staged) && removed;
  removed = removed && RestoreJournal::Remove(actions, work);
  for (const QString &folder : {staging, previous, work})
    if (Present(folder))
      removed = actions.RemoveFolder(folder) && removed;
  return removed;
}

QStringList RestoreRunner::CleanUp() {
  if (RemoveWork())
    return {};
  return {QStringLiteral("Geri yükleme tamamlandı, ancak %1 klasörü kaldırılamadı; içindeki "
                         "önceki dosyalar artık kullanılmıyor.")
              .arg(Native(work))};
}
