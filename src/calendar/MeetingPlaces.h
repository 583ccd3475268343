#pragma once

#include "store/CongregationRecords.h"
#include "store/Week.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class CQrDoc;

// Where and when a congregation meets in a week, and whom to call there,
// as the outgoing notice and the reminder letter say it. A key that names
// no congregation gives no address and no time, and Sunday as the day.
class CMeetingPlaces {
public:
  explicit CMeetingPlaces(const CQrDoc &doc) : doc(doc) {}

  // The hall's address lines, or the congregation's name when it has none.
  QString Location(std::uint16_t key);
  // The destination's meeting day in the week (its day for the week's
  // period; Sunday when not set).
  QDate MeetingDate(std::uint16_t key, CWeek of) const;
  // Our meeting day in the week, as the reminder letter dates it.
  QDate OurMeetingDate(CWeek of) const;
  // The meeting time text for the week's period; "" when unknown.
  QString MeetingTimeText(std::uint16_t key, CWeek of) const;
  // The talk coordinator with his telephones and the hall's telephones.
  QStringList ContactLines(std::uint16_t key);

  static QDate DateOfWeek(CWeek of);

private:
  // The congregation's record, read once; nullopt for an unknown key.
  std::optional<CongregationRecord> Record(std::uint16_t key);

  const CQrDoc &doc;
  QHash<std::uint16_t, std::optional<CongregationRecord>> records;
};
