#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <map>

// Small file helpers for tests that build their data directories by hand.
inline bool WriteFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray ReadFile(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// File names of a directory, sorted, with their sizes: "name=size".
inline QStringList DirectoryListing(const QString &path) {
  QStringList out;
  for (const QFileInfo &info : QDir(path).entryInfoList(QDir::Files, QDir::Name))
    out << QStringLiteral("%1=%2").arg(info.fileName()).arg(info.size());
  return out;
}

// Every file of a directory with its bytes, by name.
inline std::map<QString, QByteArray> DirectoryContents(const QString &path) {
  std::map<QString, QByteArray> files;
  for (const QString &name : QDir(path).entryList(QDir::Files))
    files[name] = ReadFile(QDir(path).filePath(name));
  return files;
}
