#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

class Prompter;

// The data files of one data directory: paths, lengths, whole-file loads
// and saves, and single-record reads and writes. Every write that fails is
// reported with message 1231 naming the full path, and the caller is told.
class DataDirectory {
public:
  DataDirectory(const QString &directory, Prompter &prompter);

  const QString &Directory() const { return directory; }
  // Full path of the data file named by string id.
  QString DataFilePath(int id) const;
  QString PathOf(const QString &fileName) const;
  // Length in bytes, 0 when the file cannot be opened.
  std::uint32_t FileLength(int id) const;
  bool Exists(int id) const;

  // Whole records of the file, at most maxRecords of them; a trailing
  // partial record is left out. A missing file gives nothing.
  QByteArray ReadRecords(int id, std::size_t recordSize, std::size_t maxRecords) const;

  // Replaces the whole file; the previous file stays whole when this fails.
  bool SaveWhole(int id, const QByteArray &bytes);

  // Record-level access: record n lies at n * recordSize.
  bool ReadRecord(int id, std::size_t recordSize, std::uint32_t n, void *out) const;
  bool WriteRecord(int id, std::size_t recordSize, std::uint32_t n, const void *data);
  // True when record writes to the file can be made; otherwise the
  // failure is reported as a write would report it. Cascades ask this of
  // every file they touch before changing the first one.
  bool CanWriteRecords(int id);
  // Creates the file holding one blank record; false (reported) on failure.
  bool CreateWithBlankRecord(int id, std::size_t recordSize);

  // Message 1231 with the full path of the file.
  void ReportWriteFailure(const QString &fileName);

  Prompter &Prompts() { return prompter; }

private:
  bool IsWritable(const QString &path) const;
  bool CanCreateFiles() const;

  QString directory;
  Prompter &prompter;
};

// Generic whole-file load into a table of fixed-size records.
template <class Record>
std::size_t LoadRecords(const DataDirectory &files, int id, std::vector<Record> &table,
                        std::size_t capacity) {
  const QByteArray bytes = files.ReadRecords(id, sizeof(Record), capacity);
  const std::size_t count = std::size_t(bytes.size()) / sizeof(Record);
  table.assign(count, Record{});
  if (count)
    std::memcpy(static_cast<void *>(table.data()), bytes.constData(), count * sizeof(Record));
  return count;
}

// Generic whole-file save of the first count records of a table.
template <class Record>
bool SaveRecords(DataDirectory &files, int id, const std::vector<Record> &table,
                 std::size_t count) {
  count = std::min(count, table.size());
  return files.SaveWhole(id, QByteArray(reinterpret_cast<const char *>(table.data()),
                                        qsizetype(count * sizeof(Record))));
}
