/*
 * Converts fixed-width record text between windows-1254 bytes and QString through one pair of
 * lookup tables, built once. Read cuts the field at its NUL and Decode turns each byte into one
 * character. Encode maps each UTF-16 unit back, writing '?' and clearing ok for any unit without a
 * byte. Fits and Write share the same width check, and Write touches the field only after both the
 * encoding and the width check pass.
 */
#include "store/RecordText.h"

#include <QStringDecoder>

#include <array>
#include <cstring>

namespace {

// Built once from Qt's converter: a byte-to-character table and its
// inverse, so that per-row conversions cost no converter set-up and no
// look-up beyond one index. A character without a byte maps to 0.
struct CodePage {
  std::array<char16_t, 256> toUnicode{};
  std::array<unsigned char, 65536> fromUnicode{};

  // Each byte is decoded alone and the decoder is reset after it, so no byte affects the next.
  // Without a valid decoder, byte b maps to U+00b. A byte that does not decode to exactly one unit
  // gets U+FFFD.
  CodePage() {
    QStringDecoder decoder("windows-1254");
    for (int b = 0; b < 256; ++b) {
      const char byte = char(b);
      const QString c =
          decoder.isValid() ? decoder.decode(QByteArrayView(&byte, 1)) : QString(QChar(b));
      toUnicode[b] = c.size() == 1 ? char16_t(c[0].unicode()) : char16_t(0xFFFD);
      decoder.resetState();
    }
    // The loop runs downward so that where two bytes give one character, the lower byte is written
    // last and wins. Byte 0 is skipped, which keeps 0 meaning "no byte", so encoding a NUL
    // character yields '?'.
    for (int b = 255; b >= 1; --b)
      if (toUnicode[b] != 0xFFFD)
        fromUnicode[toUnicode[b]] = static_cast<unsigned char>(b);
  }
};

// Built on the first call and kept for the rest of the process.
const CodePage &Page() {
  static const CodePage page;
  return page;
}

} // namespace

namespace RecordText {

QString Read(const char *field, std::size_t width) {
  const QByteArrayView bytes = Bytes(field, width);
  return Decode(QByteArray::fromRawData(bytes.data(), bytes.size()));
}

const std::array<char16_t, 256> &CodePageCharacters() { return Page().toUnicode; }

QString Decode(const QByteArray &bytes) {
  const CodePage &page = Page();
  // Output length equals byte count, NULs included; Read trims before calling this.
  QString out(bytes.size(), Qt::Uninitialized);
  QChar *dst = out.data();
  for (qsizetype i = 0; i < bytes.size(); ++i)
    dst[i] = QChar(page.toUnicode[static_cast<unsigned char>(bytes[i])]);
  return out;
}

QByteArray Encode(const QString &text, bool *ok) {
  const CodePage &page = Page();
  QByteArray out;
  out.reserve(text.size());
  bool allKnown = true;
  for (QChar c : text) {
    // The table is indexed by UTF-16 unit, so a character outside the BMP becomes two '?'.
    const unsigned char byte = page.fromUnicode[c.unicode()];
    allKnown = allKnown && byte != 0;
    out.append(byte != 0 ? char(byte) : '?');
  }
  if (ok)
    *ok = allKnown;
  return out;
}

namespace {

bool FitsBytes(const QByteArray &bytes, std::size_t width, Room room) {
  // Terminator with width 10 allows 9 bytes, and FullWidth allows 10. A zero width always fails,
  // which also covers width - 1 wrapping around.
  const std::size_t limit = room == Room::FullWidth ? width : width - 1;
  return width > 0 && std::size_t(bytes.size()) <= limit;
}

} // namespace

bool Fits(const QString &text, std::size_t width, Room room) {
  bool ok = false;
  const QByteArray bytes = Encode(text, &ok);
  return ok && FitsBytes(bytes, width, room);
}

bool Write(char *field, std::size_t width, const QString &text, Room room) {
  bool ok = false;
  const QByteArray bytes = Encode(text, &ok);
  if (!ok || !FitsBytes(bytes, width, room))
    return false;
  // The whole field is cleared first, so a shorter text leaves no tail of the old one.
  std::memset(field, 0, width);
  std::memcpy(field, bytes.constData(), std::size_t(bytes.size()));
  return true;
}

} // namespace RecordText
