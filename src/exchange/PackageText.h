#pragma once

#include <QString>

#include <cstddef>

// Texts of package fields, both ways.
namespace PackageText {

// The field's text up to its NUL or its width: control bytes become
// spaces, bytes without a character '?', white space trimmed and the text
// cut to maxChars.
QString Read(const char *field, std::size_t width, int maxChars);

// Copies a record's text (up to its NUL, never past its width) into a
// package field, leaving room for the NUL there.
void Copy(char *to, std::size_t toWidth, const char *from, std::size_t fromWidth);

template <std::size_t N, std::size_t M> void Copy(char (&to)[N], const char (&from)[M]) {
  Copy(to, N, from, M);
}

} // namespace PackageText
