#pragma once

#include <QString>

#include <cstddef>

// White space is what the C locale calls white space: space, \t, \n, \v,
// \f and \r. The buffer versions work inside a fixed-width field and never
// read past it.
void TrimLeft(char *field, std::size_t width);
void TrimRight(char *field, std::size_t width);

QString TrimLeft(const QString &text);
QString TrimRight(const QString &text);
QString TrimBoth(const QString &text);
