/*
 * Gives the events page its rows and edits the document's event table. Row numbers index the table
 * directly. The selection is kept as a copy of the record rather than as a row, so SelectedRow
 * finds it again by its week after the table has changed.
 */
#include "console/EventsLogic.h"

#include "store/QrDoc.h"
#include "store/RecordText.h"

CEventsLogic::CEventsLogic(CQrDoc &doc) : doc(doc) {}

int CEventsLogic::Rows() const { return int(doc.Events().Events().size()); }

QString CEventsLogic::RowText(int row) const {
  if (row < 0 || row >= Rows())
    return {};
  const SpecialEventRecord &event = doc.Events().Events()[std::size_t(row)];
  return doc.WeekDateText(event.Week(), DateFormat::ShortMonthDayYear) + u'\t' +
         RecordText::Read(event.name);
}

bool CEventsLogic::Select(int row) {
  if (row < 0 || row >= Rows())
    return false;
  selected = doc.Events().Events()[std::size_t(row)];
  return true;
}

int CEventsLogic::SelectedRow() const {
  // FindEventOfWeek gives a 1-based position with 0 for none, hence the -1. An event deleted since
  // selection therefore yields -1.
  return selected ? doc.FindEventOfWeek(selected->Week()) - 1 : -1;
}

bool CEventsLogic::Put(const SpecialEventRecord &event, std::optional<CWeek> oldWeek) {
  if (!doc.Weeks().InWindow(event.Week()))
    return false;
  const bool moving = oldWeek && *oldWeek != event.Week();
  // A new event, or one moved to another week, asks before replacing that week's event. An event
  // changed within its own week is stored without asking.
  if ((!oldWeek || moving) && doc.FindEventOfWeek(event.Week())) {
    const QString other = RecordText::Read(
        doc.Events().Events()[std::size_t(doc.FindEventOfWeek(event.Week()) - 1)].name);
    if (!doc.Prompts().AskYesNo(
            QStringLiteral(
                "%1 haftasında zaten bir etkinlik var (%2). Yerine bu etkinlik konsun mu?")
                .arg(doc.WeekDateText(event.Week(), DateFormat::MonthDayYear), other)))
      return false;
  }
  if (!doc.PutEvent(event))
    return false;
  // The old week's event is removed only after the new one is stored, so a failed store leaves the
  // old event in place.
  if (moving) {
    if (const int old = doc.FindEventOfWeek(*oldWeek))
      doc.DeleteEvent(old - 1);
  }
  selected = event;
  return true;
}

bool CEventsLogic::DeleteSelected() {
  const int row = SelectedRow();
  if (row < 0)
    return false;
  return doc.DeleteEvent(row);
}
