#pragma once

#include "store/EventTable.h"
#include "store/WeekRecord.h"

#include <QString>

#include <optional>

class CQrDoc;

// The event editor without widgets: the weeks it offers (the 104 weeks
// after the current one, behind a "choose a week" entry), the kind and
// the parts of the programme still held, the checks at OK and the text
// that lists what the event cancels in its week.
class CEventEditorLogic {
public:
  static constexpr int WeekEntries = 105; // entry 0 asks for a week
  enum class Check { NeedWeek, NeedKind, Ready, Confirm };

  // No event: a new one.
  CEventEditorLogic(const CQrDoc &doc, std::optional<SpecialEventRecord> event);

  QString EntryText(int entry) const;
  int SelectedEntry() const { return entry; }
  void SelectEntry(int e) { entry = e; }

  // The kind bit (WeekFlag::Assembly, OverseerVisit, OtherEvent); 0 = none.
  int Kind() const;
  // Sets the kind, its default parts and its default name.
  void ChooseKind(int bit);
  // Which of the keep boxes (chairman, host, reader) are shown.
  bool KeepShown(int bit) const;
  bool Keeps(int bit) const { return flags & (1u << bit); }
  void SetKeep(int bit, bool on);
  bool GroupShown() const { return Kind() != WeekFlag::Assembly; }

  QString name;
  QString talkTitle;

  // OK: what is missing, or whether the event cancels duties in its week
  // (then ConfirmationText asks first).
  Check Validate();
  QString ConfirmationText() const;
  // After Ready or an accepted Confirm.
  const SpecialEventRecord &Event() const { return event; }
  // The cancellation marks the event puts on its week (0 = none).
  std::uint16_t Cancellations() const { return cancellations; }

private:
  const CQrDoc &doc;
  int entry = 0;
  std::uint16_t flags = 0;
  SpecialEventRecord event{};
  std::uint16_t cancellations = 0;
};
