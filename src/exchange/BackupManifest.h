#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The list a backup writes last, once every other file is on disk: each
// file's name, size and SHA-256. A restore copies exactly the files it
// lists and refuses a backup whose files do not match it.
//
// Text, one file a line after a heading line:
//   Quoril yedek listesi 1
//   <64 hex digits> <size in bytes> <name>
struct BackupManifest {
  struct Entry {
    QString name;
    qint64 size = 0;
    QByteArray sha256; // 32 bytes
  };
  std::vector<Entry> entries;

  static constexpr qint64 MaxBytes = 1 << 20;

  const Entry *Find(const QString &name) const;
  QByteArray Encode() const;
  // False with *error (naming the line) when the text is not such a list,
  // a name is blank, has a folder in it or comes twice (in any case).
  static bool Decode(const QByteArray &bytes, BackupManifest *manifest, QString *error);
};
