#include "exchange/FileActions.h"

#include "store/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

bool FileActions::ReadFile(const QString &path, qint64 maxBytes, QByteArray *bytes) {
  const QFileInfo info(path);
  if (!info.isFile() || info.size() > maxBytes)
    return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return false;
  // One byte more than the file held when looked at, to see it change
  // meanwhile; asking for the limit itself would first allocate all of it.
  *bytes = file.read(info.size() + 1);
  return file.error() == QFileDevice::NoError && bytes->size() == info.size();
}

bool FileActions::WriteFile(const QString &path, const QByteArray &bytes) {
  return WriteFileAtomically(path, bytes);
}

bool FileActions::Rename(const QString &from, const QString &to) { return QFile::rename(from, to); }

bool FileActions::RemoveFile(const QString &path) { return QFile::remove(path); }

bool FileActions::MakeFolder(const QString &path) { return QDir().mkdir(path); }

bool FileActions::RemoveFolder(const QString &path) { return QDir().rmdir(path); }

qint64 FileActions::BytesAvailable(const QString &folder) {
  const QStorageInfo storage(folder);
  return storage.isValid() ? storage.bytesAvailable() : -1;
}

FileActions &FileActions::Plain() {
  static FileActions plain;
  return plain;
}
