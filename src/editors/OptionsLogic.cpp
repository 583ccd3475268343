/*
 * Holds two copies of the document's settings: entry, as read, and values, as edited and clamped
 * into the ranges the dialog can show. The two are compared when the dialog closes.
 */
#include "editors/OptionsLogic.h"

#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <algorithm>

COptionsLogic::COptionsLogic(const CQrDoc &doc) : entry(doc.settings), values(doc.settings) {
  values.topMargin = std::min<std::uint8_t>(values.topMargin, MaxMargin);
  values.leftMargin = std::min<std::uint8_t>(values.leftMargin, MaxMargin);
  values.titleBandStyle = std::min<std::uint8_t>(values.titleBandStyle, ColouredBand);
  autoCapOffered = doc.languageCode == u"eng" || doc.languageCode == u"polish";
}

QString COptionsLogic::BandText() const {
  // The style names are consecutive text ids from BandStyleNone, so style 2 takes the text two
  // after it.
  return LoadText(TextId::TitleAndDateBand)
      .arg(LoadText(TextId::BandStyleNone + values.titleBandStyle));
}

void COptionsLogic::NextBandStyle() {
  values.titleBandStyle = std::uint8_t((values.titleBandStyle + 1) % BandStyles);
}

QColor COptionsLogic::ColourOf(std::int32_t stored) {
  const auto bits = std::uint32_t(stored);
  // Red is the low byte: stored 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
  return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

std::int32_t COptionsLogic::StoredColour(const QColor &colour) {
  const QColor rgb = colour.toRgb();
  return std::int32_t(std::uint32_t(rgb.red()) | std::uint32_t(rgb.green()) << 8 |
                      std::uint32_t(rgb.blue()) << 16);
}

bool COptionsLogic::ApplyTo(CQrDoc &doc, bool accepted) const {
  if (accepted)
    doc.settings = values;
  // The comparison is against entry, not values, so a cancelled dialog leaves the document as read
  // and clamping alone never marks it changed.
  if (!(doc.settings == entry))
    doc.changed = 1;
  doc.WriteSettings();
  return doc.changed != 0;
}
