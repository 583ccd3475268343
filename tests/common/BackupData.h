#pragma once

#include "TestFiles.h"
#include "exchange/BackupManifest.h"
#include "exchange/BackupSet.h"
#include "exchange/FileActions.h"
#include "store/CongregationRecords.h"
#include "store/DataFiles.h"
#include "store/QrDoc.h"
#include "store/RecordText.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QStringList>

#include <cstring>
#include <map>

// A congregation file whose records name map pictures: record n + 1 gets
// key n + 1 and the nth name; a name starting with '-' gives a free record.
inline QByteArray CongregationsNaming(const QStringList &maps) {
  QByteArray bytes(qsizetype(sizeof(CongregationRecord)), '\0');
  for (qsizetype n = 0; n < maps.size(); ++n) {
    CongregationRecord record{};
    const bool free = maps[n].startsWith(u'-');
    record.key = free ? 0 : std::uint16_t(n + 1);
    RecordText::Write(record.name, QStringLiteral("Cemaat %1").arg(n + 1));
    std::memcpy(record.mapFile, maps[n].toLatin1().constData(),
                std::min<std::size_t>(std::size_t(maps[n].size()), sizeof record.mapFile - 1));
    bytes.append(reinterpret_cast<const char *>(&record), sizeof record);
  }
  return bytes;
}

// The size of a data file's records, by the file's name (extend.dat too).
inline std::size_t RecordSizeOf(const QString &name) {
  static const std::map<QString, std::size_t> sizes = {
      {QStringLiteral("speakers.dat"), RecordSize::Speaker},
      {QStringLiteral("cong.dat"), RecordSize::Congregation},
      {QStringLiteral("circuit.dat"), RecordSize::Circuit},
      {QStringLiteral("hospital.dat"), RecordSize::Host},
      {QStringLiteral("topic.dat"), RecordSize::Topic},
      {QStringLiteral("history.dat"), RecordSize::Week},
      {QStringLiteral("blackout.dat"), RecordSize::Availability},
      {QStringLiteral("special.dat"), RecordSize::Event},
      {QStringLiteral("talk.dat"), RecordSize::Talk},
      {QStringLiteral("wishlist.dat"), RecordSize::WishList},
      {QStringLiteral("xtend.dat"), RecordSize::Extra},
      {QStringLiteral("extend.dat"), RecordSize::OldExtra}};
  const auto it = sizes.find(name);
  return it == sizes.end() ? 0 : it->second;
}

// Writes the manifest of a backup folder as a backup writes it: every
// regular file in it, as it is now.
inline void WriteManifestOf(const QString &folder) {
  BackupManifest manifest;
  for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::NoSymLinks, QDir::Name))
    if (name != BackupSet::ManifestName()) {
      const QByteArray bytes = ReadFile(QDir(folder).filePath(name));
      manifest.entries.push_back(
          {name, bytes.size(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)});
    }
  WriteFile(QDir(folder).filePath(BackupSet::ManifestName()), manifest.Encode());
}

// The map picture named by the document's first congregation.
inline QString MapOfFirstCongregation(const CQrDoc &doc) {
  CongregationRecord record{};
  doc.Congregations().ReadCongregation(0, record);
  return RecordText::Read(record.mapFile);
}

// Every entry under a folder, hidden ones and folders included, with the
// SHA-256 of each file: two equal snapshots mean byte-identical trees.
inline std::map<QString, QByteArray> Snapshot(const QString &folder) {
  std::map<QString, QByteArray> out;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString relative = QDir(folder).relativeFilePath(path);
    out[relative] = it.fileInfo().isDir()
                        ? QByteArray("folder")
                        : QCryptographicHash::hash(ReadFile(path), QCryptographicHash::Sha256);
  }
  return out;
}

// File operations that fail as a full, read-only or flaky medium would:
// the failAt-th call of the chosen operation fails (every one from then on
// with sticky), or writes a wrong byte with Corrupt. With crash, that call
// throws instead: the work stops there as in a power cut.
class FailingActions : public FileActions {
public:
  enum class Op { None, Write, Corrupt, Rename, Remove, RemoveFolder };
  struct Crash {};
  bool crash = false;
  FailingActions(Op op = Op::None, int failAt = 0, bool sticky = false)
      : op(op), failAt(failAt), sticky(sticky) {}

  qint64 available = -1; // -1: what the disk says

  bool WriteFile(const QString &path, const QByteArray &bytes) override {
    if (Hit(Op::Write))
      return false;
    if (Hit(Op::Corrupt)) {
      QByteArray wrong = bytes;
      if (wrong.isEmpty())
        wrong.append('x');
      else
        wrong[0] = char(wrong[0] ^ 1);
      return FileActions::WriteFile(path, wrong);
    }
    return FileActions::WriteFile(path, bytes);
  }
  bool Rename(const QString &from, const QString &to) override {
    return !Hit(Op::Rename) && FileActions::Rename(from, to);
  }
  bool RemoveFile(const QString &path) override {
    return !Hit(Op::Remove) && FileActions::RemoveFile(path);
  }
  bool RemoveFolder(const QString &path) override {
    return !Hit(Op::RemoveFolder) && FileActions::RemoveFolder(path);
  }
  qint64 BytesAvailable(const QString &folder) override {
    return available >= 0 ? available : FileActions::BytesAvailable(folder);
  }

private:
  bool Hit(Op which) {
    if (which != op)
      return false;
    ++calls;
    const bool fails = sticky ? calls >= failAt : calls == failAt;
    if (fails && crash)
      throw Crash{};
    return fails;
  }
  Op op;
  int failAt;
  bool sticky;
  int calls = 0;
};
