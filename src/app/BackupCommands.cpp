/*
 * Registers the Backup and Restore handlers on the main frame. After an accepted restore, the
 * document is reloaded from the restored files and the frame's command states and central view are
 * refreshed.
 */
#include "app/BackupCommands.h"

#include "app/BackupDlg.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "exchange/RestoreRunner.h"
#include "store/QrDoc.h"

void InstallBackupCommands(CMainFrame &frame, CQrDoc &doc, DialogRunner runner) {
  frame.SetHandler(Cmd::Backup, [&frame, &doc, runner] {
    CBackupDlg dlg(doc, CBackupLogic::Mode::Backup, runner, &frame);
    runner.run(dlg);
  });
  frame.SetHandler(Cmd::Restore, [&frame, &doc, runner] {
    CBackupDlg dlg(doc, CBackupLogic::Mode::Restore, runner, &frame);
    // Any result other than Accepted skips the reload.
    if (runner.run(dlg) != QDialog::Accepted)
      return;
    RestoreRunner::ReloadDocument(doc);
    frame.UpdateCommandStates();
    if (QWidget *view = frame.centralWidget())
      view->update();
  });
}
