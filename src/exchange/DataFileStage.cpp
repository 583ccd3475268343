#include "exchange/DataFileStage.h"

#include "store/AtomicFile.h"
#include "store/DataDirectory.h"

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

CDataFileStage::CDataFileStage(const DataDirectory &files, std::initializer_list<int> ids) {
  for (const int id : ids) {
    Staged copy;
    copy.id = id;
    const QString path = files.DataFilePath(id);
    copy.existed = QFileInfo::exists(path);
    copy.readable = copy.existed && ReadWhole(path, copy.bytes);
    staged.push_back(std::move(copy));
  }
}

bool CDataFileStage::Restore(DataDirectory &files) const {
  bool ok = true;
  for (const Staged &copy : staged) {
    if (copy.existed && !copy.readable)
      continue;
    const QString path = files.DataFilePath(copy.id);
    if (!copy.existed) {
      if (QFileInfo::exists(path) && !QFile::remove(path))
        ok = false;
      continue;
    }
    QByteArray now;
    if (ReadWhole(path, now) && now == copy.bytes)
      continue;
    if (!WriteFileAtomically(path, copy.bytes)) {
      files.ReportWriteFailure(QFile(path).fileName());
      ok = false;
    }
  }
  return ok;
}
