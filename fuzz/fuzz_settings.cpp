// quoril.INI as the program reads it: the options and the report fonts.
#include "FuzzDirectory.h"
#include "store/FontSettings.h"
#include "store/ReportFonts.h"
#include "store/Settings.h"
#include "store/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static QTemporaryDir dir(FuzzDirectory::ScratchTemplate(QStringLiteral("quoril-settings")));
  const QString path = QDir(dir.path()).filePath(QStringLiteral("quoril.INI"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
      return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
  }
  Settings settings;
  int ourCongregationKey = 0;
  SettingsFile(path).Read(settings, ourCongregationKey);
  ReportFonts fonts;
  FontSettings(path, QStringLiteral("turkish")).Read(fonts, false);
  // Writing back must keep what it does not know and not fail on what it
  // read.
  SettingsFile(path).Write(settings);
  FontSettings(path, QStringLiteral("turkish")).Write(fonts);
  return 0;
}
