/*
 * Maps data-file string ids to paths in one directory and does all reading and writing of those
 * files. Whole-file saves replace the file atomically. Record writes open the file in place, seek
 * to n * recordSize and flush. Before touching disk, each write checks the per-run set of
 * unreadable files, which loading fills through NoteUnreadable, then tells the journal if one is
 * set. Every failed write goes to the prompter with the file's full path.
 */
#include "store/DataDirectory.h"

#include "store/AtomicFile.h"
#include "store/DataFiles.h"
#include "store/Prompter.h"
#include "store/StringTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// These are the ids that CheckReadable and UnreadableFiles walk; an id missing from this list is
// never checked up front.
constexpr int dataFiles[] = {
    DataFile::Congregations, DataFile::Speakers,     DataFile::Extras,   DataFile::Talks,
    DataFile::Topics,        DataFile::Circuits,     DataFile::Hosts,    DataFile::Weeks,
    DataFile::Events,        DataFile::Availability, DataFile::WishList, DataFile::Substitutions,
};

// Anything by that name that is not a regular file we can open: a
// directory, a dangling link, a device, a file without read permission.
bool PresentButUnreadable(const QString &path) {
  const QFileInfo info(path);
  // A dangling link reports exists() as false but is still something by that name, so it counts as
  // present.
  if (!info.exists() && !info.isSymLink())
    return false;
  // Directories, devices and dangling links fail isFile() and count as unreadable without an open
  // attempt.
  if (!info.isFile())
    return true;
  QFile file(path);
  return !file.open(QIODevice::ReadOnly);
}

} // namespace

DataDirectory::DataDirectory(const QString &directory, Prompter &prompter)
    : directory(directory), prompter(prompter) {}

QString DataDirectory::PathOf(const QString &fileName) const {
  return QDir(directory).filePath(fileName);
}

QString DataDirectory::DataFilePath(int id) const { return PathOf(LoadText(id)); }

std::uint32_t DataDirectory::FileLength(int id) const {
  const QFileInfo info(DataFilePath(id));
  if (!info.isFile() || !info.isReadable())
    return 0;
  // Sizes beyond the 32-bit range clamp to UINT32_MAX instead of wrapping.
  return std::uint32_t(std::min<qint64>(info.size(), UINT32_MAX));
}

// An unreadable file counts as there, so that nothing is created over it.
bool DataDirectory::Exists(int id) const {
  return IsUnreadable(id) || QFileInfo(DataFilePath(id)).isFile();
}

QByteArray DataDirectory::ReadRecords(int id, std::size_t recordSize,
                                      std::size_t maxRecords) const {
  QFile file(DataFilePath(id));
  // Once a file is noted unreadable, it keeps reading as empty for the rest of the run even if it
  // becomes readable, so the shown table agrees with the refused writes.
  if (IsUnreadable(id) || !QFileInfo(file.fileName()).isFile())
    return {};
  if (!file.open(QIODevice::ReadOnly)) {
    NoteUnreadable(id);
    return {};
  }
  // Only whole records are read: a 600-byte file with 256-byte records gives 2, then the count is
  // capped at maxRecords, and the 88 trailing bytes are never read.
  const qint64 whole = file.size() / qint64(recordSize);
  const qint64 records = std::min<qint64>(whole, qint64(maxRecords));
  QByteArray bytes = file.read(records * qint64(recordSize));
  // A read error part way would show a shortened table.
  if (bytes.size() < records * qint64(recordSize)) {
    NoteUnreadable(id);
    return {};
  }
  return bytes;
}

// A file whose owner may not write it counts as read-only even for a user
// who could override that; a directory that cannot hold the replacement
// fails at open or commit.
bool DataDirectory::IsWritable(const QString &path) const {
  const QFileInfo info(path);
  if (!info.exists())
    return true;
  return info.isFile() && info.isWritable() && (info.permissions() & QFileDevice::WriteOwner);
}

// The replacement is written beside the file, so the directory must take
// new files; as with files, a directory its owner may not write counts as
// read-only.
bool DataDirectory::CanCreateFiles() const {
  const QFileInfo info(directory);
  return info.isDir() && info.isWritable() && (info.permissions() & QFileDevice::WriteOwner);
}

