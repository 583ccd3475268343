#pragma once

#include <QString>

// The backup keys of the settings file: section "Yedekle", the folder last
// backed up to ("Dosya yolu") and whether that was a floppy ("Disket",
// always 0 here: no floppy is offered).
namespace BackupSettings {

// The stored folder when it exists, otherwise fallback.
QString ReadFolder(const QString &settingsPath, const QString &fallback);
// After a successful backup; false when the file could not be written.
bool Write(const QString &settingsPath, const QString &folder);

} // namespace BackupSettings
