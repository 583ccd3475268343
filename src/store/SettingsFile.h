#pragma once

#include "store/Settings.h"

#include <QString>

// The options and our congregation's key in the settings file. Section and
// key names are string-table texts, so a translated build writes its own.
class SettingsFile {
public:
  explicit SettingsFile(const QString &path) : path(path) {}

  // Every option, with its default where the file has none. The stored dial
  // switch is read but never used: dialEnabled always starts off.
  void Read(Settings &settings, int &ourCongregationKey) const;
  // Every option except our congregation's key; false when the file could
  // not be written.
  bool Write(const Settings &settings) const;
  bool WriteOurCongregation(int key) const;

private:
  QString path;
};
