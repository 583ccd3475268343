/*
 * Loads a picture from a file or a byte array, checking size limits before decoding, and draws it
 * stretched into a rectangle. LoadFile checks the file, then hands its bytes to LoadBytes and
 * prefixes any reason with the path. The held image changes only when a new one decodes.
 */
#include "reports/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace {

bool Fail(QString *error, const QString &why) {
  if (error)
    *error = why;
  return false;
}

} // namespace

bool CPicture::LoadFile(const QString &path, QString *error) {
  const QFileInfo info(path);
  if (!info.exists())
    return Fail(error, QStringLiteral("%1: dosya bulunamadı").arg(path));
  if (!info.isFile())
    return Fail(error, QStringLiteral("%1: bir dosya değil").arg(path));
  if (info.size() > MaxFileBytes)
    return Fail(error, QStringLiteral("%1: dosya çok büyük").arg(path));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return Fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
  // Read at most one byte past the limit, in case the file grew meanwhile.
  const QByteArray bytes = file.read(MaxFileBytes + 1);
  if (bytes.size() > MaxFileBytes)
    return Fail(error, QStringLiteral("%1: dosya çok büyük").arg(path));
  QString why;
  if (!LoadBytes(bytes, &why))
    return Fail(error, QStringLiteral("%1: %2").arg(path, why));
  return true;
}

bool CPicture::LoadBytes(const QByteArray &bytes, QString *error) {
  // A copy, because QBuffer needs a non-const array.
  QByteArray data = bytes;
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // The reader takes the size from the picture's header, so an oversized picture is refused
  // without being decoded. The pixel product is taken in 64 bits so it cannot overflow.
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty())
    return Fail(error, QStringLiteral("resim okunamadı"));
  if (qint64(size.width()) * size.height() > MaxPixels)
    return Fail(error,
                QStringLiteral("resim çok büyük (%1x%2)").arg(size.width()).arg(size.height()));
  QImage decoded;
  if (!reader.read(&decoded) || decoded.isNull())
    return Fail(error, QStringLiteral("resim okunamadı: %1").arg(reader.errorString()));
  // The held image is replaced only here, after a successful decode.
  image = std::move(decoded);
  return true;
}

bool CPicture::Draw(QPainter &painter, const QRect &rect) const {
  if (image.isNull() || !rect.isValid())
    return false;
  painter.drawImage(rect, image);
  return true;
}
