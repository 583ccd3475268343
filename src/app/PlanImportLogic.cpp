/*
 * Holds the widget-free state the import dialogs share and builds their texts; the plan itself is
 * reached only through the subclass's Match(), so each method reads or writes the current
 * PackagePlan.
 */
#include "app/PlanImportLogic.h"

#include "store/QrDoc.h"
#include "store/StringTable.h"

void CPlanImportLogic::EditName(const QString &text) {
  editedName = text;
  // Only stored: Name() still gives the plan's name until PressOk() replans.
  nameEdited = true;
}

QString CPlanImportLogic::OkText() const {
  return LoadText(nameEdited ? TextId::Apply : TextId::Ok);
}

bool CPlanImportLogic::PressOk() {
  if (!nameEdited)
    return CanImport();
  nameEdited = false;
  // A circuit the user picked is kept through the replan; otherwise -1 lets the plan find the
  // circuit by the file's circuit name.
  Replan(editedName, circuitChosen ? Match().circuitKey : -1);
  return false;
}

void CPlanImportLogic::SetCircuit(int key) {
  circuitChosen = true;
  // Picking a circuit clears the missing-circuit note, so CircuitMissingText() becomes empty.
  Match().circuitKey = std::uint16_t(key);
  Match().circuitMissing = false;
}

QString CPlanImportLogic::CircuitButtonText() const {
  const QString name = doc.Circuits().CircuitNameByKey(Match().circuitKey);
  return name.isEmpty() ? LoadText(TextId::ChooseCircuit) : name;
}

QString CPlanImportLogic::CircuitMissingText() const {
  return Match().circuitMissing ? FormatText2(Match().circuitName, TextId::CircuitNotFound)
                                : QString();
}

bool CPlanImportLogic::Selectable(int row) const {
  return row >= 0 && row < Rows() && Match().rows[std::size_t(row)].Selectable();
}

bool CPlanImportLogic::Selected(int row) const {
  return row >= 0 && row < Rows() && selection[std::size_t(row)];
}

void CPlanImportLogic::SetSelected(int row, bool on) {
  if (Selectable(row))
    selection[std::size_t(row)] = on;
}

QString CPlanImportLogic::SelectedText() const {
  int selected = 0;
  for (bool on : selection)
    selected += on;
  // E.g. 2 of 5 rows selected gives "2", the slash text and "5" inside the chosen-brothers text.
  return FormatText2(
      QStringLiteral("%1 %2 %3").arg(selected).arg(LoadText(TextId::Slash)).arg(Rows()),
      TextId::BrothersChosenForImport);
}

QString CPlanImportLogic::ClickText() const { return LoadText(TextId::ClickOkToImportChosen); }
