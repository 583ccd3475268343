#pragma once

#include "store/Week.h"

#include <QString>

#include <cstdint>
#include <vector>

class CQrDoc;

struct DutyListInput {
  int role = 1;            // 1 outgoing speaker, 2 chairman, 4 reader
  bool chooser = false;    // OK gives the chosen brother
  int current = 0;         // chooser: speaker index + 1 of the holder, 0 for none
  CWeek week;              // the week whose availability is marked; none for none
  bool dutyReport = false; // choose among the brothers with duties ahead
};

// The duty list without widgets: which of our brothers hold a role, edited
// in a copy of their roles; OK writes the copy into the list of our
// brothers and their records, Cancel leaves both as they were. As a
// chooser it gives the chosen brother's speaker index + 1.
class CDutyListLogic {
public:
  CDutyListLogic(const CQrDoc &doc, const DutyListInput &input);

  QString Caption() const;
  QString ToggleText() const;
  bool ToggleVisible() const { return !in.dutyReport; }
  QString OkText() const;
  bool OkVisible() const { return !(in.chooser && editMode); }
  bool EditMode() const { return editMode; }
  void ToggleEditMode();

  // All our brothers with a name (the edit list), as local entries.
  int EditRows() const { return int(editRows.size()); }
  QString EditText(int row) const;
  bool EditSelected(int row) const;
  // The edit list's selection becomes the role.
  void SetEditSelection(const std::vector<int> &selectedRows);

  // The brothers holding the role (or with duties ahead).
  int Rows() const { return int(rows.size()); }
  QString RowText(int row) const;
  int SelectedRow() const; // the current holder's row, -1 for none
  // "* Uygun Değil - <week>" when some row is marked, else "".
  QString UnavailableNote() const;

  // After OK with the shown list's selected row (-1 for none): false when
  // the dialog ends as cancelled.
  bool Ok(int selectedRow);
  // Speaker index + 1 of the chosen brother, 0 for none.
  int Chosen() const { return chosen; }
  // The roles as edited, one per local entry, for ApplyTo.
  const std::vector<std::uint16_t> &Roles() const { return roles; }
  // Writes the edited roles into the document's list and the brothers'
  // records; false when a record could not be written (reported).
  bool ApplyTo(CQrDoc &doc) const;

private:
  QString NameOf(int entry) const;
  bool Unavailable(int entry) const;
  void FillRows();

  const CQrDoc &doc;
  DutyListInput in;
  std::vector<std::uint16_t> roles;
  std::vector<int> editRows; // local entries with a name
  std::vector<int> rows;     // local entries shown in the result list
  bool editMode = false;
  bool anyUnavailable = false;
  int chosen = 0;
};
