#pragma once

#include "store/WeekCalendar.h"

#include <QString>

#include <cstdint>
#include <vector>

class CQrDoc;

// What OK of the availability dialog changes: weeks to mark and to clear
// for one brother.
struct AvailabilityChanges {
  std::uint16_t speakerKey = 0;
  std::vector<WeekNumber> add;
  std::vector<WeekNumber> remove;

  bool IsEmpty() const { return add.empty() && remove.empty(); }
  // The store calls and the save of blackout.dat; false when the save
  // failed (the store has reported it).
  bool ApplyTo(CQrDoc &doc) const;
};

// The availability dialog without widgets: the next 52 weeks of one
// brother and which of them he is not available in.
class CAvailabilityLogic {
public:
  static constexpr int Rows = 52;

  // viewOnly: the marks are shown, nothing is returned.
  CAvailabilityLogic(const CQrDoc &doc, std::uint16_t speakerKey, bool viewOnly);

  QString Title() const;
  // A brother not yet saved (key 0) or view only: OK changes nothing.
  bool Editable() const { return !viewOnly && speakerKey != 0; }
  bool ViewOnly() const { return viewOnly; }
  bool HasBrother() const { return speakerKey != 0; }
  WeekNumber RowWeek(int row) const { return WeekNumber(todayWeek + row); }
  QString RowText(int row) const;
  const std::vector<bool> &MarkedOnEntry() const { return marked; }
  // The first marked row, -1 when none.
  int FirstMarkedRow() const;
  static QString CountText(int selected) { return QString::number(selected); }

  // The changes that OK makes for the rows selected now.
  AvailabilityChanges ChangesFor(const std::vector<bool> &selected) const;

private:
  const CQrDoc &doc;
  std::uint16_t speakerKey = 0;
  bool viewOnly = false;
  int todayWeek = 0;
  std::vector<bool> marked;
};
