/*
 * Supplies each report font slot's built-in defaults from one table indexed by FontSlot, and a
 * character set for a language code. DefaultFont copies the slot's row, loads the face name
 * through the string table and adds the language's character set. FontSectionId and FontSlotName
 * read the same row.
 */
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
  int faceId;
};

// Rows must follow FontSlot's order because every lookup indexes the table by int(slot).
constexpr SlotDefaults slotDefaults[AllFontSlots] = {
    {"TextFont", TextId::Font, -16, 400, 0, 18, TextId::FaceTimesNewRoman},
    {"TitleFont", TextId::FontForTitle, -27, 700, 0, 22, TextId::FaceArial},
    {"DateFont", TextId::FontForDate, -19, 700, 0, 12, TextId::FaceTimesNewRoman},
    {"TalkFont", TextId::FontForTalk, -16, 700, 1, 12, TextId::FaceArial},
    {"CommentFont", TextId::FontForComments, -13, 400, 1, 22, TextId::FaceArial},
    {"SpeakerFont", TextId::FontForSpeaker, -16, 700, 0, 18, TextId::FaceTimesNewRoman},
    {"SmallTextFont", TextId::SmallFont, -13, 400, 0, 34, TextId::FaceArial},
    {"PlainFont", 0, -13, 400, 0, 18, TextId::FaceTimesNewRoman},
};

} // namespace

// Codes are matched exactly and case-sensitively, so "Turkish", an empty code or any unlisted code
// gives 0.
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
  // Underline and colour keep StoredFont's zero defaults.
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
