#pragma once

#include <QByteArray>
#include <QString>

// The file operations a backup and a restore make, in one place so that a
// test can make any of them fail at a chosen point (a full or read-only
// target, a rename refused halfway) whoever runs the tests.
class FileActions {
public:
  virtual ~FileActions() = default;

  // The bytes of a regular file of at most maxBytes; false otherwise.
  virtual bool ReadFile(const QString &path, qint64 maxBytes, QByteArray *bytes);
  // Writes the file whole and flushes it to the disk, or leaves nothing new.
  virtual bool WriteFile(const QString &path, const QByteArray &bytes);
  // Never replaces an existing file.
  virtual bool Rename(const QString &from, const QString &to);
  virtual bool RemoveFile(const QString &path);
  // A new folder; false when it exists already.
  virtual bool MakeFolder(const QString &path);
  // Only an empty folder is removed.
  virtual bool RemoveFolder(const QString &path);
  virtual qint64 BytesAvailable(const QString &folder);

  // The operations as the program makes them.
  static FileActions &Plain();
};
