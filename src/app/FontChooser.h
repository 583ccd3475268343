#pragma once

#include "store/ReportFonts.h"

#include <functional>

class QString;
class QWidget;

// Asks for a report font and its colour; true when the user took a font.
// The program asks with Qt's font dialog and then its colour dialog (the
// font dialog has no colour); tests answer with a function of their own.
using FontChooser = std::function<bool(StoredFont &setting, const QString &title, QWidget *parent)>;

FontChooser DialogFontChooser();
