/*
 * Reads and writes the stored report font slots in an INI file, one section per slot, with keys
 * from the string table except those for character set and colour. Reading clamps byte-sized
 * values and gives empty slots their language defaults. Writing re-reads each slot from the loaded
 * file, lets FontWriter put only differing values (or all of them after defaults), and saves only
 * when something was written.
 */
#include "store/FontSettings.h"

#include "store/IniFile.h"
#include "store/StringTable.h"

#include <algorithm>

namespace {

const QString charSetKey = QStringLiteral("CharSet");
const QString colourKey = QStringLiteral("RGB");

// Clamping before narrowing turns 300 into 255 instead of letting it wrap to 44.
std::uint8_t ToByte(int value) { return std::uint8_t(std::clamp(value, 0, 255)); }
// Colours are kept to 24 bits; a negative value becomes 0.
std::uint32_t ToColour(int value) { return std::uint32_t(std::clamp(value, 0, 0xFFFFFF)); }

// Writes one value when it differs from the stored one, or always when told.
class FontWriter {
public:
  FontWriter(IniFile &ini, const QString &section, bool always)
      : ini(ini), section(section), always(always) {}

  // always forces every value out, so a slot reset to its defaults is written in full.
  void Int(const QString &key, long long current, long long stored) {
    if (always || current != stored)
      Put(key, QString::number(current));
  }
  void Text(const QString &key, const QString &current, const QString &stored) {
    if (always || current != stored)
      Put(key, current);
  }
  bool wrote = false;

private:
  void Put(const QString &key, const QString &value) {
    ini.WriteText(section, key, value);
    wrote = true;
  }
  IniFile &ini;
  QString section;
  bool always;
};

} // namespace

StoredFont FontSettings::ReadStored(const IniFile &ini, FontSlot slot) const {
  const QString section = LoadText(FontSectionId(slot));
  StoredFont font;
  font.height = ini.ReadInt(section, LoadText(TextId::FontKeyHeight), 0);
  font.weight = ini.ReadInt(section, LoadText(TextId::FontKeyWeight), 0);
  font.italic = ToByte(ini.ReadInt(section, LoadText(TextId::FontKeyItalic), 0));
  font.underline = ToByte(ini.ReadInt(section, LoadText(TextId::FontKeyUnderline), 0));
  font.pitchAndFamily = ToByte(ini.ReadInt(section, LoadText(TextId::FontKeyPitchAndFamily), 0));
  font.faceName = ini.ReadText(section, LoadText(TextId::FontKeyFaceName), QStringLiteral("System"))
                      .left(StoredFont::MaxFaceName);
  // The default character set depends on the language, so a file without the key reads as that
  // language's set.
  font.charSet = ToByte(ini.ReadInt(section, charSetKey, DefaultCharSet(languageCode)));
  font.colour = ToColour(ini.ReadInt(section, colourKey, 0));
  return font;
}

void FontSettings::Read(ReportFonts &fonts, bool reset) const {
  IniFile ini(path);
  ini.Load();
  for (int i = 0; i < StoredFontSlots; ++i) {
    const FontSlot slot = FontSlot(i);
    const StoredFont stored = ReadStored(ini, slot);
    // defaultsApplied makes the next Write put every value, not just the differing ones.
    if (reset || stored.height == 0) {
      fonts[slot] = DefaultFont(slot, languageCode);
      fonts.defaultsApplied = true;
    } else {
      fonts[slot] = stored;
    }
  }
  fonts[FontSlot::Plain] = DefaultFont(FontSlot::Plain, languageCode);
}

bool FontSettings::Write(const ReportFonts &fonts) const {
  IniFile ini(path);
  // A file that exists but cannot be read is never overwritten; the write reports false.
  if (!ini.Load())
    return false;
  bool wrote = false;
  for (int i = 0; i < StoredFontSlots; ++i) {
    const FontSlot slot = FontSlot(i);
    const StoredFont &font = fonts[slot];
    // The comparison is with the values just loaded from the file, read the same way Read reads
    // them.
    const StoredFont stored = ReadStored(ini, slot);
    FontWriter write(ini, LoadText(FontSectionId(slot)), fonts.defaultsApplied);
    write.Int(LoadText(TextId::FontKeyHeight), font.height, stored.height);
    // For a slot of height 0 only the height is written; its other keys are left as the file holds
    // them.
    if (font.height != 0) {
      write.Int(LoadText(TextId::FontKeyWeight), font.weight, stored.weight);
      write.Int(LoadText(TextId::FontKeyItalic), font.italic, stored.italic);
      write.Int(LoadText(TextId::FontKeyUnderline), font.underline, stored.underline);
      write.Int(LoadText(TextId::FontKeyPitchAndFamily), font.pitchAndFamily,
                stored.pitchAndFamily);
      // Truncating to MaxFaceName here, as ReadStored does, compares like with like, so a long
      // face name is not rewritten on every save.
      write.Text(LoadText(TextId::FontKeyFaceName), font.faceName.left(StoredFont::MaxFaceName),
                 stored.faceName);
      write.Int(charSetKey, font.charSet, stored.charSet);
      write.Int(colourKey, font.colour, stored.colour);
    }
    // wrote must be combined across slots so that one changed slot is enough to save.
    wrote = wrote || write.wrote;
  }
  // When nothing differs, true is returned without saving, leaving the file untouched.
  return !wrote || ini.Save();
}
