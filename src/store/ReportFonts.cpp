#include "store/ReportFonts.h"

#include "store/StringTable.h"

namespace {

struct SlotDefaults {
  const char *name;
  int sectionId; // 0: not stored
  std::int32_t height;
  std::int32_t weight;
  std::uint8_t italic;
  std::uint8_t pitchAndFamily;
  int faceId; // 1110 "Times New Roman", 1109 "Arial"
};

constexpr SlotDefaults slotDefaults[AllFontSlots] = {
    {"TextFont", 1098, -16, 400, 0, 18, 1110},      {"TitleFont", 1099, -27, 700, 0, 22, 1109},
    {"DateFont", 1123, -19, 700, 0, 12, 1110},      {"TalkFont", 1124, -16, 700, 1, 12, 1109},
    {"CommentFont", 1100, -13, 400, 1, 22, 1109},   {"SpeakerFont", 1101, -16, 700, 0, 18, 1110},
    {"SmallTextFont", 1172, -13, 400, 0, 34, 1109}, {"PlainFont", 0, -13, 400, 0, 18, 1110},
};

} // namespace

std::uint8_t DefaultCharSet(const QString &languageCode) {
  if (languageCode == u"rus")
    return 204;
  if (languageCode == u"G" || languageCode == u"greek")
    return 161;
  if (languageCode == u"polish" || languageCode == u"hrvatski" || languageCode == u"cze" ||
      languageCode == u"rom")
    return 238;
  if (languageCode == u"turkish")
    return 162;
  return 0;
}

StoredFont DefaultFont(FontSlot slot, const QString &languageCode) {
  const SlotDefaults &d = slotDefaults[int(slot)];
  StoredFont font;
  font.height = d.height;
  font.weight = d.weight;
  font.italic = d.italic;
  font.pitchAndFamily = d.pitchAndFamily;
  font.faceName = LoadText(d.faceId);
  font.charSet = DefaultCharSet(languageCode);
  return font;
}

int FontSectionId(FontSlot slot) { return slotDefaults[int(slot)].sectionId; }

const char *FontSlotName(FontSlot slot) { return slotDefaults[int(slot)].name; }
