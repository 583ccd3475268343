/*
 * Removes C-locale white space from fixed-width char fields and from QStrings. The field versions
 * take the first NUL, or the full width when there is none, as the end of the text and keep the
 * field NUL-padded after trimming.
 */
#include "store/Trim.h"

#include <cstring>

namespace {

bool IsCSpace(char16_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A field that fills its whole width has no terminator, and its length is then the width.
std::size_t BoundedLength(const char *field, std::size_t width) {
  const void *nul = std::memchr(field, 0, width);
  return nul ? std::size_t(static_cast<const char *>(nul) - field) : width;
}

} // namespace

void TrimLeft(char *field, std::size_t width) {
  const std::size_t length = BoundedLength(field, width);
  std::size_t skip = 0;
  while (skip < length && IsCSpace(static_cast<unsigned char>(field[skip])))
    ++skip;
  if (skip == 0)
    return;
  // Shifts the remaining text down, then zeroes the freed tail so the field stays NUL-padded; e.g.
  // "  ab" (length 4) becomes "ab" with bytes 2 and 3 set to NUL.
  std::memmove(field, field + skip, length - skip);
  std::memset(field + length - skip, 0, skip);
}

void TrimRight(char *field, std::size_t width) {
  std::size_t length = BoundedLength(field, width);
  while (length > 0 && IsCSpace(static_cast<unsigned char>(field[length - 1])))
    field[--length] = 0;
}

QString TrimLeft(const QString &text) {
  qsizetype skip = 0;
  while (skip < text.size() && IsCSpace(text[skip].unicode()))
    ++skip;
  return text.mid(skip);
}

QString TrimRight(const QString &text) {
  qsizetype length = text.size();
  while (length > 0 && IsCSpace(text[length - 1].unicode()))
    --length;
  return text.left(length);
}

QString TrimBoth(const QString &text) { return TrimLeft(TrimRight(text)); }
