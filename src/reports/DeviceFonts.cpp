/*
 * Turns the stored report font settings into Qt fonts, colours and cached heights for one device,
 * and turns a chosen Qt font back into a stored setting. The constructor runs every slot through
 * Make and ColourOf and adds a fixed stamp font. StoredFontOf reverses Make at the stored
 * resolution.
 */
#include "reports/DeviceFonts.h"

#include "store/StringTable.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int StoredDpi = 96;

QFont::StyleHint HintOf(std::uint8_t pitchAndFamily) {
  // Only the high four bits of the byte pick the style hint; the low bits are ignored, and any
  // other value leaves the choice to Qt.
  switch (pitchAndFamily & 0xF0) {
  case 0x10:
    return QFont::Serif;
  case 0x20:
    return QFont::SansSerif;
  case 0x30:
    return QFont::TypeWriter;
  default:
    return QFont::AnyStyle;
  }
}

} // namespace

CDeviceFonts::CDeviceFonts(const ReportFonts &fonts, int dpiY) {
  for (int slot = 0; slot < AllFontSlots; ++slot) {
    const StoredFont &setting = fonts.entries[std::size_t(slot)];
    made[std::size_t(slot)] = Make(setting, dpiY);
    colours[std::size_t(slot)] = ColourOf(setting.colour);
    heights[std::size_t(slot)] = QFontMetrics(made[std::size_t(slot)]).height();
  }
  StoredFont stampSetting;
  stampSetting.height = -9;
  stampSetting.weight = 400;
  stampSetting.pitchAndFamily = 18;
  stampSetting.faceName = LoadText(TextId::FaceTimesNewRoman);
  stamp = Make(stampSetting, dpiY);
}

int CDeviceFonts::TextWidth(FontSlot slot, const QString &text) const {
  return QFontMetrics(Font(slot)).horizontalAdvance(text);
}

QFont CDeviceFonts::Make(const StoredFont &setting, int dpiY) {
  QFont font(setting.faceName);
  font.setStyleHint(HintOf(setting.pitchAndFamily));
  // Height 0 (a damaged entry) gets the plain size rather than nothing.
  const int storedHeight = setting.height == 0 ? 13 : std::min(std::abs(setting.height), 500);
  // Scales to the device, rounding to nearest and never going below one pixel: a stored 13 at 600
  // dpi gives (7800 + 48) / 96 = 81.
  font.setPixelSize(std::max(1, (storedHeight * dpiY + StoredDpi / 2) / StoredDpi));
  font.setWeight(QFont::Weight(std::clamp(setting.weight == 0 ? 400 : setting.weight, 100, 900)));
  font.setItalic(setting.italic != 0);
  font.setUnderline(setting.underline != 0);
  return font;
}

QColor CDeviceFonts::ColourOf(std::uint32_t colourRef) {
  // The low byte is red, the next is green and the third is blue; the top byte is dropped.
  return QColor(int(colourRef & 0xFF), int((colourRef >> 8) & 0xFF), int((colourRef >> 16) & 0xFF));
}

StoredFont CDeviceFonts::StoredFontOf(const QFont &font, const QColor &colour,
                                      const StoredFont &base) {
  StoredFont setting = base;
  setting.faceName = font.family().left(StoredFont::MaxFaceName);
  int pixels = font.pixelSize();
  // A font given in points has no pixel size. For example, 12 points becomes 12 * 96 / 72 + 0.5 =
  // 16.5, which is cut to 16, and it is stored negated as -16.
  if (pixels <= 0)
    pixels = int(font.pointSizeF() * StoredDpi / 72.0 + 0.5);
  setting.height = -std::clamp(pixels, 1, 500);
  setting.weight = font.weight();
  setting.italic = font.italic() ? 1 : 0;
  setting.underline = font.underline() ? 1 : 0;
  setting.colour = std::uint32_t(colour.red()) | std::uint32_t(colour.green()) << 8 |
                   std::uint32_t(colour.blue()) << 16;
  return setting;
}
