/*
 * Reads and writes Settings and our congregation's key through IniFile, loading the whole file on
 * every call. Read starts from Settings{} and fills each field; section names and most keys come
 * from the string table, and a few are fixed English names. Write and WriteOurCongregation each
 * load first and change only their own keys before saving, returning false when the load or the
 * save fails. Write never touches the congregation number, which only WriteOurCongregation sets.
 */
#include "store/SettingsFile.h"

#include "store/IniFile.h"
#include "store/StringTable.h"

#include <algorithm>

namespace {

// These names are fixed and do not change with a translated string table.
const QString congregationSection = QStringLiteral("Congregation");
const QString congregationKey = QStringLiteral("Number");
const QString meetingTimeSection = QStringLiteral("Meeting Time Change");
const QString serviceYearKey = QStringLiteral("Service Year");
const QString autoCapKey = QStringLiteral("AutoCap");

QString CongregationOptions() { return LoadText(TextId::Congregation); }
QString ProgrammeOptions() { return LoadText(TextId::ProgrammeFormat); }
QString DialOptions() { return FormatText2(QStringLiteral("OK"), TextId::DialNumber); }
// The band colour key is the Lines key with '*' appended, so it stays distinct from the band-style
// key in the same section.
QString BandColourKey() { return LoadText(TextId::Lines) + u'*'; }

// For example, -5 gives 0, 300 gives 255 and 50 stays 50.
std::uint8_t ToByte(int value) { return std::uint8_t(std::clamp(value, 0, 255)); }

struct OptionReader {
  const IniFile &ini;
  QString section;
  std::uint8_t Byte(int keyId, int defaultValue = 0) const {
    return ToByte(ini.ReadInt(section, LoadText(keyId), defaultValue));
  }
  // Any stored value that clamps to non-zero is true: 256 clamps to 255 and is true, while -1
  // clamps to 0 and is false.
  bool Flag(int keyId) const { return Byte(keyId) != 0; }
};

} // namespace

void SettingsFile::Read(Settings &settings, int &ourCongregationKey) const {
  IniFile ini(path);
  ini.Load();
  // Resetting first means no value from a previous read survives.
  settings = Settings{};
  // A missing number gives key 0.
  ourCongregationKey = ini.ReadInt(congregationSection, congregationKey, 0);
  settings.serviceYear = ini.ReadInt(meetingTimeSection, serviceYearKey, 0) != 0;

  const OptionReader congregation{ini, CongregationOptions()};
  settings.altDateFormat = congregation.Flag(TextId::AlternativeDateFormat);
  settings.assignReaders = congregation.Flag(TextId::IncludeReaders);
  settings.scheduleHosts = congregation.Flag(TextId::Host);
  // The explicit defaults 20 and 50 match Settings's initial margins; flags default to 0.
  settings.leftMargin = congregation.Byte(TextId::LeftMargin, 20);

  const OptionReader programme{ini, ProgrammeOptions()};
  settings.programmeTitle = ini.ReadText(programme.section, LoadText(TextId::Title),
                                         LoadText(TextId::DefaultProgrammeTitle));
  settings.showReaders = programme.Flag(TextId::ShowReaders);
  settings.omitTalkNumbers = programme.Flag(TextId::OmitTalkNumbers);
  settings.omitOutgoing = programme.Flag(TextId::OmitOutgoingSpeakers);
  settings.titleBandStyle = programme.Byte(TextId::Lines);
  // The colour is read as a full int and is not clamped to a byte.
  settings.titleBandColour = ini.ReadInt(programme.section, BandColourKey(), 12632256);
  settings.printDate = programme.Flag(TextId::DateInformation);
  settings.topMargin = programme.Byte(TextId::TopMargin, 50);

  // The stored dial switch is read and dropped; the dial starts off.
  ini.ReadInt(DialOptions(), LoadText(TextId::Enabled), 1);
  settings.dialEnabled = false;
  // The default of 1 keeps auto-capitalisation on when the key is missing.
  settings.autoCap = ini.ReadInt(DialOptions(), autoCapKey, 1) != 0;
}

bool SettingsFile::Write(const Settings &settings) const {
  IniFile ini(path);
  // Nothing is saved when the load fails.
  if (!ini.Load())
    return false;
  const QString congregation = CongregationOptions();
  ini.WriteInt(congregation, LoadText(TextId::IncludeReaders), settings.assignReaders);
  // The service-year switch is read from its own section, so it is written
  // there too; under "Cemaat" it would never be read back.
  ini.WriteInt(meetingTimeSection, serviceYearKey, settings.serviceYear);
  ini.WriteInt(congregation, LoadText(TextId::Host), settings.scheduleHosts);
  ini.WriteInt(congregation, LoadText(TextId::AlternativeDateFormat), settings.altDateFormat);
  ini.WriteInt(congregation, LoadText(TextId::LeftMargin), settings.leftMargin);

  const QString programme = ProgrammeOptions();
  ini.WriteText(programme, LoadText(TextId::Title), settings.programmeTitle);
  ini.WriteInt(programme, LoadText(TextId::ShowReaders), settings.showReaders);
  ini.WriteInt(programme, LoadText(TextId::OmitTalkNumbers), settings.omitTalkNumbers);
  ini.WriteInt(programme, LoadText(TextId::OmitOutgoingSpeakers), settings.omitOutgoing);
  ini.WriteInt(programme, LoadText(TextId::Lines), settings.titleBandStyle);
  ini.WriteInt(programme, BandColourKey(), settings.titleBandColour);
  ini.WriteInt(programme, LoadText(TextId::TopMargin), settings.topMargin);
  ini.WriteInt(programme, LoadText(TextId::DateInformation), settings.printDate);

  // dialEnabled is written even though Read drops it.
  ini.WriteInt(DialOptions(), LoadText(TextId::Enabled), settings.dialEnabled);
  ini.WriteInt(DialOptions(), autoCapKey, settings.autoCap);
  // The individual WriteInt and WriteText calls report nothing; only the save result is returned.
  return ini.Save();
}

bool SettingsFile::WriteOurCongregation(int key) const {
  IniFile ini(path);
  if (!ini.Load())
    return false;
  // Only this one key changes; every option is left as loaded.
  ini.WriteInt(congregationSection, congregationKey, key);
  return ini.Save();
}
