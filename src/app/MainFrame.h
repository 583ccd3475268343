#pragma once

#include "app/CommandTable.h"
#include "console/PlanningWeek.h"
#include "controls/DialogRunner.h"

#include <QHash>
#include <QMainWindow>

#include <functional>

class CFirstStartPage;
class CHelpWindow;
class CMainPanel;
class CQrDoc;
class QAction;
class QLabel;
class QStackedWidget;

// The program's main window: menu bar, toolbar and status bar around the
// main panel or, while a report is shown, the report view. Every command
// runs through the one command table; the handlers come from
// InstallCommandHandlers (app/CommandHandlers.h).
class CMainFrame : public QMainWindow {
  Q_OBJECT
public:
  explicit CMainFrame(CQrDoc &doc, QWidget *parent = nullptr);

  CQrDoc &Document() const { return doc; }
  // The week being planned, kept from one console to the next.
  CPlanningWeek &Planning() { return planning; }
  const CCommandTable &Commands() const { return commands; }
  // Connects a command to its feature (InstallCommandHandlers connects
  // them all); the states are refreshed.
  void SetHandler(int command, std::function<void()> handler);
  // Runs a command when its rule allows it; false otherwise.
  bool RunCommand(int command);

  QAction *Action(int command) const { return commandActions.value(command); }
  CMainPanel *Panel() const { return panel; }
  CHelpWindow *Help();
  // F1: the help page of the window (a dialog, a console page, the
  // welcome, the panel or the shown report).
  void ShowHelpFor(QWidget *window);

  // The welcome of a data folder without any congregation, in place of the
  // panel until it is finished or skipped; false (nothing shown) once a
  // congregation exists. openFolder starts the program on another folder
  // (the sample data); the program's own by default.
  bool ShowFirstStart(DialogRunner runner, std::function<bool(const QString &)> openFolder = {});
  // Null when the welcome is not shown.
  CFirstStartPage *FirstStart() const { return firstStart; }

  // -- report mode, driven by the report view
  bool ReportShown() const { return reportShown; }
  void SetReportShown(bool shown);
  // The report view's widget takes the report area.
  void SetReportView(QWidget *view);
  // The report mode's size is the user's; it is kept while the panel shows.
  QSize ReportSize() const { return reportSize; }
  void SetReportSize(const QSize &size) { reportSize = size; }
  // While a print job runs the window refuses to close.
  void SetPrinting(bool on) { printing = on; }

  // What the enabling rules read; tests may put a source of their own.
  CommandState State() const;
  void SetStateSource(std::function<CommandState()> source);
  // Re-evaluates every menu item, toolbar button and panel button.
  void UpdateCommandStates();
  // After an editor or an import changed the data: our brothers, the
  // commands' states and the shown page follow it.
  void FollowDataChange();

  // After the options changed: the main window redraws what it shows and
  // tells every open view (the console's pages, the report view) to
  // follow.
  void NotifySettingsChanged();

  // Pane 0 shows messages (over the data directory), pane 1 the start-up
  // date.
  void ShowStatusText(int pane, const QString &text);
  QString StatusText(int pane) const;

signals:
  void SettingsChanged();
  // Around every command: any of them may change the data (editors, the
  // console, imports, a restore), so what a shown report laid out is stale
  // from the start of a command until it is laid out again at its end.
  void CommandStarting();
  void CommandDone();

protected:
  void closeEvent(QCloseEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  void BuildActions();
  void BuildBars();
  void BuildCentre();
  void FitToPanel();
  void SetMaximizable(bool on);
  void EndFirstStart();

  CQrDoc &doc;
  CPlanningWeek planning;
  CCommandTable commands;
  QHash<int, QAction *> commandActions;
  CMainPanel *panel = nullptr;
  QStackedWidget *centre = nullptr;
  QWidget *reportArea = nullptr;
  QLabel *datePane = nullptr;
  QLabel *directoryPane = nullptr;
  CHelpWindow *help = nullptr;
  CFirstStartPage *firstStart = nullptr;
  QWidget *firstStartArea = nullptr;
  std::function<CommandState()> stateSource;
  bool reportShown = false;
  QSize reportSize;
  bool printing = false;
};
