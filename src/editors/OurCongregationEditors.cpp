/*
 * Builds the two hooks that the our-congregation dialog calls. Each lambda captures the document
 * by reference and the runner by value, then forwards to a helper. One helper opens the
 * congregation list in choose mode; the other opens the congregation editor fixed on one key. The
 * document must therefore outlive the returned hooks.
 */
#include "editors/OurCongregationEditors.h"

#include "editors/CongregationDlg.h"
#include "editors/CongregationListDlg.h"
#include "editors/CongregationListLogic.h"
#include "store/QrDoc.h"

#include <algorithm>

namespace {

// The list opens on the congregation chosen so far; "none" keeps it.
bool ChooseCongregation(CQrDoc &doc, const DialogRunner &runner, QWidget *parent, int &key) {
  CongregationListInput input;
  input.chooseMode = true;
  // A congregation position minus one gives the list row. A position of 0 gives -1, which max
  // turns into the first row.
  input.selectedRow = std::max(doc.Congregations().FindCongregationByKey(key) - 1, 0);
  CCongregationListDlg chooser(doc, input, runner, parent);
  // Cancelling, or accepting with a chosen key of 0, leaves key untouched and reports false.
  if (runner.run(chooser) != QDialog::Accepted || chooser.ChosenKey() == 0)
    return false;
  key = chooser.ChosenKey();
  return true;
}

// True when the editor stored something.
bool EditCongregation(CQrDoc &doc, const DialogRunner &runner, QWidget *parent, int key) {
  CCongregationListLogic list(doc, false);
  CongregationEditorInput input;
  // The key is narrowed to 16 bits for the editor's fixed key.
  input.fixedKey = std::uint16_t(key);
  CCongregationDlg editor(doc, list, input, runner, parent);
  runner.run(editor);
  // The runner's result is ignored; only whether the editor saved counts.
  return editor.Saved();
}

} // namespace

OurCongregationHooks OurCongregationEditors(CQrDoc &doc, DialogRunner runner) {
  OurCongregationHooks hooks;
  hooks.chooseCongregation = [&doc, runner](QWidget *parent, int &key) {
    return ChooseCongregation(doc, runner, parent, key);
  };
  hooks.editCongregation = [&doc, runner](QWidget *parent, int key) {
    return EditCongregation(doc, runner, parent, key);
  };
  return hooks;
}
