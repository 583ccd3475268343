#pragma once

#include "store/Week.h"

#include "store/SpeakerRecords.h"

#include <QString>

#include <vector>

class CQrDoc;

// How the talks dialog is used.
enum class TalkListUse {
  Editing,        // every talk; a talk is opened in the talk editor
  PlainChooser,   // every talk; OK gives the chosen talk
  BrotherTalks,   // one brother's talk set, edited in the grid
  BrotherChooser, // one of the brother's talks; his set can be edited too
};

struct TalkListInput {
  TalkListUse use = TalkListUse::Editing;
  // Choosers: the talk chosen so far (1..256), 0 for none.
  int talk = 0;
  // Brother uses: the brother's record; its talk set is what the grid edits.
  SpeakerRecord brother{};
  // Editing: the console's first week, down from which the talk editor
  // lists the weeks a talk was given.
  CWeek plannedWeek;
};

// The talks dialog without widgets. The list holds talk slots (a slot is
// listed when its title, trimmed, is not empty; with the new-talk request
// every slot is, and the free ones say so); the grid holds every listed
// slot with the brother's talks selected.
class CTalkListLogic {
public:
  CTalkListLogic(const CQrDoc &doc, const TalkListInput &input);

  TalkListUse Use() const { return in.use; }
  const TalkListInput &Input() const { return in; }
  bool Brother() const {
    return in.use == TalkListUse::BrotherTalks || in.use == TalkListUse::BrotherChooser;
  }

  // Fills the list and the grid again from the talk table.
  void Fill();

  int Rows() const { return int(rows.size()); }
  int RowSlot(int row) const { return rows[std::size_t(row)]; }
  QString RowText(int row) const;
  // The row to select after filling; -1 for none.
  int SelectedRow() const { return selectedRow; }
  // The row to scroll to the top after a new-talk request; -1 for none.
  int ScrollRow() const { return scrollRow; }
  int RowOfSlot(int slot) const;

  int GridRows() const { return int(grid.size()); }
  int GridSlot(int row) const { return grid[std::size_t(row)]; }
  QString GridText(int row) const;
  bool GridSelected(int row) const;
  // What the pointer over the grid row names; "" for -1.
  QString HoverText(int row) const;

  bool GridShown() const { return gridShown; }
  QString Caption() const;
  QString ToggleText() const;
  bool ToggleVisible() const;
  QString OkText() const;
  QString CancelText() const;
  QString AddedText() const;   // "" when nothing was added
  QString RemovedText() const; // "" when nothing was removed

  // The list's selection moved.
  void SelectRow(int row);
  // The grid's selection, as grid rows, becomes the brother's talk set.
  void SetGridSelection(const std::vector<int> &selectedGridRows);
  // Button "Yeni bir Konuşma Ekle" in the editing use, the grid toggle in
  // the brother uses.
  void Toggle();
  // Escape or "Kapat": true when the dialog should close.
  bool Cancel();
  enum class OkResult { Close, Cancel, Stay, Edit };
  OkResult Ok(int selectedListRow);

  // The chosen talk slot, -1 for none.
  int ChosenSlot() const { return chosenSlot; }
  const SpeakerRecord &BrotherRecord() const { return in.brother; }
  // Editing use: the rows the talk editor steps through.
  const std::vector<int> &Slots() const { return rows; }

private:
  bool ListedSlot(int slot) const;
  QString SlotTitle(int slot) const;
  void FillList();
  void FillGrid();

  const CQrDoc &doc;
  TalkListInput in;
  TalkSet entryTalks;
  std::vector<int> rows;
  std::vector<int> grid;
  std::vector<bool> freeRows; // rows showing the free-slot text
  bool newTalkRequest = false;
  bool gridShown = false;
  bool toggleHidden = false;
  int selectedRow = -1;
  int scrollRow = -1;
  int chosenSlot = -1;
};
