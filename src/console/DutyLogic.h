#pragma once

#include "store/Week.h"
#include "store/WeekCalendar.h"
#include "store/WeekDuty.h"
#include "store/WeekRecord.h"

#include <QString>

class CPlanningWeek;
class CQrDoc;

// The chairmen, hospitality and readers pages without widgets: one class
// over the duty's week field. 26 weeks from the console week, the marks of
// each row, the automatic fill up to a week and the clearing of a run, the
// choice by hand and the exchange of two weeks' holders. Every change is
// made in the document's week table, so every page sees it.
class CDutyLogic {
public:
  static constexpr int Rows = 26;

  // What the page shows for the current week.
  struct Controls {
    QString autoText;         // "Otomatik-Seçim ..." or "Temizle ..."
    bool choiceShown = false; // the automatic button and the choice by hand
    bool swapShown = false;
    QString swapText;
    QString swapPrompt;
    bool unavailableShown = false;
    QString unavailableText;
    bool conflictShown = false;
    QString conflictText;
  };

  CDutyLogic(CQrDoc &doc, const CPlanningWeek &planning, WeekDuty duty);

  WeekDuty Duty() const { return duty; }
  // The hospitality page has no marks, no exchange and tells no sibling.
  bool HasMarks() const { return duty != WeekDuty::Host; }
  QString Heading() const;

  // Refills the rows from the console week and selects the first week that
  // still needs someone; true when whether any row carries a conflict
  // changed since the previous build. Never exchanges anything.
  bool Rebuild();
  QString RowText(int row) const;
  CWeek WeekOfRow(int row) const { return start + row; }

  int SelectedRow() const { return selected; }
  CWeek CurrentWeek() const { return WeekOfRow(selected); }
  std::uint16_t Holder() const;
  // Selects a row as a click does; in swap mode a week with a holder
  // exchanges holders with the source. True when weeks changed.
  bool SelectRow(int row);
  Controls ControlsOfCurrent() const;

  // The automatic button: clears the run from the current week when it has
  // a holder, else fills the weeks up to it. True when a week changed.
  bool AutoOrClear();
  // How many weeks the automatic button would clear; 0 when it fills.
  int ClearCount() const;
  // What the automatic button asks before it clears them.
  QString ClearQuestion() const;
  // The first week of the fill that ends at the current week.
  CWeek FillStart() const;
  // The last week of the unbroken run of holders from the current week.
  CWeek RunEnd() const;

  bool SwapMode() const { return !swapSource.IsNone(); }
  // Starts or ends swap mode; false when the current week has no holder.
  bool ToggleSwap();

  // Choosing by hand is offered for the current week.
  bool ChoiceOffered() const;
  // The holder chosen by hand; false when refused.
  bool ApplyChoice(std::uint16_t key);

private:
  WeekRecord Week(CWeek week) const;
  bool Editable(CWeek week) const;
  bool Store(CWeek week, std::uint16_t key);
  std::uint16_t AutoChoice(CWeek week) const;
  QString HolderName(std::uint16_t key) const;
  QString EventText(const WeekRecord &week) const;
  bool Unavailable(const WeekRecord &week) const;
  int Conflict(const WeekRecord &week) const;
  int FirstNeedingRow() const;

  CQrDoc &doc;
  const CPlanningWeek &planning;
  WeekDuty duty;
  CWeek start;
  int selected = 0;
  bool unavailableSeen = false;
  bool conflictSeen = false;
  bool previousConflictSeen = false;
  CWeek swapSource;
};
