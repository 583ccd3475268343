#pragma once

#include "exchange/Package.h"

#include <QByteArrayView>
#include <QString>

#include <cstddef>

// Reads a package received from somebody else. Nothing in it is trusted:
// only a regular file of whole records, at most PackageFormat::MaxRecords,
// is read, and every record is checked before any is used: each text ends
// inside its field with zero bytes after it, the zero areas are zero, no
// text is UTF-8 (a package saved by a text tool) and every record names
// somebody. Control bytes become spaces, texts are cut to the width they
// are stored into and only the defined bits of the status and role bytes
// are kept.
class CPackageReader {
public:
  // False, with the reason in error naming the first bad record, when the
  // package is refused.
  static bool ReadFile(const QString &path, Package &out, QString *error);
  static bool Parse(QByteArrayView bytes, Package &out, QString *error);

private:
  // What is wrong with the texts and zero areas of record r; empty when
  // nothing is.
  static QString CheckFields(const char *record, std::size_t r);
  static PackageCongregation ReadCongregation(const char *record);
  static void ReadBrother(const char *record, PackageBrother &out);
};
