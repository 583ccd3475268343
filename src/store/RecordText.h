#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstddef>
#include <cstring>

// Texts inside records are single-byte code-page text (windows-1254, the
// code page of the Turkish build), NUL-terminated and NUL-padded inside a
// fixed-width field. These helpers are the only place where record bytes
// become QString and back; a read never looks past the field's width.
namespace RecordText {

// The text up to the first NUL, or the whole field when it has none.
QString Read(const char *field, std::size_t width);

template <std::size_t N> QString Read(const char (&field)[N]) { return Read(field, N); }

// The field's bytes up to the first NUL, or the whole field when it has
// none: what Read decodes.
inline QByteArrayView Bytes(const char *field, std::size_t width) {
  const void *nul = std::memchr(field, 0, width);
  return QByteArrayView(field, nul ? static_cast<const char *>(nul) - field : qsizetype(width));
}

template <std::size_t N> QByteArrayView Bytes(const char (&field)[N]) { return Bytes(field, N); }

// The character each byte of the code page stands for (U+FFFD for a byte
// that stands for none), as Read and Decode turn them.
const std::array<char16_t, 256> &CodePageCharacters();

// Most fields keep room for their terminating NUL; a few may be filled
// to the last byte, and are then read to their width.
enum class Room { Terminator, FullWidth };

// True when every character has a byte in the code page and the text fits
// a field of this width with the room asked for.
bool Fits(const QString &text, std::size_t width, Room room = Room::Terminator);

// Clears the field and stores the text. Returns false, leaving the field
// unchanged, when the text does not fit.
bool Write(char *field, std::size_t width, const QString &text, Room room = Room::Terminator);

template <std::size_t N>
bool Write(char (&field)[N], const QString &text, Room room = Room::Terminator) {
  return Write(field, N, text, room);
}

// Copies a field's text up to its NUL, never past the field, and pads the
// rest with NULs.
template <std::size_t N> void Copy(char (&to)[N], const char (&from)[N]) {
  const void *nul = std::memchr(from, 0, N);
  const std::size_t length = nul ? std::size_t(static_cast<const char *>(nul) - from) : N;
  std::memcpy(to, from, length);
  std::memset(to + length, 0, N - length);
}

// The code-page bytes of a text; ok is false when a character has no byte.
QByteArray Encode(const QString &text, bool *ok = nullptr);
QString Decode(const QByteArray &bytes);

} // namespace RecordText
