#pragma once

#include "store/Week.h"
#include "store/WeekCalendar.h"
#include "store/WeekRecord.h"

#include <QString>

#include <cstdint>

class CPlanningWeek;
class CQrDoc;
struct SpeakerRecord;

// The outgoing speakers page without widgets: the 26 weeks from the
// console week with each week's first (or selected) assignment, the
// brothers a week sends (up to six, always in the front slots), and what
// adding, replacing, removing, choosing a talk or congregation and
// exchanging two assignments do to the document's week table.
class COutgoingLogic {
public:
  static constexpr int Rows = 26;
  static constexpr int Slots = 6;

  // What the page shows for the current week and slot.
  struct Controls {
    QString date;
    bool addShown = false;
    bool entryButtonsShown = false; // replace, remove, talk, congregation
    QString talkText;
    QString congregationText;
    bool unavailableLegendShown = false;
    bool availabilityShown = false;
    QString availabilityText;
    bool historyShown = false;
    QString historyText;
    bool swapPromptShown = false;
    QString swapPrompt;
    bool swapShown = false;
    QString swapText;
    bool exchangeShown = false;
    QString exchangeText;
    bool conflictShown = false;
    QString conflictText;
    bool contactsShown = false;
  };

  COutgoingLogic(CQrDoc &doc, const CPlanningWeek &planning);

  // Refills the rows from the console week; true when whether any row
  // carries a conflict changed since the previous build.
  bool Rebuild();
  // The first week whose first slot lacks a brother or a talk; 0 if none.
  int InitialRow() const;
  QString RowText(int row) const;
  CWeek WeekOfRow(int row) const { return start + row; }

  int SelectedRow() const { return selected; }
  CWeek CurrentWeek() const { return WeekOfRow(selected); }
  WeekRecord Current() const;
  // Selects a row; outside swap mode the week's slots are compacted.
  void SelectRow(int row);

  // The current week's entries: one per used slot, and in swap mode the
  // free slot " +..." while one is left.
  int EntryCount() const;
  QString EntryText(int entry) const;
  int SelectedSlot() const { return slot; }
  void SelectSlot(int entry);
  std::uint16_t SelectedBrother() const;
  std::uint16_t SelectedCongregation() const;
  int SelectedTalk() const;
  Controls ControlsOfCurrent() const;
  // The console's first week, which the brother's history looks from.
  CWeek PlannedWeek() const;

  // The brothers list's answer (a speaker index position) for "Ekle" and
  // "Değiştir"; false when nothing changed.
  bool Add(int speakerPos);
  bool Replace(int speakerPos);
  bool Remove();
  bool ApplyCongregation(std::uint16_t key);
  bool ApplyTalk(int talk);
  // After OK in the talks dialog: the brother's talk set, as edited there,
  // is written to his record; false when he no longer exists or the write
  // failed.
  bool StoreTalkSet(std::uint16_t brother, const SpeakerRecord &edited);

  bool SwapMode() const { return !swapWeek.IsNone(); }
  // Starts swap mode on the selected assignment, or ends it.
  bool ToggleSwap();
  // Exchanges the source assignment with the selected one (or moves it to
  // the free slot); both weeks are stored and compacted.
  bool Exchange();

private:
  WeekRecord Week(CWeek week) const;
  bool Editable(CWeek week) const;
  bool Store(const WeekRecord &record);
  static int UsedSlots(const WeekRecord &record);
  static bool Compact(WeekRecord &record);
  void CompactCurrent();
  bool CanExchange() const;
  QString SlotCell(const WeekRecord &record, int s) const;
  int ConflictOf(const WeekRecord &record, int s) const;
  QString BrotherAndDate(std::uint16_t key, CWeek week) const;

  CQrDoc &doc;
  const CPlanningWeek &planning;
  CWeek start;
  int selected = 0;
  int slot = 0;
  bool unavailableSeen = false;
  bool conflictSeen = false;
  bool previousConflictSeen = false;
  CWeek swapWeek;
  int swapSlot = 0;
};
