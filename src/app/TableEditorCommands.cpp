/*
 * Registers frame handlers that open the editors of talks, circuits and our congregation as
 * dialogs on the stack. Each handler captures the frame and document by reference and the runner
 * by copy, so the frame and the document must outlive the handlers.
 */
#include "app/TableEditorCommands.h"

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "editors/CircuitListDlg.h"
#include "editors/OurCongregationDlg.h"
#include "editors/OurCongregationEditors.h"
#include "editors/TalkListDlg.h"

void InstallTableEditorCommands(CMainFrame &frame, CQrDoc &doc, DialogRunner runner) {
  frame.SetHandler(Cmd::Talks, [&frame, &doc, runner] {
    TalkListInput input;
    // The talk list is told which week the planning view is on.
    input.plannedWeek = frame.Planning().Week();
    CTalkListDlg dlg(doc, input, runner, &frame);
    runner.run(dlg);
  });
  frame.SetHandler(Cmd::Circuits, [&frame, &doc, runner] {
    // Unlike the other two, this dialog is not given the runner; the runner only shows it.
    CCircuitListDlg dlg(doc, CircuitListInput{}, &frame);
    runner.run(dlg);
  });
  frame.SetHandler(Cmd::OurCongregation, [&frame, &doc, runner] {
    COurCongregationDlg dlg(doc, runner, OurCongregationEditors(doc, runner), &frame);
    runner.run(dlg);
  });
}
