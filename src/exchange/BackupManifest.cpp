/*
 * Writes and reads a backup's file list. Encode writes the heading line, then one line per entry:
 * lowercase hex digest, decimal size and name. Decode checks each line strictly and stops at the
 * first bad one. Find looks up an entry by exact name.
 */
#include "exchange/BackupManifest.h"

#include <QList>

namespace {

const QByteArray heading = "Quoril yedek listesi 1";

bool IsDigits(const QByteArray &text) {
  // At most 15 digits keeps the value far below the qint64 limit, so toLongLong cannot overflow.
  if (text.isEmpty() || text.size() > 15)
    return false;
  for (const char c : text)
    if (c < '0' || c > '9')
      return false;
  return true;
}

bool IsHex(const QByteArray &text) {
  // Only lowercase hex is accepted, matching what toHex writes; the length is checked by the
  // caller.
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
      return false;
  return true;
}

} // namespace

const BackupManifest::Entry *BackupManifest::Find(const QString &name) const {
  // Names are compared case-sensitively here, though Decode refuses names that differ only in
  // case.
  for (const Entry &entry : entries)
    if (entry.name == name)
      return &entry;
  return nullptr;
}

QByteArray BackupManifest::Encode() const {
  QByteArray out = heading + '\n';
  for (const Entry &entry : entries)
    out += entry.sha256.toHex() + ' ' + QByteArray::number(entry.size) + ' ' + entry.name.toUtf8() +
           '\n';
  return out;
}

bool BackupManifest::Decode(const QByteArray &bytes, BackupManifest *manifest, QString *error) {
  *manifest = {};
  // A list cut off before its final newline, or longer than MaxBytes (1 MiB), is refused whole.
  if (bytes.size() > MaxBytes || !bytes.endsWith('\n')) {
    *error = QStringLiteral("liste yarım ya da çok büyük");
    return false;
  }
  // Only the last newline is removed, so a list with just the heading has no entries, while an
  // empty line elsewhere fails the format test.
  const QList<QByteArray> lines = bytes.chopped(1).split('\n');
  if (lines.front() != heading) {
    *error = QStringLiteral("ilk satır bir yedek listesinin başlığı değil");
    return false;
  }
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QByteArray &line = lines[i];
    const auto bad = [&](const char *why) {
      *error = QStringLiteral("satır %1: %2").arg(i + 1).arg(QString::fromUtf8(why));
      return false;
    };
    const qsizetype first = line.indexOf(' ');
    const qsizetype second = first < 0 ? -1 : line.indexOf(' ', first + 1);
    // The digest field must be exactly 64 hex digits, which decode to 32 bytes.
    if (first != 64 || second < 0)
      return bad("biçim bozuk");
    const QByteArray hex = line.left(first);
    const QByteArray size = line.mid(first + 1, second - first - 1);
    // The name is the rest of the line, so it may itself hold spaces.
    const QByteArray rawName = line.mid(second + 1);
    if (!IsHex(hex) || !IsDigits(size))
      return bad("özet ya da boyut bozuk");
    const QString name = QString::fromUtf8(rawName);
    // Converting back to UTF-8 must give the same bytes, which refuses invalid UTF-8 in the name.
    if (name.isEmpty() || name.toUtf8() != rawName || name == u"." || name == u".." ||
        name.contains(u'/') || name.contains(u'\\') || name.contains(QChar(0)))
      return bad("dosya adı geçersiz");
    // Each new name is checked against all earlier ones, ignoring case.
    for (const Entry &entry : manifest->entries)
      if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
        return bad("dosya adı iki kez geçiyor");
    manifest->entries.push_back({name, size.toLongLong(), QByteArray::fromHex(hex)});
  }
  return true;
}
