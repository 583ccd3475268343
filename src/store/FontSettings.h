#pragma once

#include "store/ReportFonts.h"

#include <QString>

class IniFile;

// The seven stored report fonts, one settings section each.
class FontSettings {
public:
  FontSettings(const QString &path, const QString &languageCode)
      : path(path), languageCode(languageCode) {}

  // Reads every stored slot; a slot without a height (or with height 0), or
  // every slot when reset is asked, takes its defaults and raises
  // defaultsApplied. The fixed plain font is set to its defaults.
  void Read(ReportFonts &fonts, bool reset) const;
  // Writes each value that differs from the file, or every value when
  // defaults were applied; the file is left untouched when nothing differs.
  // False when the file could not be written.
  bool Write(const ReportFonts &fonts) const;

private:
  // A slot's values as the file holds them: missing numbers give 0 (the
  // character set its language default), a missing face "System".
  StoredFont ReadStored(const IniFile &ini, FontSlot slot) const;

  QString path;
  QString languageCode;
};
