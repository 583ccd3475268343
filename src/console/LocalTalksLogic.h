#pragma once

#include "pickers/CongregationVisitsLogic.h"
#include "pickers/SpeakerPickerLogic.h"
#include "pickers/TalkPickerLogic.h"
#include "store/Week.h"
#include "store/WeekCalendar.h"
#include "store/WeekRecord.h"

#include <QString>

class CPlanningWeek;
class CQrDoc;

// The local talks page without widgets: the 26 weeks from the console's
// start week, each row's cells and marks, which buttons and labels the
// current week shows, what a click in a check column or a button does to
// the week, and what the pickers are given and what they return. Every
// edit changes the document's week table itself, so every page sees it.
class CLocalTalksLogic {
public:
  static constexpr int Rows = 26;
  enum Column { Date, Number, Speaker, Congregation, Requested, Confirmed, Reminder, ColumnCount };

  // What the page shows for the current week.
  struct Controls {
    QString date;      // label above the list
    QString talkTitle; // title of the week's talk
    bool swapPromptShown = false;
    QString swapPrompt;
    bool unavailableLegendShown = false;
    bool availabilityShown = false;
    QString availabilityText;
    bool speakerHistoryShown = false;
    QString speakerHistoryText;
    bool talkHistoryShown = false;
    QString talkHistoryText;
    bool choiceButtonsShown = false; // talk, speaker and the third button
    QString thirdText;               // "Değiştir" or "Cemaat Seç"
    bool thirdSwaps = false;         // it reads "Değiştir"
    bool clearShown = false;
    QString clearText;
    bool contactsShown = false;
    bool conflictShown = false;
    QString conflictText;
    bool editable = false; // false for weeks before the window
    bool substituteShown = false;
    bool undoSubstituteShown = false;
  };

  CLocalTalksLogic(CQrDoc &doc, const CPlanningWeek &planning);

  // Refills the rows from the console week; true when whether any row
  // carries a conflict changed since the previous build.
  bool Rebuild();
  // The first week without a talk or speaker that is no assembly or
  // overseer visit; 0 when every week is filled.
  int InitialRow() const;

  CWeek WeekOfRow(int row) const { return start + row; }
  QString Cell(int row, int column) const;
  // The row as one tab-separated line (the list's text and what a screen
  // reader speaks).
  QString RowText(int row) const;
  bool UnavailableSeen() const { return unavailableSeen; }
  bool ConflictSeen() const { return conflictSeen; }

  int SelectedRow() const { return selected; }
  CWeek CurrentWeek() const { return WeekOfRow(selected); }
  WeekRecord Current() const;
  // Selects a row; in swap mode, a week without an event takes the swap
  // source's talk and gives it its own. True when a week changed.
  bool SelectRow(int row);
  Controls ControlsOfCurrent() const;

  // A click in a check column of a row; true when the week changed.
  bool ClickCheck(int row, int column);
  bool SwapMode() const { return !swapSource.IsNone(); }
  // The third button: toggles swap mode on a filled week; false when the
  // week is not filled and the congregation list is to be opened.
  bool ToggleSwap();
  // The clear button: ends swap mode, or empties the week. True when a
  // week changed.
  bool ClearOrEndSwap();
  // What the clear button asks before it empties the week; empty when the
  // week holds nothing.
  QString ClearQuestion() const;

  // The console's first week, which the histories and pickers look from.
  CWeek PlannedWeek() const;
  TalkPickerInput TalkInput() const;
  SpeakerPickerInput SpeakerInput() const;
  CongregationVisitsInput VisitsInput() const;
  // Picker results, checked against their tables; false when refused.
  bool ApplyTalk(int talk);
  bool ApplySpeaker(int speakerPos);
  bool ApplyCongregation(int congregationPos);

  // Another brother speaks instead of the week's speaker, whose invitation
  // is remembered: the picker lists every brother, ours first.
  SpeakerPickerInput SubstituteInput() const;
  // Why the current week cannot take a substitute (the picker's brother,
  // or -1 before it opens); empty when it can.
  QString SubstituteRefusal(int speakerPos) const;
  bool ApplySubstitute(int speakerPos, int talk);
  // Puts the invited speaker back; false when the week has no substitute.
  bool UndoSubstitute();

private:
  bool Editable(CWeek week) const;
  bool Store(WeekRecord record);
  QString SpeakerCell(const WeekRecord &record) const;
  QString CaptionWithTalk(const WeekRecord &record) const;
  QString SpeakerName(const WeekRecord &record) const;
  static bool HasEvent(const WeekRecord &record) {
    return (record.flags & WeekFlag::EventKindBits) != 0;
  }
  static bool Filled(const WeekRecord &record) {
    return record.talkNumber && record.speakerKey && record.speakerCongregationKey;
  }

  CQrDoc &doc;
  const CPlanningWeek &planning;
  CWeek start;
  int selected = 0;
  bool unavailableSeen = false;
  bool conflictSeen = false;
  bool previousConflictSeen = false;
  CWeek swapSource;
};
