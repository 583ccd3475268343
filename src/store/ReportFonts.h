#pragma once

#include <QString>

#include <array>
#include <cstdint>

// One report font as the settings keep it: a logical font description and
// its text colour (0x00BBGGRR).
struct StoredFont {
  std::int32_t height = 0; // negative: character height in pixels
  std::int32_t weight = 0;
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t pitchAndFamily = 0;
  QString faceName; // at most MaxFaceName characters
  std::uint8_t charSet = 0;
  std::uint32_t colour = 0;

  static constexpr int MaxFaceName = 31;
  friend bool operator==(const StoredFont &, const StoredFont &) = default;
};

// The report fonts, in the order their sections are read and written. The
// last slot is fixed and never stored.
enum class FontSlot {
  Text,
  Title,
  Date,
  Talk,
  Comment,
  Speaker,
  SmallText,
  Plain,
};

constexpr int StoredFontSlots = 7;
constexpr int AllFontSlots = 8;

struct ReportFonts {
  std::array<StoredFont, AllFontSlots> entries;
  // Raised when any slot took its defaults (missing, height 0 or a reset);
  // every value of every slot is then written at exit.
  bool defaultsApplied = false;

  StoredFont &operator[](FontSlot slot) { return entries[std::size_t(slot)]; }
  const StoredFont &operator[](FontSlot slot) const { return entries[std::size_t(slot)]; }
};

// Character set of a new font for a language code.
std::uint8_t DefaultCharSet(const QString &languageCode);
// The slot's default font with the language's character set and black.
StoredFont DefaultFont(FontSlot slot, const QString &languageCode);
// String id of the settings section of a stored slot.
int FontSectionId(FontSlot slot);
// The slot's name for listings ("TitleFont", ...).
const char *FontSlotName(FontSlot slot);
