#pragma once

#include <QString>

class DataDirectory;

// Data files of older builds taken over at start-up.
namespace FileMigrations {

// Language "HT": files under their old names are renamed to the standard
// names when the standard file does not exist.
void MigrateHtFileNames(const DataDirectory &files);

// Language "italian": an oratori.dat longer than speakers.dat replaces it.
void MigrateItalianSpeakers(const DataDirectory &files);

// When xtend.dat is missing, extend.dat (96-byte records) is converted into
// it. Returns the number of records converted.
int UpgradeExtraFile(const DataDirectory &files);

} // namespace FileMigrations
