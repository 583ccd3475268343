/*
 * Reads and writes the backup folder entry of the settings file through IniFile, with the section
 * and key names taken from the string table. Reading falls back when the entry is empty or no
 * longer names a folder; writing loads the file first, stores the folder and clears the floppy
 * flag.
 */
#include "exchange/BackupSettings.h"

#include "store/IniFile.h"
#include "store/StringTable.h"

#include <QDir>
#include <QFileInfo>

namespace BackupSettings {

QString ReadFolder(const QString &settingsPath, const QString &fallback) {
  IniFile ini(settingsPath);
  ini.Load();
  const QString folder =
      ini.ReadText(LoadText(TextId::BackUp), LoadText(TextId::FilePath), QString());
  // A stored path that was removed or now names a file gives fallback; a folder is normalised, so
  // "C:/yedek/./eski/" comes back as "C:/yedek/eski".
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? QDir::cleanPath(folder) : fallback;
}

bool Write(const QString &settingsPath, const QString &folder) {
  IniFile ini(settingsPath);
  // Nothing is saved when the existing file does not load.
  if (!ini.Load())
    return false;
  ini.WriteText(LoadText(TextId::BackUp), LoadText(TextId::FilePath),
                QDir::toNativeSeparators(folder));
  ini.WriteInt(LoadText(TextId::BackUp), LoadText(TextId::Diskette), 0);
  return ini.Save();
}

} // namespace BackupSettings
