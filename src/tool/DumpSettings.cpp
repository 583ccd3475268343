/*
 * Dumps the stored options under their member names, followed by the report fonts read from the
 * settings file. Flag and enum options are cast to int, so the JSON shows their numbers rather
 * than true/false. Fonts are read anew from doc.settingsPath for the document's language code and
 * keyed by each slot's name.
 */
#include "tool/DumpSettings.h"

#include "store/FontSettings.h"
#include "store/QrDoc.h"

namespace {

QJsonObject DumpFont(const StoredFont &font) {
  QJsonObject out;
  out[QStringLiteral("height")] = font.height;
  out[QStringLiteral("weight")] = font.weight;
  out[QStringLiteral("italic")] = font.italic;
  out[QStringLiteral("underline")] = font.underline;
  out[QStringLiteral("pitchAndFamily")] = font.pitchAndFamily;
  out[QStringLiteral("faceName")] = font.faceName;
  out[QStringLiteral("charSet")] = font.charSet;
  // The colour is passed as qint64 rather than in its stored type.
  out[QStringLiteral("colour")] = qint64(font.colour);
  return out;
}

QJsonObject DumpFonts(const CQrDoc &doc) {
  ReportFonts fonts;
  // The fonts come from the settings file and the language code, not from any copy held in the
  // document.
  FontSettings(doc.settingsPath, doc.languageCode).Read(fonts, false);
  QJsonObject out;
  // Slot indices 0 to StoredFontSlots-1 are converted to FontSlot, and each slot's Latin-1 name
  // becomes its key.
  for (int i = 0; i < StoredFontSlots; ++i)
    out[QString::fromLatin1(FontSlotName(FontSlot(i)))] = DumpFont(fonts[FontSlot(i)]);
  return out;
}

} // namespace

QJsonObject DumpSettings(const CQrDoc &doc) {
  const Settings &s = doc.settings;
  QJsonObject out;
  // This key is read from the document itself, not from Settings, but it is listed with the
  // settings.
  out[QStringLiteral("ourCongregationKey")] = doc.ourCongregationKey;
  out[QStringLiteral("serviceYear")] = int(s.serviceYear);
  out[QStringLiteral("altDateFormat")] = int(s.altDateFormat);
  out[QStringLiteral("assignReaders")] = int(s.assignReaders);
  out[QStringLiteral("scheduleHosts")] = int(s.scheduleHosts);
  out[QStringLiteral("leftMargin")] = s.leftMargin;
  out[QStringLiteral("programmeTitle")] = s.programmeTitle;
  out[QStringLiteral("showReaders")] = int(s.showReaders);
  out[QStringLiteral("omitTalkNumbers")] = int(s.omitTalkNumbers);
  out[QStringLiteral("omitOutgoing")] = int(s.omitOutgoing);
  out[QStringLiteral("titleBandStyle")] = s.titleBandStyle;
  out[QStringLiteral("titleBandColour")] = s.titleBandColour;
  out[QStringLiteral("printDate")] = int(s.printDate);
  out[QStringLiteral("topMargin")] = s.topMargin;
  out[QStringLiteral("dialEnabled")] = int(s.dialEnabled);
  out[QStringLiteral("autoCap")] = int(s.autoCap);
  out[QStringLiteral("fonts")] = DumpFonts(doc);
  return out;
}
