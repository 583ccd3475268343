#pragma once

#include <QByteArray>
#include <QFile>

#include <cstddef>

class DataDirectory;

// The whole records of a data file, at most maxRecords of them, as
// DataDirectory::ReadRecords gives them, but seen through a read-only
// mapping of the file where one can be made: the large tables are read
// at start-up without copying the file into a buffer first. The bytes are
// valid while this object lives. Where no mapping can be made, the file is
// read as ReadRecords reads it (and a file that cannot be read is noted
// there).
class MappedRecords {
public:
  MappedRecords(const DataDirectory &files, int id, std::size_t recordSize, std::size_t maxRecords);
  MappedRecords(const MappedRecords &) = delete;
  MappedRecords &operator=(const MappedRecords &) = delete;

  const QByteArray &Bytes() const { return bytes; }

private:
  QFile file;
  QByteArray bytes;
};
