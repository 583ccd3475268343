#include "app/EditorCommands.h"

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "editors/BrotherListDlg.h"
#include "editors/CongregationListDlg.h"
#include "editors/HistoryEditDlg.h"
#include "pickers/AvailabilityDlg.h"
#include "store/QrDoc.h"

namespace {

// After an editor: our brothers and the views follow what it changed.
void AfterEditor(CMainFrame &frame, CQrDoc &doc) {
  if (!doc.changed)
    return;
  frame.FollowDataChange();
}

} // namespace

void InstallEditorCommands(CMainFrame &frame, CQrDoc &doc, DialogRunner runner) {
  frame.SetHandler(Cmd::Brothers, [&frame, &doc, runner] {
    doc.changed = 0;
    CBrotherListDlg dlg(doc, BrotherListInput{}, runner, &frame);
    runner.run(dlg);
    AfterEditor(frame, doc);
  });
  frame.SetHandler(Cmd::Congregations, [&frame, &doc, runner] {
    doc.changed = 0;
    CCongregationListDlg dlg(doc, CongregationListInput{}, runner, &frame);
    runner.run(dlg);
    AfterEditor(frame, doc);
  });
  // Past weeks are entered for our congregation only. The weeks left in
  // the editor are stored even after "İptal", so history.dat is written
  // unless "Tamam" has written it already.
  frame.SetHandler(Cmd::EditHistory, [&frame, &doc, runner] {
    if (doc.ourCongregationKey == 0)
      return;
    CHistoryEditDlg dlg(doc, runner, &frame);
    runner.run(dlg);
    if (!dlg.Logic().Saved())
      doc.SaveWeeks();
    frame.UpdateCommandStates();
    if (QWidget *view = frame.centralWidget())
      view->update();
  });
  // Any brother's weeks, one brother after another, until the chooser is
  // cancelled.
  frame.SetHandler(Cmd::Availability, [&frame, &doc, runner] {
    BrotherListInput input;
    input.chooseMode = true;
    input.hideAddButton = true;
    CBrotherListDlg chooser(doc, input, runner, &frame);
    while (runner.run(chooser) == QDialog::Accepted) {
      const std::uint16_t key = doc.Speakers().SpeakerKeyAt(chooser.ChosenIndex());
      if (key == 0)
        break;
      // Suspending is the brother editor's business: the box is not offered.
      CAvailabilityDlg availability(doc, key, std::nullopt, false, &frame);
      if (runner.run(availability) == QDialog::Accepted)
        availability.Changes().ApplyTo(doc);
    }
  });
}
