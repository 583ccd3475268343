#include "store/IniFile.h"

#include "store/AtomicFile.h"
#include <QFile>
#include <QFileInfo>

// Texts are UTF-8 on both sides: SimpleIni passes the bytes through.
#define SI_NO_CONVERSION
// The header holds the definitions too; this file instantiates them.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <limits>
#include <string>

struct IniFile::Data {
  CSimpleIniA ini{/*isUtf8=*/true, /*multiKey=*/false, /*multiLine=*/false};
};

IniFile::IniFile(const QString &path) : path(path), data(std::make_unique<Data>()) {
  data->ini.SetSpaces(false);
}

IniFile::~IniFile() = default;

bool IniFile::Load() {
  data->ini.Reset();
  const QFileInfo info(path);
  replaceable = !info.exists();
  if (!info.exists())
    return true;
  QFile file(path);
  if (!info.isFile() || info.size() > MaxFileSize || !file.open(QIODevice::ReadOnly))
    return false;
  const QByteArray bytes = file.read(MaxFileSize + 1);
  if (bytes.size() > MaxFileSize || data->ini.LoadData(bytes.constData(), bytes.size()) < 0) {
    data->ini.Reset();
    return false;
  }
  replaceable = true;
  return true;
}

bool IniFile::Save() {
  std::string text;
  if (!replaceable || data->ini.Save(text) < 0)
    return false;
  return WriteFileAtomically(path, QByteArray(text.data(), qsizetype(text.size())));
}

bool IniFile::Contains(const QString &section, const QString &key) const {
  return data->ini.KeyExists(section.toUtf8().constData(), key.toUtf8().constData());
}

QString IniFile::ReadText(const QString &section, const QString &key,
                          const QString &defaultValue) const {
  const char *value =
      data->ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
  return value ? QString::fromUtf8(value) : defaultValue;
}

namespace {

// Like atoi, but a text without digits gives the default and an overflow
// stops at the int range.
int ParseLeadingInt(const char *text, int defaultValue) {
  while (*text == ' ' || *text == '\t')
    ++text;
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+')
    ++text;
  if (*text < '0' || *text > '9')
    return defaultValue;
  long long value = 0;
  for (; *text >= '0' && *text <= '9'; ++text)
    value = std::min<long long>(value * 10 + (*text - '0'), 1LL << 32);
  value = negative ? -value : value;
  return int(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max()));
}

} // namespace

int IniFile::ReadInt(const QString &section, const QString &key, int defaultValue) const {
  const char *value =
      data->ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
  return value ? ParseLeadingInt(value, defaultValue) : defaultValue;
}

void IniFile::WriteInt(const QString &section, const QString &key, long long value) {
  WriteText(section, key, QString::number(value));
}

void IniFile::WriteText(const QString &section, const QString &key, const QString &value) {
  // A line break would end the value and start a line of its own.
  QString line = value;
  line.replace(u'\r', u' ').replace(u'\n', u' ');
  data->ini.SetValue(section.toUtf8().constData(), key.toUtf8().constData(),
                     line.toUtf8().constData());
}
