#pragma once

#include "store/ReportFonts.h"

#include <QColor>
#include <QFont>

#include <array>

// The report fonts made for one device. A stored height counts pixels of
// a 96-dpi screen, so every device gets the same physical size:
// the pixel size is scaled by the device's vertical resolution.
class CDeviceFonts {
public:
  CDeviceFonts(const ReportFonts &fonts, int dpiY);

  const QFont &Font(FontSlot slot) const { return made[std::size_t(slot)]; }
  QColor Colour(FontSlot slot) const { return colours[std::size_t(slot)]; }
  // Ascent plus descent of the slot's font on the device.
  int CharHeight(FontSlot slot) const { return heights[std::size_t(slot)]; }
  // How far the text advances in the slot's font on the device.
  int TextWidth(FontSlot slot, const QString &text) const;
  // The small font of the printed-date stamp.
  const QFont &StampFont() const { return stamp; }

  static QFont Make(const StoredFont &setting, int dpiY);
  // What a font chooser gave back, as a stored font: the face, size,
  // weight and style of the chosen font and the colour; the rest (width,
  // character set, pitch) stays as base has it.
  static StoredFont StoredFontOf(const QFont &font, const QColor &colour, const StoredFont &base);
  static QColor ColourOf(std::uint32_t colourRef);

private:
  std::array<QFont, AllFontSlots> made;
  std::array<QColor, AllFontSlots> colours;
  std::array<int, AllFontSlots> heights{};
  QFont stamp;
};
