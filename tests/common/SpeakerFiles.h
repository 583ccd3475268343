#pragma once

#include "store/RecordText.h"
#include "store/SpeakerRecords.h"

#include <QByteArray>
#include <QString>

#include <cstring>
#include <initializer_list>

// A brother's record as a test writes it into speakers.dat.
inline SpeakerRecord Brother(std::uint16_t key, const QString &first, const QString &last,
                             std::uint16_t congregationKey = 0, std::uint8_t status = 0) {
  SpeakerRecord rec{};
  RecordText::Write(rec.firstName, first);
  RecordText::Write(rec.lastName, last);
  rec.key = key;
  rec.congregationKey = congregationKey;
  rec.status = status;
  return rec;
}

// speakers.dat holding the blank record 0 and each brother at the record
// number of his key; the numbers between stay free.
inline QByteArray SpeakerFile(std::initializer_list<SpeakerRecord> brothers) {
  QByteArray bytes(256, '\0');
  for (const SpeakerRecord &rec : brothers) {
    const qsizetype offset = qsizetype(rec.key) * 256;
    if (bytes.size() < offset + 256)
      bytes.resize(offset + 256, '\0');
    std::memcpy(bytes.data() + offset, &rec, sizeof rec);
  }
  return bytes;
}
