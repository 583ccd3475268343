#include "store/SettingsFile.h"

#include "store/IniFile.h"
#include "store/StringTable.h"

#include <algorithm>

namespace {

const QString congregationSection = QStringLiteral("Congregation");
const QString congregationKey = QStringLiteral("Number");
const QString meetingTimeSection = QStringLiteral("Meeting Time Change");
const QString serviceYearKey = QStringLiteral("Service Year");
const QString autoCapKey = QStringLiteral("AutoCap");

QString CongregationOptions() { return LoadText(1057); }
QString ProgrammeOptions() { return LoadText(1120); }
QString DialOptions() { return FormatText2(QStringLiteral("OK"), 1241); }
QString BandColourKey() { return LoadText(1132) + u'*'; }

std::uint8_t ToByte(int value) { return std::uint8_t(std::clamp(value, 0, 255)); }

struct OptionReader {
  const IniFile &ini;
  QString section;
  std::uint8_t Byte(int keyId, int defaultValue = 0) const {
    return ToByte(ini.ReadInt(section, LoadText(keyId), defaultValue));
  }
  bool Flag(int keyId) const { return Byte(keyId) != 0; }
};

} // namespace

void SettingsFile::Read(Settings &settings, int &ourCongregationKey) const {
  IniFile ini(path);
  ini.Load();
  settings = Settings{};
  ourCongregationKey = ini.ReadInt(congregationSection, congregationKey, 0);
  settings.serviceYear = ini.ReadInt(meetingTimeSection, serviceYearKey, 0) != 0;

  const OptionReader congregation{ini, CongregationOptions()};
  settings.altDateFormat = congregation.Flag(1034);
  settings.assignReaders = congregation.Flag(1042);
  settings.scheduleHosts = congregation.Flag(1192);
  settings.leftMargin = congregation.Byte(1273, 20);

  const OptionReader programme{ini, ProgrammeOptions()};
  settings.programmeTitle = ini.ReadText(programme.section, LoadText(1121), LoadText(1122));
  settings.showReaders = programme.Flag(1143);
  settings.omitTalkNumbers = programme.Flag(1171);
  settings.omitOutgoing = programme.Flag(1195);
  settings.titleBandStyle = programme.Byte(1132);
  settings.titleBandColour = ini.ReadInt(programme.section, BandColourKey(), 12632256);
  settings.printDate = programme.Flag(1176);
  settings.topMargin = programme.Byte(1183, 50);

  // The stored dial switch is read and dropped; the dial starts off.
  ini.ReadInt(DialOptions(), LoadText(1265), 1);
  settings.dialEnabled = false;
  settings.autoCap = ini.ReadInt(DialOptions(), autoCapKey, 1) != 0;
}

bool SettingsFile::Write(const Settings &settings) const {
  IniFile ini(path);
  if (!ini.Load())
    return false;
  const QString congregation = CongregationOptions();
  ini.WriteInt(congregation, LoadText(1042), settings.assignReaders);
  // The service-year switch is read from its own section, so it is written
  // there too; under "Cemaat" it would never be read back.
  ini.WriteInt(meetingTimeSection, serviceYearKey, settings.serviceYear);
  ini.WriteInt(congregation, LoadText(1192), settings.scheduleHosts);
  ini.WriteInt(congregation, LoadText(1034), settings.altDateFormat);
  ini.WriteInt(congregation, LoadText(1273), settings.leftMargin);

  const QString programme = ProgrammeOptions();
  ini.WriteText(programme, LoadText(1121), settings.programmeTitle);
  ini.WriteInt(programme, LoadText(1143), settings.showReaders);
  ini.WriteInt(programme, LoadText(1171), settings.omitTalkNumbers);
  ini.WriteInt(programme, LoadText(1195), settings.omitOutgoing);
  ini.WriteInt(programme, LoadText(1132), settings.titleBandStyle);
  ini.WriteInt(programme, BandColourKey(), settings.titleBandColour);
  ini.WriteInt(programme, LoadText(1183), settings.topMargin);
  ini.WriteInt(programme, LoadText(1176), settings.printDate);

  ini.WriteInt(DialOptions(), LoadText(1265), settings.dialEnabled);
  ini.WriteInt(DialOptions(), autoCapKey, settings.autoCap);
  return ini.Save();
}

bool SettingsFile::WriteOurCongregation(int key) const {
  IniFile ini(path);
  if (!ini.Load())
    return false;
  ini.WriteInt(congregationSection, congregationKey, key);
  return ini.Save();
}
