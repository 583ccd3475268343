#pragma once

#include <QString>

#include <cstdint>

class CQrDoc;

struct CircuitListInput {
  bool hosts = false;  // the host table instead of the circuit table
  bool choose = false; // a chooser: OK gives the chosen record's key
  int key = 0;         // chooser: the record chosen so far, 0 for none
};

// The circuits and hosts dialog without widgets. Selecting a row edits its
// name (not in a chooser); "Tamam" applies an edit or an addition, sorts
// and writes the table, and the dialog stays open. The chosen record is
// followed by its key, so a re-sort never changes what OK returns.
class CCircuitListLogic {
public:
  static constexpr int MaxName = 28;

  CCircuitListLogic(CQrDoc &doc, const CircuitListInput &input);

  QString Caption() const;
  QString AddText() const;
  QString CancelText() const;
  bool OkVisible() const { return in.choose || editing; }
  bool Editing() const { return editing; }

  int Rows() const;
  QString RowText(int row) const;
  // A chooser's row of the chosen record; -1 for none and when editing.
  int SelectedRow() const;

  void BeginAdd();
  // A row was selected; its name for the edit field ("" in a chooser).
  QString SelectRow(int row);
  enum class OkResult { Close, Stay };
  // "Tamam" with the edit field's text.
  OkResult Ok(const QString &typed);
  // After OK in a chooser: the chosen key, 0 for none.
  int ChosenKey() const { return chosenKey; }

private:
  void Commit(const QString &typed);
  int PositionOfKey(int key) const;
  int KeyAt(int row) const;
  bool FindByName(const QString &name, int skip) const;
  void Add(const QString &name);
  void Rename(int row, const QString &name);
  void Delete(int row);
  void SortAndSave();

  CQrDoc &doc;
  CircuitListInput in;
  bool adding = false;
  bool editing = false;
  int selectedKey = 0;
  int chosenKey = 0;
};
