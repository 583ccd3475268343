/*
 * Builds the program's font chooser: the stored font is shown in Qt's font dialog, then in its
 * colour dialog, and the setting is rewritten only when a font was taken.
 */
#include "app/FontChooser.h"

#include "reports/DeviceFonts.h"

#include <QColorDialog>
#include <QFontDialog>

FontChooser DialogFontChooser() {
  return [](StoredFont &setting, const QString &title, QWidget *parent) {
    QFont font = CDeviceFonts::Make(setting, 96);
    // The dialog speaks in points.
    font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, parent, title);
    if (!ok)
      return false;
    // Cancelling the colour keeps the colour the font had.
    const QColor current = CDeviceFonts::ColourOf(setting.colour);
    QColor colour = QColorDialog::getColor(current, parent, title);
    if (!colour.isValid())
      colour = current;
    setting = CDeviceFonts::StoredFontOf(chosen, colour, setting);
    return true;
  };
}