bool DataDirectory::SaveWhole(int id, const QByteArray &bytes) {
  if (RefusedAsUnreadable(id))
    return false;
  const QString name = LoadText(id);
  const QString path = PathOf(name);
  // The journal hears of the save before the writability checks and the atomic write, so it can
  // keep what is about to be replaced.
  if (journal)
    journal->BeforeSave(id);
  // A directory or file that would refuse the write skips it, and that ends in the same single
  // report as a failed atomic write.
  if (CanCreateFiles() && IsWritable(path)) {
    if (WriteFileAtomically(path, bytes))
      return true;
  }
  ReportWriteFailure(name);
  return false;
}

bool DataDirectory::ReadRecord(int id, std::size_t recordSize, std::uint32_t n, void *out) const {
  QFile file(DataFilePath(id));
  // This neither consults nor updates the unreadable set; a record at or past the end reads short
  // and gives false.
  if (!file.open(QIODevice::ReadOnly) || !file.seek(qint64(n) * qint64(recordSize)))
    return false;
  return file.read(static_cast<char *>(out), qint64(recordSize)) == qint64(recordSize);
}

bool DataDirectory::WriteRecord(int id, std::size_t recordSize, std::uint32_t n, const void *data) {
  if (RefusedAsUnreadable(id))
    return false;
  const QString name = LoadText(id);
  const QString path = PathOf(name);
  if (journal)
    journal->BeforeRecordWrite(id, recordSize, n);
  QFile file(path);
  // The chain stops at the first failing step; ReadWrite would create a missing file, so isFile is
  // checked first and no file is made here.
  const bool written =
      QFileInfo(path).isFile() && IsWritable(path) && file.open(QIODevice::ReadWrite) &&
      file.seek(qint64(n) * qint64(recordSize)) &&
      file.write(static_cast<const char *>(data), qint64(recordSize)) == qint64(recordSize) &&
      file.flush();
  if (!written)
    ReportWriteFailure(name);
  return written;
}

bool DataDirectory::CanWriteRecords(int id) {
  if (RefusedAsUnreadable(id))
    return false;
  const QString name = LoadText(id);
  const QString path = PathOf(name);
  QFile file(path);
  // The file is opened ReadWrite only to prove that it can be; nothing is written, and it closes
  // when file goes out of scope.
  const bool writable =
      QFileInfo(path).isFile() && IsWritable(path) && file.open(QIODevice::ReadWrite);
  if (!writable)
    ReportWriteFailure(name);
  return writable;
}

bool DataDirectory::CreateWithBlankRecord(int id, std::size_t recordSize) {
  // Going through SaveWhole makes creation atomic and journaled, and refused for an unreadable
  // file like any other save.
  return SaveWhole(id, QByteArray(qsizetype(recordSize), '\0'));
}

void DataDirectory::ReportWriteFailure(const QString &fileName) {
  prompter.ShowMessage(
      FormatText2(QDir::toNativeSeparators(PathOf(fileName)), TextId::FileWriteFailed));
}

void DataDirectory::CheckReadable() {
  for (const int id : dataFiles)
    if (!IsUnreadable(id) && PresentButUnreadable(DataFilePath(id)))
      NoteUnreadable(id);
}

void DataDirectory::NoteUnreadable(int id) const {
  // insert's second is false for an id already in the set, so each file is reported only once per
  // run.
  if (unreadable.insert(id).second)
    prompter.ShowMessage(UnreadableMessage(QDir::toNativeSeparators(DataFilePath(id))));
}

bool DataDirectory::RefusedAsUnreadable(int id) {
  if (!IsUnreadable(id))
    return false;
  // This message is shown on every refused write, unlike the once-only load message.
  prompter.ShowMessage(
      QStringLiteral("%1 başlangıçta okunamadığı için değiştirilmedi. Dosyanın okunabilmesini "
                     "sağlayın ve programı yeniden başlatın.")
          .arg(QDir::toNativeSeparators(DataFilePath(id))));
  return true;
}

QStringList DataDirectory::UnreadableFiles(const QString &directory) {
  QStringList out;
  for (const int id : dataFiles) {
    const QString path = QDir(directory).filePath(LoadText(id));
    if (PresentButUnreadable(path))
      out << path;
  }
  return out;
}

QString DataDirectory::UnreadableMessage(const QString &path) {
  return QStringLiteral("%1 var ama okunamıyor (izinler ya da bir okuma hatası). Bu tablo boş "
                        "gösteriliyor ve program yeniden başlatılana kadar bu dosyaya hiçbir "
                        "şey yazılmayacak; içindekiler korunuyor.")
      .arg(path);
}
