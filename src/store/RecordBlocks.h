#pragma once

#include "store/DataDirectory.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// Hands each(n, record) the whole records of a data file in order, at most
// maxRecords of them, as DataDirectory::ReadRecords would give them, and
// returns their number; start(count) comes first. The file is read a block
// at a time into one small buffer: a buffer the size of a large file costs
// a page fault for every few kilobytes, and a mapping of the file would end
// the program (SIGBUS) if another program shortened the file meanwhile. A
// file that cannot be read to the end is read once more by ReadRecords,
// which reports it, with start(count) again first, so that the caller drops
// what it was given.
template <class Each, class Start>
std::uint32_t ForEachRecord(const DataDirectory &files, int id, std::size_t recordSize,
                            std::size_t maxRecords, Each each, Start start) {
  constexpr std::size_t BlockBytes = 256 * 1024;
  QFile file(files.DataFilePath(id));
  if (!files.IsUnreadable(id) && QFileInfo(file.fileName()).isFile() &&
      file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    const std::size_t records = std::min(std::size_t(file.size()) / recordSize,
                                         std::min<std::size_t>(maxRecords, UINT32_MAX));
    const std::size_t blockRecords = std::max<std::size_t>(1, BlockBytes / recordSize);
    std::vector<char> block(std::min(records, blockRecords) * recordSize);
    start(std::uint32_t(records));
    std::size_t n = 0;
    while (n < records) {
      const std::size_t count = std::min(records - n, blockRecords);
      const qint64 bytes = qint64(count * recordSize);
      if (file.read(block.data(), bytes) != bytes)
        break;
      for (std::size_t i = 0; i < count; ++i, ++n)
        each(std::uint32_t(n), block.data() + i * recordSize);
    }
    if (n == records)
      return std::uint32_t(n);
  }
  const QByteArray bytes = files.ReadRecords(id, recordSize, maxRecords);
  const std::size_t records = std::size_t(bytes.size()) / recordSize;
  start(std::uint32_t(records));
  for (std::size_t n = 0; n < records; ++n)
    each(std::uint32_t(n), bytes.constData() + n * recordSize);
  return std::uint32_t(records);
}
