/*
 * Copies a file through FileActions and proves the copy by reading it back and comparing its size
 * and SHA-256 with the bytes read first.
 */
#include "exchange/VerifiedCopy.h"

#include "exchange/FileActions.h"

#include <QCryptographicHash>
#include <QDir>

namespace {

QByteArray Sha256(const QByteArray &bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QString Native(const QString &path) { return QDir::toNativeSeparators(path); }

} // namespace

bool CopyVerified(FileActions &actions, const QString &from, const QString &to, qint64 maxBytes,
                  QString *error, QByteArray *sha256) {
  QByteArray original;
  if (!actions.ReadFile(from, maxBytes, &original)) {
    *error = QStringLiteral("%1 okunamadı.").arg(Native(from));
    return false;
  }
  if (!actions.WriteFile(to, original)) {
    *error = QStringLiteral("%1 yazılamadı (yer dolu ya da yazma izni yok).").arg(Native(to));
    return false;
  }
  QByteArray copy;
  const QByteArray digest = Sha256(original);
  // The checks short-circuit in order: a failed read-back stops first, then a size mismatch, so
  // only a copy of the right length is hashed.
  if (!actions.ReadFile(to, maxBytes, &copy) || copy.size() != original.size() ||
      Sha256(copy) != digest) {
    // A copy that fails the check is removed before the error is reported.
    actions.RemoveFile(to);
    *error = QStringLiteral("%1 kopyası aslıyla aynı değil.").arg(Native(to));
    return false;
  }
  if (sha256)
    *sha256 = digest;
  return true;
}
