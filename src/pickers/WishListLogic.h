#pragma once

#include "store/Week.h"

#include "pickers/TalkPickerLogic.h"
#include "reports/WishListReport.h"
#include "store/WishListTable.h"

#include <QString>

#include <vector>

class CQrDoc;

// The wish list dialog without widgets: a working copy of the wish list,
// its rows (wanted talks 1..200 by number), the remembered row, the
// priority and delete actions and what OK hands back.
class CWishListLogic {
public:
  // plannedWeek: the console's first week, which the last-given dates look from.
  CWishListLogic(const CQrDoc &doc, CWeek plannedWeek);

  int Rows() const { return int(rows.size()); }
  int TalkAt(int row) const;
  // "%3d\t<H, M or L>\t<latest week holding it, or '    -'>".
  QString RowText(int row) const;

  // -1 when no row is selected.
  int SelectedRow() const { return selectedRow; }
  void Select(int row);
  // The title of the selected talk; empty without a selection.
  QString TitleText() const;
  // CWishListTable::Priority of the selected talk; Medium without one.
  int SelectedPriority() const;
  // Both do nothing without a selected row.
  void SetPriority(int priority);
  void DeleteSelected();

  // What the add button gives the talk picker, and what it gives back.
  TalkPickerInput PickerInput() const;
  void SetWanted(const TalkSet &wanted);

  const WishList &Result() const { return working; }
  // The rows as the printout lists them, from the working copy.
  std::vector<WishListLine> PrintLines() const;
  // Stores the list in the document and saves it; when the save fails
  // (reported) the document keeps its former list.
  static bool ApplyTo(CQrDoc &doc, const WishList &list);

private:
  void Refill();
  QString LastWeekText(int talk) const;
  static bool Has(const std::uint8_t (&set)[32], int talk) {
    return CWishListTable::Contains(set, talk);
  }

  const CQrDoc &doc;
  CWeek plannedWeek;
  WishList working;
  std::vector<int> rows;
  int selectedRow = -1;
};
