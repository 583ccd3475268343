#pragma once

#include <QImage>
#include <QString>

class QPainter;
class QRect;

// A picture read from a file and drawn stretched into a rectangle (the
// aspect ratio is not kept). Files come from records and may be damaged or
// hostile: only a regular file of at most MaxFileBytes is read, and its
// picture size is checked before it is decoded. A failed load leaves the
// picture held before as it was and says why.
class CPicture {
public:
  static constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;
  static constexpr qint64 MaxPixels = 64 * 1024 * 1024;

  // True when the file's picture is held afterwards; otherwise *error says
  // why and the previous picture stays.
  bool LoadFile(const QString &path, QString *error = nullptr);
  bool LoadBytes(const QByteArray &bytes, QString *error = nullptr);
  // False when nothing is held.
  bool Draw(QPainter &painter, const QRect &rect) const;
  void ClearPicture() { image = QImage(); }
  bool IsEmpty() const { return image.isNull(); }
  QSize Size() const { return image.size(); }
  const QImage &Image() const { return image; }

private:
  QImage image;
};
