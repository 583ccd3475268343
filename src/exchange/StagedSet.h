#pragma once

#include <QDate>
#include <QString>

// A backup's data set copied into a folder of its own before it replaces
// the data directory's files. Loading damaged files does not fail (a load
// skips what it cannot use and leaves out a trailing partial record, which
// keeps a damaged live file usable), so a set about to replace good files
// is held to more: every data file a whole number of records; every
// congregation's and brother's key 0 or its record number; the texts of
// every congregation, brother and extra record ending inside their
// fields. Then the set is loaded with the code the program starts with,
// which also turns an old extend.dat into the current extra-record file.
namespace StagedSet {

// Empty when the set may replace the data set; otherwise the first
// problem found, naming the file and the record.
QString Check(const QString &folder, const QString &settingsName, const QDate &today);

} // namespace StagedSet
