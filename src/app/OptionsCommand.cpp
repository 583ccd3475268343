/*
 * Registers the handler for the options command: it runs the options dialog through the runner and
 * applies the dialog's logic to the document, telling the frame to redraw only when something
 * changed.
 */
#include "app/OptionsCommand.h"

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "editors/OptionsDlg.h"
#include "store/QrDoc.h"

void InstallOptionsCommand(CMainFrame &frame, CQrDoc &doc, DialogRunner runner) {
  // The frame and the document are captured by reference, so both must outlive the handler.
  frame.SetHandler(Cmd::Options, [&frame, &doc, runner] {
    COptionsDlg dlg(doc, runner, &frame);
    const bool accepted = runner.run(dlg) == QDialog::Accepted;
    // ApplyTo runs whether the dialog was accepted or not and receives that flag; only its true
    // result triggers the settings notification.
    if (dlg.Logic().ApplyTo(doc, accepted))
      frame.NotifySettingsChanged();
  });
}
