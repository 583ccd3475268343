#pragma once

#include <QStringList>

// quoril-tool backup --to FOLDER [--maps] [--dir DIR] [--today YYYY-MM-DD]
int RunBackup(const QStringList &arguments);
// quoril-tool restore --backup BACKUPFOLDER [--dir DIR]
int RunRestore(const QStringList &arguments);
