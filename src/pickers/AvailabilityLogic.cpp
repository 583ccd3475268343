/*
 * Keeps one brother's unavailable weeks as marks over 52 rows that start at the current week. It
 * turns the selection made in the dialog into weeks to add and weeks to remove. ApplyTo then
 * writes those changes to the store and saves.
 */
#include "pickers/AvailabilityLogic.h"

#include "store/QrDoc.h"

#include <limits>

bool AvailabilityChanges::ApplyTo(CQrDoc &doc) const {
  // Nothing to do counts as success and does no save.
  if (speakerKey == 0 || IsEmpty())
    return true;
  for (WeekNumber week : add)
    doc.AddUnavailable(speakerKey, CWeek::OfNumber(week));
  for (WeekNumber week : remove)
    doc.RemoveUnavailable(speakerKey, CWeek::OfNumber(week));
  // All add and remove calls reach the store before the single save.
  return doc.SaveAvailability();
}

CAvailabilityLogic::CAvailabilityLogic(const CQrDoc &doc, std::uint16_t speakerKey, bool viewOnly)
    : doc(doc), speakerKey(speakerKey), viewOnly(viewOnly), todayWeek(doc.todayWeek),
      marked(Rows, false) {
  if (speakerKey == 0)
    return;
  // Every entry of the brother: a week far down his list is still a week
  // he is not available in.
  for (CWeek week : doc.UnavailableWeeks(speakerKey, std::numeric_limits<int>::max())) {
    // Row 0 is the current week: with todayWeek 2000, week 2010 is row 10. Weeks before today, or
    // 52 or more weeks ahead, get no row.
    const int row = week.Number() - todayWeek;
    if (row >= 0 && row < Rows)
      marked[std::size_t(row)] = true;
  }
}

QString CAvailabilityLogic::Title() const {
  return speakerKey != 0 ? doc.Speakers().SpeakerNameByKey(speakerKey, 0) : QString();
}

QString CAvailabilityLogic::RowText(int row) const {
  return doc.WeekDateText(RowWeek(row), DateFormat::ShortMonthDayYear);
}

int CAvailabilityLogic::FirstMarkedRow() const {
  for (int row = 0; row < Rows; ++row)
    if (marked[std::size_t(row)])
      return row;
  return -1;
}

AvailabilityChanges CAvailabilityLogic::ChangesFor(const std::vector<bool> &selected) const {
  AvailabilityChanges changes;
  changes.speakerKey = speakerKey;
  if (!Editable())
    return changes;
  // Only rows whose state differs from entry produce a change. If selected is shorter than Rows,
  // the rows it does not cover stay unchanged.
  for (int row = 0; row < Rows && std::size_t(row) < selected.size(); ++row) {
    const bool now = selected[std::size_t(row)];
    if (now && !marked[std::size_t(row)])
      changes.add.push_back(RowWeek(row));
    else if (!now && marked[std::size_t(row)])
      changes.remove.push_back(RowWeek(row));
  }
  return changes;
}
