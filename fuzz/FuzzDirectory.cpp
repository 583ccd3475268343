#include "FuzzDirectory.h"

#include "store/DataFiles.h"
#include "store/StringTable.h"

#include <QDir>
#include <QFile>

const QList<int> &FuzzDirectory::FileIds() {
  static const QList<int> ids = {
      DataFile::Congregations, DataFile::Speakers,     DataFile::Extras,   DataFile::Talks,
      DataFile::Topics,        DataFile::Circuits,     DataFile::Hosts,    DataFile::Weeks,
      DataFile::Events,        DataFile::Availability, DataFile::WishList,
  };
  return ids;
}

// Memory-backed when the system has it: every input writes and removes
// files, and a disk (with its syncs) would cost more than the load itself.
QString FuzzDirectory::ScratchTemplate(const QString &name) {
  const QString base =
      QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
  return QDir(base).filePath(name + QStringLiteral("-XXXXXX"));
}

FuzzDirectory::FuzzDirectory()
    : dir(ScratchTemplate(QStringLiteral("quoril-fuzz"))), path(dir.path()) {}

DocumentSetup FuzzDirectory::Setup(Prompter &prompter) const {
  DocumentSetup setup;
  setup.today = QDate(2024, 6, 12);
  setup.dataDirectory = path;
  setup.settingsPath = QDir(path).filePath(QStringLiteral("quoril.INI"));
  setup.prompter = &prompter;
  return setup;
}

void FuzzDirectory::Clear() const {
  QDir d(path);
  for (const QString &name : d.entryList(QDir::Files | QDir::Hidden))
    d.remove(name);
}

void FuzzDirectory::WriteFile(const QString &name, const QByteArray &bytes) const {
  QFile file(QDir(path).filePath(name));
  if (file.open(QIODevice::WriteOnly))
    file.write(bytes);
}

void FuzzDirectory::Fill(const std::uint8_t *data, std::size_t size) {
  const std::size_t count = std::size_t(FileIds().size());
  const std::size_t header = 2 * count;
  QList<QString> nowWritten;
  std::size_t at = header;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t length =
        i * 2 + 1 < size ? std::size_t(data[2 * i] | (data[2 * i + 1] << 8)) : 0xFFFF;
    if (length == 0xFFFF)
      continue;
    const std::size_t available = at < size ? size - at : 0;
    const std::size_t take = std::min(length, available);
    const QString &name = LoadText(FileIds()[qsizetype(i)]);
    WriteFile(name, QByteArray(reinterpret_cast<const char *>(data) + std::min(at, size),
                               qsizetype(take)));
    nowWritten.append(name);
    at += take;
  }
  // Files are overwritten in place rather than removed first; whatever else
  // stands there (left by the last input or written by the load) goes, so
  // that every input starts from its own files only.
  QDir d(path);
  for (const QString &name : d.entryList(QDir::Files | QDir::Hidden))
    if (!nowWritten.contains(name))
      d.remove(name);
}

QByteArray FuzzDirectory::Pack(const QString &directory) {
  QByteArray lengths;
  QByteArray bytes;
  for (int id : FileIds()) {
    QFile file(QDir(directory).filePath(LoadText(id)));
    if (!file.open(QIODevice::ReadOnly)) {
      lengths.append(char(0xFF)).append(char(0xFF));
      continue;
    }
    const QByteArray content = file.read(0xFFFE);
    lengths.append(char(content.size() & 0xFF)).append(char(content.size() >> 8));
    bytes.append(content);
  }
  return lengths + bytes;
}
