#pragma once

#include "exchange/Package.h"

#include <QByteArrayView>
#include <QString>

// Reads a package received from somebody else. Nothing in it is trusted:
// only a regular file of at most PackageFormat::MaxRecords records is
// read, every text is read within its field, control bytes become spaces,
// texts are cut to the width they are stored into and only the defined
// bits of the status and role bytes are kept.
class CPackageReader {
public:
  // False, with the reason in error, when the package is refused: not a
  // regular file, too large, no readable first record or a blank name.
  static bool ReadFile(const QString &path, Package &out, QString *error);
  static bool Parse(QByteArrayView bytes, Package &out, QString *error);

private:
  static PackageCongregation ReadCongregation(const char *record);
  // False when the record names nobody.
  static bool ReadBrother(const char *record, PackageBrother &out);
};
