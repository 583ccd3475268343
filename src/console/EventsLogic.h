#pragma once

#include "store/EventTable.h"
#include "store/Week.h"

#include <QString>

#include <optional>

class CQrDoc;

// The special events page without widgets: one row per event in week
// order, the event selected last, and adding, changing and removing
// events in the document.
class CEventsLogic {
public:
  explicit CEventsLogic(CQrDoc &doc);

  int Rows() const;
  QString RowText(int row) const;
  // Selects the event of a row; false for no such row.
  bool Select(int row);
  // The event selected last (it may have been deleted since).
  std::optional<SpecialEventRecord> Selected() const { return selected; }
  // The row of the selected event; -1 when it is gone.
  int SelectedRow() const;

  // Stores an event from the editor. A changed event given with its old
  // week moves: the old week loses its event. Another event already in
  // the target week is replaced only when the user agrees. True when
  // stored.
  bool Put(const SpecialEventRecord &event, std::optional<CWeek> oldWeek);
  // Removes the selected event; its week keeps its assignments. A week
  // before the window only loses the event.
  bool DeleteSelected();

private:
  CQrDoc &doc;
  std::optional<SpecialEventRecord> selected;
};
