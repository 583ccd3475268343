#pragma once

#include <QString>

#include <memory>

// One INI file read whole into memory and written back whole: sections and
// keys keep their order and what the program does not know is kept. A line
// that is not valid UTF-8 is read in the single-byte code page, and a file
// that held one is written back in that code page; other files are UTF-8.
// Every Write* only changes the copy in memory until Save().
class IniFile {
public:
  explicit IniFile(const QString &path);
  ~IniFile();
  IniFile(const IniFile &) = delete;
  IniFile &operator=(const IniFile &) = delete;

  // Larger files are not ours; they are neither read nor overwritten.
  static constexpr qint64 MaxFileSize = 1 << 20;

  // Reads the file. A missing file reads as empty and can be created by
  // Save(); a file that exists but cannot be read gives false, and Save()
  // then refuses to replace it.
  bool Load();
  bool Save();

  bool Contains(const QString &section, const QString &key) const;
  // The leading decimal number of the value (sign allowed, clamped to the
  // int range); the default when the key is missing or holds no number.
  int ReadInt(const QString &section, const QString &key, int defaultValue) const;
  QString ReadText(const QString &section, const QString &key, const QString &defaultValue) const;

  void WriteInt(const QString &section, const QString &key, long long value);
  void WriteText(const QString &section, const QString &key, const QString &value);

  const QString &Path() const { return path; }

private:
  struct Data;
  QString path;
  std::unique_ptr<Data> data;
  bool replaceable = true;
};
