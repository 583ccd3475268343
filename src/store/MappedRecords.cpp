/*
 * Maps a data file's whole records read-only where it can; the open QFile member keeps the mapping
 * alive.
 */
#include "store/MappedRecords.h"

#include "store/DataDirectory.h"

#include <QFileInfo>

#include <algorithm>

MappedRecords::MappedRecords(const DataDirectory &files, int id, std::size_t recordSize,
                             std::size_t maxRecords)
    : file(files.DataFilePath(id)) {
  if (!files.IsUnreadable(id) && QFileInfo(file.fileName()).isFile() &&
      file.open(QIODevice::ReadOnly)) {
    const qint64 whole = file.size() / qint64(recordSize);
    // Trailing partial bytes are dropped: 1000 bytes of 154-byte records give 6 records, 924
    // bytes.
    const qint64 length = std::min<qint64>(whole, qint64(maxRecords)) * qint64(recordSize);
    // An empty result returns with no fallback read.
    if (length == 0)
      return;
    if (const uchar *mapped = file.map(0, length)) {
      bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), length);
      return;
    }
    file.close();
  }
  bytes = files.ReadRecords(id, recordSize, maxRecords);
}
