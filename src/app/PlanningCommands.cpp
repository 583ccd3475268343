/*
 * Registers frame handlers that open the history and wish list dialogs for the week the planning
 * view shows. The handlers capture the frame and the document by reference, so both must outlive
 * the handlers, and the runner by value.
 */
#include "app/PlanningCommands.h"

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "pickers/SpeakerHistoryDlg.h"
#include "pickers/TalkHistoryDlg.h"
#include "pickers/WishListDlg.h"

void InstallPlanningCommands(CMainFrame &frame, const CQrDoc &doc, DialogRunner runner) {
  frame.SetHandler(Cmd::TalkHistory, [&frame, &doc, runner] {
    TalkHistoryInput input;
    input.plannedWeek = frame.Planning().Week();
    CTalkHistoryDlg dlg(doc, input, runner, &frame);
    runner.run(dlg);
  });
  frame.SetHandler(Cmd::OutgoingHistory, [&frame, &doc, runner] {
    TalkHistoryInput input;
    input.outgoing = true;
    input.plannedWeek = frame.Planning().Week();
    CTalkHistoryDlg dlg(doc, input, runner, &frame);
    runner.run(dlg);
  });
  frame.SetHandler(Cmd::SpeakerHistory, [&frame, &doc, runner] {
    CSpeakerHistoryDlg dlg(doc, 0, frame.Planning().Week(), &frame);
    runner.run(dlg);
  });
}

void InstallPickerCommands(CMainFrame &frame, CQrDoc &doc, DialogRunner runner) {
  frame.SetHandler(Cmd::WishList, [&frame, &doc, runner] {
    CWishListDlg dlg(doc, frame.Planning().Week(), runner, &frame);
    // Only an accepted wish list is written back into the document; a cancel changes nothing.
    if (runner.run(dlg) == QDialog::Accepted)
      CWishListLogic::ApplyTo(doc, dlg.Result());
  });
}
