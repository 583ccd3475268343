#pragma once

#include "store/RecordText.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstring>

// A congregation package written byte by byte at the offsets of its
// layout, so that the reader is tested against the format and not against
// the program's own writer.
struct PackageBytes {
  static constexpr int Record = 384;
  QByteArray bytes = QByteArray(Record, '\0');

  explicit PackageBytes(const QString &name, const QString &circuit = QString()) {
    Text(0, 0, name);
    Text(0, 334, circuit);
  }
  int Records() const { return int(bytes.size() / Record); }
  // A brother record; its number.
  int AddBrother(const QString &first, const QString &last) {
    bytes.append(QByteArray(Record, '\0'));
    const int r = Records() - 1;
    Text(r, 0, first);
    Text(r, 50, last);
    return r;
  }
  void Raw(int record, int offset, const QByteArray &raw) {
    std::memcpy(bytes.data() + record * Record + offset, raw.constData(), std::size_t(raw.size()));
  }
  void Text(int record, int offset, const QString &text) {
    Raw(record, offset, RecordText::Encode(text));
  }
  void Byte(int record, int offset, std::uint8_t value) {
    bytes[record * Record + offset] = char(value);
  }
  void Talk(int record, int talk) {
    const int offset = 248 + (talk - 1) / 8;
    Byte(record, offset, std::uint8_t(bytes[record * Record + offset] | (1 << ((talk - 1) % 8))));
  }
  void Week(int record, int slot, std::uint16_t week) {
    Byte(record, 364 + 2 * slot, std::uint8_t(week & 0xFF));
    Byte(record, 365 + 2 * slot, std::uint8_t(week >> 8));
  }
};
