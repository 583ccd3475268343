#pragma once

#include "TestFiles.h"
#include "exchange/FileActions.h"
#include "store/CongregationRecords.h"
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
  enum class Op { None, Write, Corrupt, Rename, Remove };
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
