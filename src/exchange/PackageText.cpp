/*
 * Converts fixed-width package fields to and from QStrings: Read decodes through RecordText with
 * control bytes blanked, and Copy writes text into a zeroed field.
 */
#include "exchange/PackageText.h"

#include "store/RecordText.h"
#include "store/Trim.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace PackageText {

QString Read(const char *field, std::size_t width, int maxChars) {
  const void *nul = std::memchr(field, 0, width);
  // Without a NUL the whole width is text.
  const std::size_t length = nul ? std::size_t(static_cast<const char *>(nul) - field) : width;
  QByteArray bytes(field, qsizetype(length));
  for (char &byte : bytes) {
    const auto b = static_cast<unsigned char>(byte);
    if (b < 0x20 || b == 0x7F)
      byte = ' ';
  }
  QString text = RecordText::Decode(bytes);
  text.replace(QChar(0xFFFD), u'?');
  // Trimmed before the cut and trimmed on the right again, since a cut can end on a space: "Ali
  // Veli" cut to 4 gives "Ali".
  return TrimRight(TrimBoth(text).left(maxChars));
}

void Copy(char *to, std::size_t toWidth, const char *from, std::size_t fromWidth) {
  // Zeroing first leaves zero bytes after the text, as the reader's checks expect.
  std::memset(to, 0, toWidth);
  if (toWidth == 0)
    return;
  const void *nul = std::memchr(from, 0, fromWidth);
  const std::size_t length = nul ? std::size_t(static_cast<const char *>(nul) - from) : fromWidth;
  // At most toWidth - 1 bytes are copied, so the last byte stays NUL: a 10-byte text into a 6-byte
  // field keeps 5 bytes.
  std::memcpy(to, from, std::min(length, toWidth - 1));
}

} // namespace PackageText
