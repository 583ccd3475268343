#pragma once

#include <QIcon>

// The toolbar's pictures, drawn here so that they stay sharp at every
// scale: a plain glyph per command, a null icon for a command without one.
QIcon ToolIcon(int command);
// The program's own icon: a lectern with a speech bubble.
QIcon ProgramIcon();
