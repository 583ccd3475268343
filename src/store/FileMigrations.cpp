/*
 * Start-up migrations on the data directory: renaming files with old names to their standard
 * names, replacing the speakers file by a larger oratori.dat, and converting extend.dat into the
 * xtend.dat layout. Each one does nothing when its target already exists or does not qualify.
 * Filesystem errors are kept in error codes or return values, not thrown, so a failed step only
 * leaves the files as they were.
 */
#include "store/FileMigrations.h"

#include "store/AtomicFile.h"
#include "store/DataDirectory.h"
#include "store/DataFiles.h"
#include "store/StringTable.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace FileMigrations {
namespace {

fs::path PathOf(const DataDirectory &files, const QByteArray &rawName) {
  // The raw name is appended as bytes without decoding, so each spelling from Spellings reaches
  // the filesystem as given.
  return fs::path(QFile::encodeName(files.Directory()).toStdString()) / rawName.toStdString();
}

bool IsRegularFile(const fs::path &p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// An old name may arrive either as the code-page byte (a copy from the old
// system) or as UTF-8 (a copy through a tool that converted the name).
QList<QByteArray> Spellings(const QByteArray &codePageName) {
  QList<QByteArray> names{codePageName};
  // fromLatin1 maps each byte to the code point of the same value; an ASCII-only name such as
  // "Kong.dat" gives the same bytes and is tried once.
  const QByteArray utf8 = QString::fromLatin1(codePageName).toUtf8();
  if (utf8 != codePageName)
    names.append(utf8);
  return names;
}

} // namespace

void MigrateHtFileNames(const DataDirectory &files) {
  struct Pair {
    int id;
    const char *oldName;
  };
  static const Pair pairs[] = {
      {DataFile::Speakers, "Orat\xe8.dat"},       {DataFile::Congregations, "Kong.dat"},
      {DataFile::Circuits, "Sikonskripsyon.dat"}, {DataFile::Hosts, "Ospital.dat"},
      {DataFile::Topics, "Sij\xe8.dat"},          {DataFile::Weeks, "Istwa.dat"},
      {DataFile::WishList, "Nou vle.dat"},        {DataFile::Events, "espesyal.dat"},
  };
  for (const Pair &pair : pairs) {
    const fs::path standard = PathOf(files, QFile::encodeName(LoadText(pair.id)));
    std::error_code ec;
    // An existing standard file is never replaced by an old one.
    if (fs::exists(standard, ec))
      continue;
    for (const QByteArray &name : Spellings(pair.oldName)) {
      const fs::path old = PathOf(files, name);
      // The first spelling that is a regular file is taken; a failed rename is left in ec and the
      // loop goes on with the next pair.
      if (IsRegularFile(old)) {
        fs::rename(old, standard, ec);
        break;
      }
    }
  }
}

void MigrateItalianSpeakers(const DataDirectory &files) {
  const QString oldPath = files.PathOf(QStringLiteral("oratori.dat"));
  const QFileInfo old(oldPath);
  // Only a strictly larger oratori.dat replaces the speakers file; an equal or smaller one leaves
  // both files untouched.
  if (!old.isFile() || old.size() <= qint64(files.FileLength(DataFile::Speakers)))
    return;
  const QString standard = files.DataFilePath(DataFile::Speakers);
  // QFile::rename does not overwrite an existing target, so the standard file is removed first.
  QFile::remove(standard);
  QFile::rename(oldPath, standard);
}

int UpgradeExtraFile(const DataDirectory &files) {
  const QString target = files.DataFilePath(DataFile::Extras);
  if (QFileInfo(target).isFile())
    return 0;
  QFile old(files.PathOf(QStringLiteral("extend.dat")));
  // A missing or too-short file gives n < 1, and a trailing partial record is dropped.
  const qint64 n = old.size() / qint64(RecordSize::OldExtra);
  if (n < 1 || !old.open(QIODevice::ReadOnly))
    return 0;
  const QByteArray source = old.read(n * qint64(RecordSize::OldExtra));
  // The buffer starts zero-filled, so the note field and the bytes after each copied text stay
  // NUL.
  QByteArray converted(qsizetype(n * qint64(RecordSize::Extra)), '\0');
  for (qint64 i = 0; i < n; ++i) {
    const char *from = source.constData() + i * qint64(RecordSize::OldExtra);
    char *to = converted.data() + i * qint64(RecordSize::Extra);
    std::memcpy(to, from, 2); // speaker key
    // phone2, phone3 and e-mail, each up to its NUL and never past the
    // new field, so that every converted text keeps its terminator.
    struct Field {
      int at;
      std::size_t width;
    };
    for (const Field f : {Field{2, 16}, Field{18, 16}, Field{34, 48}}) {
      // Only width - 1 bytes are searched: a 16-byte phone without a NUL copies 15 bytes, and the
      // last byte stays 0.
      const void *nul = std::memchr(from + f.at, 0, f.width - 1);
      const std::size_t length =
          nul ? std::size_t(static_cast<const char *>(nul) - (from + f.at)) : f.width - 1;
      std::memcpy(to + f.at, from + f.at, length);
    }
  }
  // On a failed write 0 is returned, as if nothing had been converted.
  if (!WriteFileAtomically(target, converted))
    return 0;
  return int(n);
}

} // namespace FileMigrations
