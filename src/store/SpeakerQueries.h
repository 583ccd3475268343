#pragma once

#include "store/Week.h"
#include "store/WeekCalendar.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class CQrDoc;

// Questions about a brother that need more than the speaker index: his
// contact data in xtend.dat and his visits in the week window.
class CSpeakerQueries {
public:
  explicit CSpeakerQueries(const CQrDoc &doc) : doc(doc) {}

  // phone1 (at least 6 characters), then phone2 and phone3 of his extra
  // record (more than 5) in the next free texts, and his e-mail (more than
  // 6) always in the fourth; all trimmed. The number of texts filled.
  int SpeakerPhones(int i, std::array<QString, 4> &out) const;
  int SpeakerPhonesOfKey(int key, std::array<QString, 4> &out) const;
  // The note of his extra record, "" when he has none.
  QString SpeakerNote(int i) const;
  // The circuit of his congregation, 0 when it has none or is unknown.
  std::uint16_t CircuitOfSpeaker(int i) const;

  // LastWeekOfSpeaker for every key at once (indexed by key).
  std::vector<WeekNumber> LastWeeksOfSpeakers(CWeek last) const;

private:
  int TopSlot(CWeek last) const;

  const CQrDoc &doc;
};
