#pragma once

#include <QString>

// String 2 holds the window title and, after a line break, the short
// application name.
QString WindowTitle();
QString ApplicationTitle();
