/*
 * Holds the backup dialog's state without widgets: the current folder, the backups listed in it
 * for a restore, and the bytes a backup needs with or without map files. The dialog changes this
 * state through SetIncludeMaps, ChooseFolder and ChooseBackup, and reads back captions, prompt and
 * OK visibility. Run hands the folder and the document paths to RestoreRunner or BackupWriter,
 * records in done whether it worked, and after a backup stores the folder in the settings.
 * RestoreQuestion asks RestoreRunner beforehand what a restore would replace, remove or keep.
 */
#include "app/BackupLogic.h"

#include "exchange/BackupFolders.h"
#include "exchange/BackupSettings.h"
#include "exchange/BackupWriter.h"
#include "exchange/FileActions.h"
#include "exchange/RestoreRunner.h"
#include "store/StringTable.h"

#include <QDir>
#include <QFileInfo>

CBackupLogic::CBackupLogic(Mode mode, const QString &dataDirectory, const QString &settingsPath,
                           FileActions &actions)
    : mode(mode), dataDirectory(dataDirectory), settingsPath(settingsPath), actions(actions) {
  // The folder starts as the one stored in the settings file, with the cleaned data directory
  // passed along.
  folder = BackupSettings::ReadFolder(settingsPath, QDir::cleanPath(dataDirectory));
  // Only the state this mode shows is computed: the backup list or the required size.
  if (IsRestore())
    ListBackups();
  else
    RefreshSize();
}

QString CBackupLogic::Caption() const {
  return IsRestore() ? LoadText(TextId::Restore) : QStringLiteral("Yedekleme");
}

QString CBackupLogic::WhereTitle() const {
  return LoadText(IsRestore() ? TextId::RestoreFolderTitle : TextId::BackupFolderTitle);
}

QString CBackupLogic::FolderText() const { return QDir::toNativeSeparators(folder); }

void CBackupLogic::SetIncludeMaps(bool on) {
  includeMaps = on;
  RefreshSize();
}

void CBackupLogic::RefreshSize() {
  requiredBytes = BackupPlan::Of(actions, dataDirectory, settingsPath, includeMaps).totalBytes;
}

QString CBackupLogic::RequiredSpaceText() const {
  // With requiredBytes 2048 the text ends in ": 2048 bytes".
  return QStringLiteral("%1: %2 bytes").arg(LoadText(TextId::RequiredField)).arg(requiredBytes);
}

void CBackupLogic::ListBackups() {
  // A folder that is itself a backup lists nothing, so the list is hidden and the prompt offers
  // that folder for restoring.
  backups =
      BackupFolders::IsBackupFolder(folder) ? QStringList() : BackupFolders::BackupsIn(folder);
}

bool CBackupLogic::ListShown() const { return IsRestore() && !backups.isEmpty(); }

QString CBackupLogic::ChooseFolder(const QString &chosen) {
  // An empty choice keeps the current folder.
  if (chosen.isEmpty())
    return {};
  QString message;
  folder = QDir::cleanPath(chosen);
  // Backing up into a backup folder is refused. Choosing /x/y, where y is a backup, returns a
  // message naming y and makes /x the folder.
  if (!IsRestore() && BackupFolders::IsBackupFolder(folder)) {
    message = FormatText2(QFileInfo(folder).fileName(), TextId::CannotBackUpTo);
    folder = QFileInfo(folder).path();
  }
  if (IsRestore())
    ListBackups();
  return message;
}

void CBackupLogic::ChooseBackup(int row) {
  // Out-of-range rows, including -1, are ignored.
  if (row < 0 || row >= backups.size())
    return;
  // Once a backup has been chosen, the folder is that backup, so its parent is taken first. With
  // folder /x/y and row name z, the folder becomes /x/z.
  const QString parent = BackupFolders::IsBackupFolder(folder) ? QFileInfo(folder).path() : folder;
  folder = QDir(parent).filePath(backups[row]);
}

QString CBackupLogic::Prompt() const {
  if (!IsRestore())
    return FormatText2(FolderText(), TextId::ClickOkToBackUpTo);
  return BackupFolders::IsBackupFolder(folder)
             ? FormatText2(FolderText(), TextId::ClickOkToRestoreFrom)
             : QString();
}

bool CBackupLogic::OkShown() const {
  // In restore mode OK appears only once a backup folder is chosen, or after the run.
  return !IsRestore() || done || BackupFolders::IsBackupFolder(folder);
}

QString CBackupLogic::RestoreQuestion() const {
  const RestoreRunner::Outlook outlook =
      RestoreRunner(actions).Look({folder, dataDirectory, settingsPath, {}});
  // A refused restore asks nothing, and Run then gives the reason.
  if (!outlook.refusal.isEmpty())
    return {};
  const QString list = QStringLiteral(", ");
  QStringList lines;
  if (outlook.verified) {
    lines << QStringLiteral("Veri dizinindeki bütün veri dosyaları ve ayarlar %1 yedeğindekilerle "
                            "değiştirilecek; yedeğin dosyaları önce yedek listesiyle "
                            "karşılaştırılıp denetlenecek.")
                 .arg(FolderText());
    if (!outlook.removed.isEmpty())
      lines << QStringLiteral("Yedekte olmayan şu veri dosyaları kaldırılacak: %1.")
                   .arg(outlook.removed.join(list));
  } else {
    lines << QStringLiteral("%1 yedeğinin yedek listesi yok (eski bir sürümün yedeği ya da elle "
                            "kopyalanmış): yedekteki dosyalar denetlenip veri dizinindekilerin "
                            "yerine konacak.")
                 .arg(FolderText());
    if (!outlook.kept.isEmpty())
      lines << QStringLiteral("Yedekte olmayan şu dosyalar olduğu gibi kalacak: %1.")
                   .arg(outlook.kept.join(list));
    if (!outlook.removed.isEmpty())
      lines << QStringLiteral("Yedekte %1 var, %2 yok: biraderlerin şimdiki ek telefon, e-posta "
                              "ve notları (%2) kaldırılacak, başka biraderlere geçmesinler diye.")
                   .arg(LoadText(TextId::FileNameSpeakers), outlook.removed.join(list));
  }
  return lines.join(u'\n') + QStringLiteral("\n\nGeri yükleme yapılsın mı?");
}

ExchangeResult CBackupLogic::Run(const std::function<void(const QString &)> &announce,
                                 const QDateTime &now) {
  if (IsRestore()) {
    RestoreRunner runner(actions);
    runner.announce = announce;
    const ExchangeResult result = runner.Run({folder, dataDirectory, settingsPath, now.date()});
    done = result.Done();
    return result;
  }
  BackupWriter writer(actions, BackupFolders::NameLocale());
  writer.announce = announce;
  const ExchangeResult result = writer.Run({dataDirectory, settingsPath, folder, includeMaps, now});
  done = result.Done();
  if (done) {
    writtenFolder = writer.Folder();
    // The chosen parent folder is stored, not the dated folder just written, so the next backup
    // starts there.
    settingsWritten = BackupSettings::Write(settingsPath, folder);
  }
  return result;
}

QString CBackupLogic::ResultText(const ExchangeResult &result) const {
  // One line each: the message, then the written folder after a successful backup, then the notes.
  QStringList lines{result.message};
  if (result.Done() && !IsRestore())
    lines << QDir::toNativeSeparators(writtenFolder);
  lines << result.notes;
  return lines.join(u'\n');
}
