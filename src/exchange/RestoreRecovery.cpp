#include "exchange/RestoreRecovery.h"

#include "exchange/FileActions.h"
#include "exchange/RestoreJournal.h"
#include "exchange/RestoreRunner.h"

#include <QDir>
#include <QFileInfo>

#include <set>

namespace RestoreRecovery {

namespace {

bool Present(const QString &path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

// Removes the files directly inside folder; the folder stays.
bool RemoveFiles(FileActions &actions, const QString &folder) {
  bool removed = true;
  for (const QString &name :
       QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
    removed = actions.RemoveFile(QDir(folder).filePath(name)) && removed;
  return removed;
}

// Before every new file was in place: the new ones go, the current ones
// come back. A current file that was set aside may have a new copy in its
// place; one that is back already stays.
bool RollBack(FileActions &actions, const RestoreJournal &journal) {
  std::set<QString> hadOriginal;
  for (const RestoreJournal::OldFile &file : journal.oldFiles)
    hadOriginal.insert(file.path);
  bool whole = true;
  for (const RestoreJournal::NewFile &file : journal.newFiles)
    if (!hadOriginal.count(file.target) && !Present(file.staged) && Present(file.target))
      whole = actions.RemoveFile(file.target) && whole;
  for (const RestoreJournal::OldFile &file : journal.oldFiles) {
    if (!Present(file.aside))
      continue;
    if (Present(file.path))
      whole = actions.RemoveFile(file.path) && whole;
    whole = actions.Rename(file.aside, file.path) && whole;
  }
  return whole;
}

} // namespace

ExchangeResult Run(FileActions &actions, const QString &dataDirectory) {
  const QDir work(QDir(dataDirectory).filePath(RestoreRunner::WorkFolderName()));
  if (!Present(work.path()))
    return {};
  const QString kept = QDir::toNativeSeparators(work.path());
  const bool done = Present(work.filePath(RestoreJournal::DoneMarker()));
  const bool moving = !done && Present(work.filePath(RestoreJournal::StagedMarker()));
  if (moving) {
    QByteArray bytes;
    RestoreJournal journal;
    if (!actions.ReadFile(work.filePath(RestoreJournal::FileName()), 1 << 20, &bytes) ||
        !RestoreJournal::Decode(bytes, &journal) || !RollBack(actions, journal))
      return ExchangeResult::Fail(
          QStringLiteral("Yarıda kesilen bir geri yükleme düzeltilemedi. Önceki dosyalar %1 "
                         "klasöründe duruyor; oradan veri dizinine taşıyın.")
              .arg(kept));
  }
  // The set-aside files are leftovers only once the new set is in place;
  // otherwise that folder is empty by now.
  const QString aside = work.filePath(RestoreJournal::AsideFolder());
  const QString staged = work.filePath(RestoreJournal::StagedFolder());
  bool removed = !done || RemoveFiles(actions, aside);
  removed = RemoveFiles(actions, staged) && removed;
  removed = removed && RestoreJournal::Remove(actions, work.path());
  ExchangeResult result;
  // Say what the data directory holds now.
  if (done)
    result.message = QStringLiteral("Yarıda kesilen geri yükleme tamamlandı: yedekteki veriler "
                                    "yerinde.");
  else if (moving)
    result.message = QStringLiteral("Yarıda kesilen bir geri yükleme geri alındı: geri "
                                    "yüklemeden önceki veriler yerinde.");
  else
    result.message = QStringLiteral("Yarıda kesilen bir geri yüklemenin hazırlık dosyaları "
                                    "kaldırıldı; veri dosyalarına dokunulmamıştı, geri yüklemeden "
                                    "önceki veriler yerinde.");
  if (!removed)
    result.notes << QStringLiteral("%1 klasörü kaldırılamadı.").arg(kept);
  return result;
}

} // namespace RestoreRecovery
