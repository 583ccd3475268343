#pragma once

#include <QString>

#include <cstdint>

// The options kept in quoril.INI, with the defaults of a new installation.
struct Settings {
  bool serviceYear = false;     // odd/even periods switch in September
  bool altDateFormat = false;   // day before month
  bool assignReaders = false;   // the console has a reader page
  bool scheduleHosts = false;   // the console has a hospitality page
  std::uint8_t leftMargin = 20; // hundredths of an inch
  QString programmeTitle;       // TextId::DefaultProgrammeTitle unless set
  bool showReaders = false;
  bool omitTalkNumbers = false;
  bool omitOutgoing = false;
  std::uint8_t titleBandStyle = 0;
  std::int32_t titleBandColour = 12632256;
  bool printDate = false;
  std::uint8_t topMargin = 50; // hundredths of an inch
  bool dialEnabled = false;
  bool autoCap = true;

  bool operator==(const Settings &) const = default;
};
