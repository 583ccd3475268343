/*
 * Snapshots each named data file when built (whether it existed, could be read, and its size) and
 * registers itself as the directory's journal, so the directory calls BeforeRecordWrite and
 * BeforeSave before writing. Each hook keeps old bytes only the first time they would be lost.
 * Restore unregisters the journal and then uses what was kept to put each file back, or removes a
 * file that was not there before.
 */
#include "exchange/DataFileStage.h"

#include "store/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool ReadWhole(const QString &path, QByteArray &bytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return false;
  bytes = file.readAll();
  return true;
}

} // namespace

CDataFileStage::CDataFileStage(DataDirectory &files, std::initializer_list<int> ids)
    : files(files) {
  for (const int id : ids) {
    const QFileInfo info(files.DataFilePath(id));
    Staged &copy = staged[id];
    copy.existed = info.exists();
    QFile file(info.filePath());
    // A file that exists but cannot be opened is marked unreadable. Neither hook then keeps
    // anything for it, and Restore leaves it alone.
    copy.readable = copy.existed && info.isFile() && file.open(QIODevice::ReadOnly);
    copy.size = copy.readable ? file.size() : 0;
  }
  files.SetJournal(this);
}

CDataFileStage::~CDataFileStage() { files.SetJournal(nullptr); }

void CDataFileStage::BeforeRecordWrite(int id, std::size_t recordSize, std::uint32_t n) {
  const auto it = staged.find(id);
  if (it == staged.end() || it->second.wholeKept)
    return;
  Staged &copy = it->second;
  // Record n of size recordSize starts at n times recordSize: record 3 of 384 bytes starts at
  // 1152.
  const qint64 offset = qint64(n) * qint64(recordSize);
  // Only the first write to an offset keeps bytes, because a later write would find data that has
  // already changed.
  if (offset >= copy.size || copy.records.count(offset))
    return; // beyond the old end: cut off on restore
  QFile file(files.DataFilePath(id));
  QByteArray old;
  if (file.open(QIODevice::ReadOnly) && file.seek(offset))
    old = file.read(qint64(recordSize));
  copy.records[offset] = old;
}

void CDataFileStage::BeforeSave(int id) {
  const auto it = staged.find(id);
  if (it == staged.end() || it->second.wholeKept || !it->second.readable)
    return;
  Staged &copy = it->second;
  QByteArray whole;
  ReadWhole(files.DataFilePath(id), whole);
  // Records kept before are older than what the file holds now.
  for (const auto &[offset, bytes] : copy.records)
    whole.replace(offset, bytes.size(), bytes);
  // Bytes past the old size were added since the stage was built, and are dropped.
  whole.truncate(copy.size);
  copy.whole = whole;
  copy.wholeKept = true;
  copy.records.clear();
}

bool CDataFileStage::Restore() {
  files.SetJournal(nullptr);
  bool ok = true;
  for (const auto &[id, copy] : staged)
    ok = RestoreFile(id, copy) && ok;
  return ok;
}

bool CDataFileStage::RestoreFile(int id, const Staged &copy) {
  const QString path = files.DataFilePath(id);
  if (copy.existed && !copy.readable)
    return true;
  if (!copy.existed)
    return !QFileInfo::exists(path) || QFile::remove(path);
  bool ok = true;
  if (copy.wholeKept) {
    QByteArray now;
    if (!ReadWhole(path, now) || now != copy.whole)
      ok = WriteFileAtomically(path, copy.whole);
  } else if (!copy.records.empty() || QFileInfo(path).size() != copy.size) {
    QFile file(path);
    ok = file.open(QIODevice::ReadWrite);
    for (const auto &[offset, bytes] : copy.records)
      ok = ok && file.seek(offset) && file.write(bytes) == bytes.size();
    ok = ok && file.resize(copy.size) && file.flush();
  }
  if (!ok)
    files.ReportWriteFailure(path);
  return ok;
}
