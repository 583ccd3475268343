#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

class Prompter;

// Told before every write to a data file, so that a change that writes
// several files can put back what it replaced when it fails halfway.
class WriteJournal {
public:
  virtual ~WriteJournal() = default;
  virtual void BeforeRecordWrite(int id, std::size_t recordSize, std::uint32_t n) = 0;
  virtual void BeforeSave(int id) = 0;
};

// The data files of one data directory: paths, lengths, whole-file loads
// and saves, and single-record reads and writes. Every write that fails is
// reported with message TextId::FileWriteFailed naming the full path, and the caller is told.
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

  // Message TextId::FileWriteFailed with the full path of the file.
  void ReportWriteFailure(const QString &fileName);

  // A data file that is there but cannot be read shows as an empty table;
  // writing it would replace what it holds, so every write to it is refused
  // for the rest of the run. Each such file is reported once.
  void CheckReadable();
  bool IsUnreadable(int id) const { return unreadable.count(id) != 0; }
  // The data files of a directory that are there but cannot be read.
  static QStringList UnreadableFiles(const QString &directory);
  static QString UnreadableMessage(const QString &path);

  Prompter &Prompts() { return prompter; }

  // Every write is told to the journal first; nullptr ends that.
  void SetJournal(WriteJournal *writeJournal) { journal = writeJournal; }

private:
  bool IsWritable(const QString &path) const;
  bool CanCreateFiles() const;
  void NoteUnreadable(int id) const;
  bool RefusedAsUnreadable(int id);

  QString directory;
  Prompter &prompter;
  WriteJournal *journal = nullptr;
  // Found while loading, which reads through const access.
  mutable std::set<int> unreadable;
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
