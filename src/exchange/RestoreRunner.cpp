/*
 * Restores a backup folder into the data directory in phases that Run chains and that share this
 * runner's members. Plan checks the backup and fills items (what to copy), current (what to set
 * aside) and the outlook; Look runs only Plan. Stage copies and verifies every item into the work
 * folder, then writes the journal and the staged marker. SetAside and MoveIntoPlace rename the
 * current files out and the copies in, recording each rename so that Failure can undo exactly
 * those, and the done marker follows. Bad backup content found while staging goes through Refusal,
 * file-system errors through Failure, and success through CleanUp.
 */
#include "exchange/RestoreRunner.h"

#include "exchange/BackupFolders.h"
#include "exchange/BackupSet.h"
#include "exchange/FileActions.h"
#include "exchange/StagedSet.h"
#include "exchange/VerifiedCopy.h"
#include "store/DataFiles.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString Native(const QString &path) { return QDir::toNativeSeparators(path); }

// A dangling link counts as present: exists() follows the link and would report false, so a broken
// link is not mistaken for a free name.
bool Present(const QString &path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

// Appended to every refusal that comes before any data file was moved.
const QString unchanged = QStringLiteral("Veri dizinindeki dosyalara dokunulmadı.");

QString NotAFile(const QString &path) {
  return QStringLiteral("Yedekteki %1 düz bir dosya değil (bir bağlantı, klasör ya da özel "
                        "dosya); böyle bir yedek geri yüklenmez.\n%2")
      .arg(Native(path), unchanged);
}

// The data file or settings file a backup's file name stands for, in the
// data directory's spelling; empty for any other name.
QString TargetOf(const QString &name, const QString &dataDirectory, const QString &settingsPath) {
  // Matching ignores case, but the path returned uses the data directory's own spelling, so a
  // backup entry "SPEAKERS.DAT" is staged and put back under the name the program reads. The
  // settings file maps to its full path, which need not lie in the data directory.
  for (const QString &own : BackupSet::DataFileNames())
    if (own.compare(name, Qt::CaseInsensitive) == 0)
      return QDir(dataDirectory).filePath(own);
  if (QFileInfo(settingsPath).fileName().compare(name, Qt::CaseInsensitive) == 0)
    return settingsPath;
  return {};
}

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

// Look and Run both start here, so one runner can be used again; workMade goes back to false so
// that RemoveWork touches nothing until Stage has made a folder.
void RestoreRunner::Reset() {
  items.clear();
  current.clear();
  outlook = {};
  convertsOldExtras = false;
  notes.clear();
  setAside.clear();
  movedIn.clear();
  journal = {};
  workMade = false;
}

RestoreRunner::Outlook RestoreRunner::Look(const Request &request) {
  Reset();
  // Plan reads and asks for free space but writes nothing, so a look leaves the disk as it was.
  const ExchangeResult planned = Plan(request);
  // Returned even on a refusal, with what Plan had filled by then.
  Outlook result = outlook;
  if (!planned.Done())
    result.refusal = planned.message;
  return result;
}

ExchangeResult RestoreRunner::Run(const Request &request) {
  Reset();
  // Each phase needs the state the one before it built (the journal exists only after Stage), so
  // the first failure ends the run.
  if (ExchangeResult planned = Plan(request); !planned.Done())
    return planned;
  if (ExchangeResult staged = Stage(request); !staged.Done())
    return staged;
  if (ExchangeResult setDone = SetAside(); !setDone.Done())
    return setDone;
  if (ExchangeResult moved = MoveIntoPlace(); !moved.Done())
    return moved;
  ExchangeResult result;
  result.notes = notes;
  if (!outlook.kept.isEmpty())
    result.notes << QStringLiteral("Yedekte olmayan dosyalar olduğu gibi bırakıldı: %1.")
                        .arg(outlook.kept.join(QStringLiteral(", ")));
  // Without a manifest the removed list can only hold the extra-record file, so this note explains
  // exactly that case; with a manifest every removal is the backup's own set.
  if (!outlook.verified && !outlook.removed.isEmpty())
    result.notes << QStringLiteral("Yedekte %1 var, %2 yok: biraderlerin önceki ek telefon, "
                                   "e-posta ve notları (%2) kaldırıldı, başka biraderlere "
                                   "geçmesinler diye.")
                        .arg(LoadText(DataFile::Speakers), LoadText(DataFile::Extras));
  // Clean-up comes after the done marker, so failing to remove the work folder only adds a note
  // and the restore still counts as done.
  result.notes << CleanUp();
  return result;
}

ExchangeResult RestoreRunner::Plan(const Request &request) {
  const QFileInfo backup(request.backupFolder);
  if (!backup.isDir())
    return ExchangeResult::Refuse(
        QStringLiteral("Yedek klasörü bulunamadı: %1").arg(Native(request.backupFolder)));
  // Canonical paths resolve links and relative spellings, so a backup folder that is the data
  // directory under another name is refused too.
  if (backup.canonicalFilePath() == QFileInfo(request.dataDirectory).canonicalFilePath())
    return ExchangeResult::Refuse(QStringLiteral("Veri dizini kendi üzerine geri yüklenemez."));
  if (BackupFolders::IsUnfinishedFolder(request.backupFolder))
    return ExchangeResult::Refuse(
        QStringLiteral("%1 yarım kalmış bir yedek: yazılırken kesilmiş (çökme ya da dolu disk), "
                       "geri yüklenemez.\n%2")
            .arg(Native(request.backupFolder), unchanged));
  // A link or a special file under a data file's name is never data.
  const QString settingsName = QFileInfo(request.settingsPath).fileName();
  // Every name the backup could use is checked, not only the manifest's, because without a
  // manifest a link would otherwise be skipped quietly as a missing file.
  QStringList ownNames = BackupSet::OwnFileNames(settingsName);
  for (const QString &name : ownNames) {
    const QString path = BackupSet::FindInFolder(request.backupFolder, name);
    if (BackupSet::Kind(path) == BackupSet::Entry::NotAFile)
      return ExchangeResult::Refuse(NotAFile(path));
  }
  for (const QString &name : BackupSet::RequiredFileNames()) {
    const QString path = BackupSet::FindInFolder(request.backupFolder, name);
    // A required file that is missing or zero bytes long makes the folder no backup at all.
    if (path.isEmpty() || QFileInfo(path).size() == 0)
      return ExchangeResult::Refuse(
          QStringLiteral("%1 Quoril'a ait tam bir yedek değil: %2 yok ya da boş.\n%3")
              .arg(Native(request.backupFolder), name, unchanged));
  }
  // The paths are set only after the backup itself passed, and Stage, SetAside and RemoveWork use
  // them from here on.
  dataDirectory = request.dataDirectory;
  const QDir data(request.dataDirectory);
  work = data.filePath(WorkFolderName());
  staging = QDir(work).filePath(RestoreJournal::StagedFolder());
  previous = QDir(work).filePath(RestoreJournal::AsideFolder());
  // A leftover work folder may hold the only copies of set-aside files, so no new restore may
  // stage into it.
  if (Present(work))
    return ExchangeResult::Refuse(
        QStringLiteral("Daha önce yarıda kesilen bir geri yüklemenin dosyaları %1 klasöründe "
                       "duruyor. Önce bu klasördeki dosyalara bakın ve klasörü kaldırın.")
            .arg(Native(work)));
  const QString manifestPath =
      BackupSet::FindInFolder(request.backupFolder, BackupSet::ManifestName());
  // A manifest makes the restore exact and checked; without one only the files found are replaced.
  if (!manifestPath.isEmpty()) {
    QByteArray bytes;
    BackupManifest manifest;
    QString error;
    if (!actions.ReadFile(manifestPath, BackupManifest::MaxBytes, &bytes))
      return ExchangeResult::Refuse(
          QStringLiteral("Yedek listesi %1 okunamıyor.\n%2").arg(Native(manifestPath), unchanged));
    if (!BackupManifest::Decode(bytes, &manifest, &error))
      return ExchangeResult::Refuse(QStringLiteral("Yedek listesi %1 bozuk: %2.\n%3")
                                        .arg(Native(manifestPath), error, unchanged));
    if (ExchangeResult planned = PlanFromManifest(request, manifest); !planned.Done())
      return planned;
  } else {
    PlanWithoutManifest(request);
  }
  // Comes last because the space needed is the sum of the items planned above.
  return CheckSpace(request.dataDirectory);
}

void RestoreRunner::AddItem(const QString &source, const QString &target, qint64 size,
                            const QByteArray &sha256) {
  // The staged copy takes the target's name, so the staged folder looks like a data directory to
  // StagedSet::Check; an item without a target (the old extend.dat) keeps its own name.
  const QString name = QFileInfo(target.isEmpty() ? source : target).fileName();
  items.push_back({source, target, QDir(staging).filePath(name), size, sha256});
}

ExchangeResult RestoreRunner::PlanFromManifest(const Request &request,
                                               const BackupManifest &manifest) {
  // Set first, so that even a refused look reports that the backup has a manifest.
  outlook.verified = true;
  const QDir backup(request.backupFolder);
  const QString settingsName = QFileInfo(request.settingsPath).fileName();
  const auto mismatch = [&](const QString &name, const QString &why) {
    return ExchangeResult::Refuse(QStringLiteral("Yedek, yedek listesiyle uyuşmuyor: %1 %2.\n%3")
                                      .arg(Native(backup.filePath(name)), why, unchanged));
  };
  for (const BackupManifest::Entry &entry : manifest.entries) {
    const QString source = backup.filePath(entry.name);
    const QString target = TargetOf(entry.name, request.dataDirectory, request.settingsPath);
    // A name that is a data or settings file is never taken for a picture.
    const bool picture = target.isEmpty() && BackupSet::IsPictureName(entry.name, settingsName);
    if (target.isEmpty() && !picture)
      return mismatch(entry.name, QStringLiteral("bir yedek dosyasının adı değil"));
    switch (BackupSet::Kind(source)) {
    case BackupSet::Entry::Missing:
      return mismatch(entry.name, QStringLiteral("yok"));
    case BackupSet::Entry::NotAFile:
      return ExchangeResult::Refuse(NotAFile(source));
    case BackupSet::Entry::File:
      break;
    }
    const qint64 size = QFileInfo(source).size();
    // Sizes are compared here, before copying; the SHA-256 can only be checked in Stage, once the
    // bytes are read.
    if (size != entry.size)
      return mismatch(entry.name,
                      QStringLiteral("%1 bayt, listede %2 bayt").arg(size).arg(entry.size));
    if (picture)
      AddPicture(source, entry.name, size, entry.sha256);
    else
      AddItem(source, target, size, entry.sha256);
  }
  // Every required file must be in the manifest, not only in the folder; targets carry the data
  // directory's spelling, so an exact name comparison is enough.
  for (const QString &name : BackupSet::RequiredFileNames()) {
    bool listed = false;
    for (const Item &item : items)
      listed = listed || QFileInfo(item.target).fileName() == name;
    if (!listed)
      return mismatch(name, QStringLiteral("listede yok"));
  }
  // Exactly the backup's set: every current data file goes, replaced or not.
  const QDir data(request.dataDirectory);
  const QStringList names = BackupSet::DataFileNames() << settingsName;
  for (const QString &path : names) {
    const QString target = path == settingsName ? request.settingsPath : data.filePath(path);
    // A path already listed (a picture, say) is not added twice; its second rename would find
    // nothing left to move.
    if (!Present(target) || current.contains(target))
      continue;
    current << target;
    bool replaced = false;
    for (const Item &item : items)
      replaced = replaced || item.target == target;
    // Present but not replaced: it is still set aside, so no file of the old set remains beside
    // the new one.
    if (!replaced)
      outlook.removed << QFileInfo(target).fileName();
  }
  return {};
}

void RestoreRunner::PlanWithoutManifest(const Request &request) {
  const QDir data(request.dataDirectory);
  const QString settingsName = QFileInfo(request.settingsPath).fileName();
  const QString extras = LoadText(DataFile::Extras);
  bool hasExtras = false;
  const QStringList names = BackupSet::DataFileNames() << settingsName;
  for (const QString &name : names) {
    const QString source = BackupSet::FindInFolder(request.backupFolder, name);
    const QString target = name == settingsName ? request.settingsPath : data.filePath(name);
    // Only a plain file is restored; anything else under that name leaves the current file where
    // it is.
    if (BackupSet::Kind(source) == BackupSet::Entry::File) {
      AddItem(source, target, QFileInfo(source).size());
      hasExtras = hasExtras || name == extras;
      if (Present(target))
        current << target;
    } else if (Present(target)) {
      // The extra-record file is decided below, so it is never listed as kept.
      if (name == extras)
        continue;
      outlook.kept << name;
    }
  }
  // The extra records are found through speakers.dat's record numbers:
  // the current ones would give this backup's brothers others' data.
  if (!hasExtras) {
    const QString old =
        BackupSet::FindInFolder(request.backupFolder, BackupSet::OldExtraFileName());
    if (BackupSet::Kind(old) == BackupSet::Entry::File) {
      // Staged with an empty target: it is not moved in itself, only read when the staged set is
      // loaded.
      AddItem(old, QString(), QFileInfo(old).size());
      convertsOldExtras = true;
    }
    if (Present(data.filePath(extras))) {
      current << data.filePath(extras);
      if (!convertsOldExtras)
        outlook.removed << extras;
    }
  }
  // Pictures come last, after the data files the backup holds were chosen.
  AddPicturesNamedIn(request.backupFolder, settingsName);
}

void RestoreRunner::AddPicture(const QString &source, const QString &name, qint64 size,
                               const QByteArray &sha256) {
  const QString target = QDir(dataDirectory).filePath(name);
  // A plain file or nothing at the target is fine; anything else is skipped with a note rather
  // than refusing the whole restore.
  if (BackupSet::Kind(target) == BackupSet::Entry::NotAFile) {
    notes << QStringLiteral("Harita resmi %1 geri yüklenmedi: veri dizininde bu adda resim "
                            "olmayan bir şey (klasör, bağlantı ya da özel dosya) var.")
                 .arg(name);
    return;
  }
  AddItem(source, target, size, sha256);
  // An existing picture of that name is set aside like a data file, so a failure can put it back.
  if (Present(target))
    current << target;
}

// The pictures the backup's own congregations name; one that is not a
// plain file of a sane size is left out.
void RestoreRunner::AddPicturesNamedIn(const QString &backupFolder, const QString &settingsName) {
  QByteArray congregations;
  actions.ReadFile(BackupSet::FindInFolder(backupFolder, LoadText(DataFile::Congregations)),
                   BackupSet::MaxDataFileBytes, &congregations);
  // The names come from the backup's congregation file, not the current one, so only pictures the
  // restored data refers to are copied.
  for (const QString &name : BackupSet::MapPictureNames(congregations, settingsName)) {
    const QString source = BackupSet::FindInFolder(backupFolder, name);
    // A picture that is too large or not a plain file is left out without a note, and with no
    // manifest hash it is checked only by the verified copy.
    if (BackupSet::Kind(source) != BackupSet::Entry::File ||
        QFileInfo(source).size() > BackupSet::MaxPictureBytes)
      continue;
    AddPicture(source, name, QFileInfo(source).size(), {});
  }
}

ExchangeResult RestoreRunner::CheckSpace(const QString &dataDirectory) {
  qint64 needed = 0;
  // Every staged copy exists beside the current files until the renames, which take no extra
  // space, so the whole sum is needed at once: items of 3 MB against 2 MB free are refused.
  for (const Item &item : items)
    needed += item.size;
  const qint64 available = actions.BytesAvailable(dataDirectory);
  // A negative value means the free space is unknown, and the restore goes ahead.
  if (available >= 0 && available < needed)
    return ExchangeResult::Refuse(
        QStringLiteral("Veri dizininde yeterli boş alan yok: %1 bayt gerekli, %2 bayt boş.\n%3")
            .arg(needed)
            .arg(available)
            .arg(unchanged));
  return {};
}

ExchangeResult RestoreRunner::Stage(const Request &request) {
  for (const QString &folder : {work, staging, previous}) {
    if (!actions.MakeFolder(folder))
      return Failure(QStringLiteral("%1 oluşturulamadı.").arg(Native(folder)));
    // Set after the first folder is made, so that a failure making a later one still removes what
    // was made.
    workMade = true;
  }
  for (const Item &item : items) {
    if (announce)
      announce(QFileInfo(item.staged).fileName());
    QString error;
    QByteArray sha256;
    // Read errors and failed verification are file-system failures; a hash differing from the
    // manifest is bad content and refuses instead.
    if (!CopyVerified(actions, item.source, item.staged, BackupSet::MaxDataFileBytes, &error,
                      &sha256))
      return Failure(error);
    if (!item.sha256.isEmpty() && sha256 != item.sha256)
      return Refusal(QStringLiteral("Yedek, yedek listesiyle uyuşmuyor: %1 listedekinden farklı "
                                    "(SHA-256 tutmuyor).")
                         .arg(Native(item.source)));
  }
  // The checks do not depend on the day; the load only needs a valid one.
  const QString problem =
      StagedSet::Check(staging, QFileInfo(request.settingsPath).fileName(),
                       request.today.isValid() ? request.today : QDate(2024, 1, 1));
  if (!problem.isEmpty())
    return Refusal(QStringLiteral("Yedekteki dosyalar bozuk: %1").arg(problem));
  // Loading the staged set is what writes the converted extra-record file into the staged folder;
  // it becomes an item whose source and staged copy are the same file, so it is journaled and
  // moved in like the others.
  if (convertsOldExtras) {
    const QString converted = QDir(staging).filePath(LoadText(DataFile::Extras));
    if (Present(converted))
      items.push_back({converted,
                       QDir(dataDirectory).filePath(LoadText(DataFile::Extras)),
                       converted,
                       QFileInfo(converted).size(),
                       {}});
  }
  // Items without a target are left out of the journal and go with the staged folder.
  for (const Item &item : items)
    if (!item.target.isEmpty())
      journal.newFiles.push_back({item.target, item.staged});
  for (const QString &path : current)
    journal.oldFiles.push_back({path, QDir(previous).filePath(QFileInfo(path).fileName())});
  // The journal is written before the staged marker: a crash between them leaves a work folder
  // without markers, which recovery treats as untouched data.
  if (!WriteMarker(RestoreJournal::FileName(), journal.Encode()))
    return Failure(QStringLiteral("%1 yazılamadı.").arg(Native(work)));
  if (!WriteMarker(RestoreJournal::StagedMarker(), {}))
    return Failure(QStringLiteral("%1 yazılamadı.").arg(Native(work)));
  return {};
}

bool RestoreRunner::WriteMarker(const QString &name, const QByteArray &bytes) {
  return actions.WriteFile(QDir(work).filePath(name), bytes);
}

ExchangeResult RestoreRunner::SetAside() {
  // Renames follow the journal's order, and each one is recorded as soon as it succeeds so Failure
  // undoes only renames that happened.
  for (const RestoreJournal::OldFile &file : journal.oldFiles) {
    if (!actions.Rename(file.path, file.aside))
      return Failure(QStringLiteral("%1 kenara alınamadı.").arg(Native(file.path)));
    setAside.emplace_back(file.path, file.aside);
  }
  return {};
}

ExchangeResult RestoreRunner::MoveIntoPlace() {
  for (const RestoreJournal::NewFile &file : journal.newFiles) {
    if (!actions.Rename(file.staged, file.target))
      return Failure(QStringLiteral("%1 yerine konamadı.").arg(Native(file.target)));
    // Recorded so that Failure removes only targets that really hold a staged copy.
    movedIn << file.target;
  }
  // Only after every copy is in place; a crash before it makes the next start roll back, one after
  // it makes the next start finish.
  if (!WriteMarker(RestoreJournal::DoneMarker(), {}))
    return Failure(QStringLiteral("%1 yazılamadı.").arg(Native(work)));
  return {};
}

ExchangeResult RestoreRunner::Refusal(const QString &why) {
  // Used before anything was set aside, so the data is untouched; only a work folder that cannot
  // be removed turns the refusal into a failure.
  if (!RemoveWork())
    return ExchangeResult::Fail(
        QStringLiteral("%1\nGeri yükleme yapılmadı; veri dosyalarına dokunulmadı, ancak %2 "
                       "klasörü kaldırılamadı.")
            .arg(why, Native(work)));
  return ExchangeResult::Refuse(QStringLiteral("%1\n%2").arg(why, unchanged));
}

ExchangeResult RestoreRunner::Failure(const QString &error) {
  // What was moved in are copies: the originals wait in the work folder.
  bool whole = true;
  // Moved-in copies are removed before the set-aside files come back, since each original returns
  // to the very path a copy took.
  for (const QString &path : movedIn)
    whole = actions.RemoveFile(path) && whole;
  // Reverse order undoes the renames from the last back to the first.
  for (auto it = setAside.rbegin(); it != setAside.rend(); ++it)
    whole = actions.Rename(it->second, it->first) && whole;
  // The work folder and both lists stay, so the files not put back remain in the aside folder and
  // the journal lets recovery try again at the next start.
  if (!whole)
    return ExchangeResult::Fail(
        QStringLiteral(
            "%1\nGeri yükleme yapılamadı ve önceki dosyaların bir kısmı yerine "
            "konamadı. Yerine konamayanlar %2 klasöründe duruyor; oradan veri dizinine taşıyın.")
            .arg(error, Native(previous)));
  // Cleared so that RemoveWork does not try to delete aside paths whose files have just been moved
  // back.
  setAside.clear();
  movedIn.clear();
  RemoveWork();
  return ExchangeResult::Fail(
      QStringLiteral("%1\nGeri yükleme yapılamadı. Önceki dosyalar yerinde; veri dizini "
                     "geri yüklemeden önceki gibi.")
          .arg(error));
}

// Empties the work folder of what this run put there and removes it;
// false when something stayed. The staged folder holds only copies (and
// what loading them made), so all of it goes.
bool RestoreRunner::RemoveWork() {
  // Nothing was made, so there is nothing to remove.
  if (!workMade)
    return true;
  bool removed = true;
  // After success these are the old files; after a full undo the list is empty.
  for (const auto &[original, kept] : setAside)
    removed = actions.RemoveFile(kept) && removed;
  if (Present(staging))
    for (const QString &name :
         QDir(staging).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
      removed = actions.RemoveFile(QDir(staging).filePath(name)) && removed;
  // RestoreJournal::Remove runs last and in its crash-safe order, after the files it would
  // otherwise find in the sub-folders.
  return RestoreJournal::Remove(actions, work) && removed;
}

// Called only after a successful restore; anything left becomes a note instead of a failure.
QStringList RestoreRunner::CleanUp() {
  if (RemoveWork())
    return {};
  return {QStringLiteral("Geri yükleme tamamlandı, ancak %1 klasörü kaldırılamadı; içindeki "
                         "önceki dosyalar artık kullanılmıyor.")
              .arg(Native(work))};
}
