#include "exchange/BackupSettings.h"

#include "store/IniFile.h"
#include "store/StringTable.h"

#include <QDir>
#include <QFileInfo>

namespace BackupSettings {

QString ReadFolder(const QString &settingsPath, const QString &fallback) {
  IniFile ini(settingsPath);
  ini.Load();
  const QString folder = ini.ReadText(LoadText(1228), LoadText(1229), QString());
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? QDir::cleanPath(folder) : fallback;
}

bool Write(const QString &settingsPath, const QString &folder) {
  IniFile ini(settingsPath);
  if (!ini.Load())
    return false;
  ini.WriteText(LoadText(1228), LoadText(1229), QDir::toNativeSeparators(folder));
  ini.WriteInt(LoadText(1228), LoadText(1230), 0);
  return ini.Save();
}

} // namespace BackupSettings
