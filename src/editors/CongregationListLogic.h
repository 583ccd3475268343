#pragma once

#include <QString>

#include <cstdint>

class CQrDoc;

// The congregation list without widgets: its rows (index positions, in
// index order, which is name order), the selected row, the texts of its
// buttons and what OK returns in choose mode.
class CCongregationListLogic {
public:
  // selectedRow: the row selected on opening.
  CCongregationListLogic(const CQrDoc &doc, bool chooseMode, int selectedRow = 0);

  bool ChooseMode() const { return chooseMode; }
  // Takes the number of rows again; a kept row past them becomes the last.
  void Fill();
  int RowCount() const { return rowCount; }
  QString RowText(int row) const;

  int SelectedRow() const { return selectedRow; }
  void SetSelectedRow(int row) { selectedRow = row; }
  // The row step rows away from row, wrapping at both ends.
  int WrappedRow(int row, int step) const;
  // The row of the congregation with the key; -1 when none.
  int RowOfKey(int key) const;

  QString Caption() const { return QStringLiteral("Cemaat Seç "); }
  QString OkText() const;
  QString CancelText() const { return QStringLiteral("Kapat"); }
  QString AddText() const { return QStringLiteral("Bir Cemaat Ekle"); }

  // The selected congregation's index position and key; -1 and 0 for none.
  int ChosenPosition() const;
  std::uint16_t ChosenKey() const;

private:
  const CQrDoc &doc;
  bool chooseMode = false;
  int selectedRow = 0;
  int rowCount = 0;
};
