/*
 * Attaches handlers for the main window's own commands (exit, back to panel, reload, help,
 * what's-this, About). It then calls each feature group's installer with the frame's document and
 * the same dialog runner.
 */
#include "app/CommandHandlers.h"

#include "app/AboutDlg.h"
#include "app/BackupCommands.h"
#include "app/CommandIds.h"
#include "app/ConsoleCommands.h"
#include "app/EditorCommands.h"
#include "app/ExchangeCommands.h"
#include "app/HelpWindow.h"
#include "app/MainFrame.h"
#include "app/OptionsCommand.h"
#include "app/PlanningCommands.h"
#include "app/ReportCommands.h"
#include "app/TableEditorCommands.h"
#include "store/QrDoc.h"

#include <QWhatsThis>

void InstallCommandHandlers(CMainFrame &frame, DialogRunner runner) {
  CQrDoc &doc = frame.Document();
  // Every handler holds references to the frame and its document, so none may run after the frame
  // is destroyed.
  frame.SetHandler(Cmd::Exit, [&frame] { frame.close(); });
  frame.SetHandler(Cmd::BackToPanel, [&frame] { frame.SetReportShown(false); });
  frame.SetHandler(Cmd::NewDocument, [&doc] { doc.ReloadAll(); });
  frame.SetHandler(Cmd::HelpContents, [&frame] { frame.Help()->ShowContents(); });
  frame.SetHandler(Cmd::HelpIndex, [&frame] { frame.Help()->ShowIndex(); });
  frame.SetHandler(Cmd::Help, [&frame] { frame.ShowHelpFor(&frame); });
  frame.SetHandler(Cmd::WhatsThis, [] { QWhatsThis::enterWhatsThisMode(); });
  // The About box runs modally through exec on its own, not through the dialog runner.
  frame.SetHandler(Cmd::About, [&frame, &doc] { CAboutDlg(doc.startDirectory, &frame).exec(); });
  InstallPlanningCommands(frame, doc, runner);
  InstallPickerCommands(frame, doc, runner);
  InstallTableEditorCommands(frame, doc, runner);
  InstallConsoleCommands(frame, doc, runner);
  InstallEditorCommands(frame, doc, runner);
  InstallOptionsCommand(frame, doc, runner);
  InstallBackupCommands(frame, doc, runner);
  InstallReportCommands(frame, doc, runner);
  InstallExchangeCommands(frame, doc, runner);
}
