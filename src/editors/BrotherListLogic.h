#pragma once

#include "store/Week.h"

#include <QString>

#include <cstdint>
#include <vector>

class CQrDoc;
struct SpeakerIndexEntry;

// What the caller asks of the brothers list.
struct BrotherListInput {
  // Only brothers of this congregation (0: every brother).
  std::uint16_t congregationFilter = 0;
  // OK returns the chosen brother instead of opening the editor.
  bool chooseMode = false;
  // Brothers of this congregation are left out (0: none).
  std::uint16_t excludedCongregation = 0;
  // CBrotherListLogic::Role; a role makes the list a chooser too.
  int role = 0;
  // In role mode, the brother selected after filling.
  std::uint16_t preselectedKey = 0;
  // The week the choice is for; none: no week.
  CWeek week;
  bool hideAddButton = false;
  // A first row "(yok)" with which the user chooses nobody.
  bool offerNone = false;
};

// The brothers list without widgets: which brothers it shows in each mode,
// each row's text with its marks, the labels under the list, the captions
// and what OK returns. Rows are speaker index positions, in index order.
class CBrotherListLogic {
public:
  enum Role {
    NoRole,
    EldersCoordinator,
    TalkCoordinator,
    Secretary,
    Speaker,
    OutgoingSpeaker,
    Chairman,
    Reader,
  };
  static constexpr int NoneRowText = 0;

  CBrotherListLogic(const CQrDoc &doc, const BrotherListInput &input);

  const BrotherListInput &Input() const { return input; }
  bool IsChooser() const { return input.chooseMode || input.role != NoRole; }

  // Rebuilds the rows from the speaker index; the selected row is kept
  // (clamped to the rows there are), or in role mode moved to the
  // preselected brother.
  void Fill();
  int RowCount() const { return int(rows.size()) + NoneRows(); }
  // Speaker index position of a row; -1 for the "(yok)" row and outside.
  int SpeakerIndexAt(int row) const;
  // The row showing speaker index position i; -1 when it is not listed.
  int RowOfSpeakerIndex(int i) const;
  int RowOfKey(std::uint16_t key) const;
  QString RowText(int row) const;
  // The first row whose text, folded the Turkish way, begins with folded
  // (folded itself); -1 when none. Rows are in name order, so the search
  // is a binary one where the row texts are the sorted names.
  int FindPrefix(const QString &folded) const;

  int SelectedRow() const { return selectedRow; }
  void SetSelectedRow(int row) { selectedRow = row; }
  // The row step rows away from row, wrapping at both ends.
  int WrappedRow(int row, int step) const;

  QString Caption() const;
  QString OkText() const;
  QString CancelText() const;
  QString AddText() const;
  bool AddVisible() const;
  // Label under the list: unavailable or without congregation.
  QString MarkLabel() const;
  bool MarkLabelVisible() const { return markCount != 0; }
  QString SuspendedLabel() const;

  // What OK returns: the selected brother's index position, -1 for none.
  int ChosenIndex() const { return SpeakerIndexAt(selectedRow); }
  // The user chose the "(yok)" row.
  bool ChoseNobody() const { return input.offerNone && selectedRow == 0; }

private:
  int NoneRows() const { return input.offerNone ? 1 : 0; }
  bool Listed(int i, const SpeakerIndexEntry &entry) const;
  bool WeekGiven() const { return !input.week.IsNone(); }
  // " # " and the date of his outgoing assignment nearest the week, or "".
  QString AssignmentMark(std::uint16_t key) const;
  int ScanForPrefix(const QString &folded, int from) const;

  const CQrDoc &doc;
  BrotherListInput input;
  std::vector<std::uint16_t> rows;
  int selectedRow = 0;
  int markCount = 0;
  int suspendedCount = 0;
};
