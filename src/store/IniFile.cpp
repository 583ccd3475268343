#include "store/IniFile.h"

#include "store/AtomicFile.h"
#include "store/RecordText.h"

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
  // The file held a line in the single-byte code page, and is written
  // back in it.
  bool singleByte = false;
};

namespace {

// An installation with the single-byte code page writes its section and
// key names in that code page, and a backup may carry such a file here or
// mix both spellings in one file. Each line is read on its own: valid UTF-8
// as UTF-8, anything else as the code page. In memory everything is UTF-8,
// so both spellings of a key are one key and the later value wins.
QByteArray DecodeLines(const QByteArray &bytes, bool &singleByte) {
  QByteArray out;
  out.reserve(bytes.size());
  singleByte = false;
  for (qsizetype start = 0; start < bytes.size();) {
    const qsizetype newline = bytes.indexOf('\n', start);
    const qsizetype end = newline < 0 ? bytes.size() : newline + 1;
    const QByteArrayView line(bytes.constData() + start, end - start);
    if (line.isValidUtf8()) {
      out.append(line);
    } else {
      out.append(RecordText::Decode(line.toByteArray()).toUtf8());
      singleByte = true;
    }
    start = end;
  }
  return out;
}

} // namespace

IniFile::IniFile(const QString &path) : path(path), data(std::make_unique<Data>()) {
  data->ini.SetSpaces(false);
}

IniFile::~IniFile() = default;

bool IniFile::Load() {
  data->ini.Reset();
  data->singleByte = false;
  const QFileInfo info(path);
  replaceable = !info.exists();
  if (!info.exists())
    return true;
  QFile file(path);
  if (!info.isFile() || info.size() > MaxFileSize || !file.open(QIODevice::ReadOnly))
    return false;
  const QByteArray raw = file.read(MaxFileSize + 1);
  if (raw.size() > MaxFileSize)
    return false;
  const QByteArray bytes = DecodeLines(raw, data->singleByte);
  if (data->ini.LoadData(bytes.constData(), bytes.size()) < 0) {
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
  const QByteArray utf8(text.data(), qsizetype(text.size()));
  return WriteFileAtomically(path,
                             data->singleByte ? RecordText::Encode(QString::fromUtf8(utf8)) : utf8);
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
