// Writes the program's icon into an icon theme folder: the SVG and the PNG
// sizes desktops ask for. Run by the build; needs no display.
#include "app/ProgramIconArt.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

bool WriteFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  // mkpath first creates any missing theme subfolders. A short write or a failed flush counts as
  // failure.
  return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
         file.write(bytes) == bytes.size() && file.flush();
}

bool WritePng(const QString &path, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The icon art is drawn for a 32-unit square, and scaling by size/32 fits it to the image, for
  // example 2.0 for the 64-pixel PNG.
  painter.scale(size / 32.0, size / 32.0);
  PaintProgramIcon(painter);
  // The painter must end before the image is saved.
  painter.end();
  return QDir().mkpath(QFileInfo(path).path()) && image.save(path, "PNG");
}

} // namespace

int main(int argc, char *argv[]) {
  if (argc != 2) {
    std::fputs("usage: quoril-icons THEME-FOLDER\n", stderr);
    return 2;
  }
  const QDir theme(QString::fromLocal8Bit(argv[1]));
  bool written =
      WriteFile(theme.filePath(QStringLiteral("scalable/apps/quoril.svg")), ProgramIconSvg());
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
    written = WritePng(theme.filePath(QStringLiteral("%1x%1/apps/quoril.png").arg(size)), size) &&
              written;
  if (!written) {
    std::fprintf(stderr, "quoril-icons: cannot write into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
