#include "reports/DeviceFonts.h"

#include "store/StringTable.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int DesignDpi = 96;

QFont::StyleHint HintOf(std::uint8_t pitchAndFamily) {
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
    const FontSpec &spec = fonts.entries[std::size_t(slot)];
    made[std::size_t(slot)] = Make(spec, dpiY);
    colours[std::size_t(slot)] = ColourOf(spec.colour);
    heights[std::size_t(slot)] = QFontMetrics(made[std::size_t(slot)]).height();
  }
  FontSpec stampSpec;
  stampSpec.height = -9;
  stampSpec.weight = 400;
  stampSpec.pitchAndFamily = 18;
  stampSpec.faceName = LoadText(1110);
  stamp = Make(stampSpec, dpiY);
}

QFont CDeviceFonts::Make(const FontSpec &spec, int dpiY) {
  QFont font(spec.faceName);
  font.setStyleHint(HintOf(spec.pitchAndFamily));
  // Height 0 (a damaged entry) gets the plain size rather than nothing.
  const int designHeight = spec.height == 0 ? 13 : std::min(std::abs(spec.height), 500);
  font.setPixelSize(std::max(1, (designHeight * dpiY + DesignDpi / 2) / DesignDpi));
  font.setWeight(QFont::Weight(std::clamp(spec.weight == 0 ? 400 : spec.weight, 100, 900)));
  font.setItalic(spec.italic != 0);
  font.setUnderline(spec.underline != 0);
  return font;
}

QColor CDeviceFonts::ColourOf(std::uint32_t colourRef) {
  return QColor(int(colourRef & 0xFF), int((colourRef >> 8) & 0xFF), int((colourRef >> 16) & 0xFF));
}

FontSpec CDeviceFonts::SpecOf(const QFont &font, const QColor &colour, const FontSpec &base) {
  FontSpec spec = base;
  spec.faceName = font.family().left(FontSpec::MaxFaceName);
  int pixels = font.pixelSize();
  if (pixels <= 0)
    pixels = int(font.pointSizeF() * DesignDpi / 72.0 + 0.5);
  spec.height = -std::clamp(pixels, 1, 500);
  spec.weight = font.weight();
  spec.italic = font.italic() ? 1 : 0;
  spec.underline = font.underline() ? 1 : 0;
  spec.colour = std::uint32_t(colour.red()) | std::uint32_t(colour.green()) << 8 |
                std::uint32_t(colour.blue()) << 16;
  return spec;
}
