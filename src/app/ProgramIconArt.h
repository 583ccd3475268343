#pragma once

#include <QByteArray>

class QPainter;

// The program's icon: a lectern with a speech bubble on a dark blue tile,
// drawn on a 32 by 32 grid. The same shapes give the window icon, the
// rendered PNG sizes and the SVG of the installed icon theme.
void PaintProgramIcon(QPainter &painter);
QByteArray ProgramIconSvg();
