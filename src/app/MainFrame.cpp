/*
 * Main window. It makes one action per command of the table, builds the menus, toolbar and status
 * panes, and stacks the panel, the report area and an optional first-start page in its centre.
 * UpdateCommandStates recomputes the command state from the state source or the document and
 * re-enables every action and the panel. It runs after each command, handler change, menu opening,
 * data change and activation. Report mode switches the stack, adds the maximise box and remembers
 * the window size.
 */
#include "app/MainFrame.h"

#include "app/FirstStartPage.h"
#include "app/HelpPages.h"
#include "app/HelpWindow.h"
#include "app/MainMenu.h"
#include "app/MainPanel.h"
#include "app/ToolIcons.h"
#include "app/WindowTitle.h"
#include "store/Prompter.h"
#include "store/QrDoc.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>

namespace {

// CustomizeWindowHint makes these hints replace the platform defaults, so the window starts
// without a maximise box.
constexpr Qt::WindowFlags frameFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                       Qt::WindowCloseButtonHint;

} // namespace

CMainFrame::CMainFrame(CQrDoc &doc, QWidget *parent)
    : QMainWindow(parent, frameFlags), doc(doc), planning(doc.TodayWeek()) {
  setObjectName(QStringLiteral("mainFrame"));
  setWindowTitle(WindowTitle());
  setWindowIcon(ProgramIcon());
  // The order matters: the bars look up the actions, and the state update calls the panel that
  // BuildCentre makes. FitToPanel needs the panel's size hint.
  BuildActions();
  BuildBars();
  BuildCentre();
  UpdateCommandStates();
  FitToPanel();
  // F1 reaches every window of the program, modal dialogs included.
  qApp->installEventFilter(new CHelpKey([this](QWidget *window) { ShowHelpFor(window); }, this));
}

void CMainFrame::BuildActions() {
  for (const Command &command : commands.All()) {
    auto *action = new QAction(command.text, this);
    action->setObjectName(QStringLiteral("command%1").arg(command.id));
    action->setShortcut(command.shortcut);
    action->setWhatsThis(command.whatsThis);
    action->setStatusTip(command.whatsThis);
    action->setToolTip(CCommandTable::PlainText(command.text));
    action->setIcon(ToolIcon(command.id));
    action->setIconVisibleInMenu(false);
    connect(action, &QAction::triggered, this, [this, id = command.id] { RunCommand(id); });
    // Shortcuts of commands that are in no menu work from the window.
    addAction(action);
    commandActions.insert(command.id, action);
  }
}

void CMainFrame::BuildBars() {
  // value() gives nullptr for an id that has no action.
  const ActionOf actionOf = [this](int id) { return commandActions.value(id); };
  for (QMenu *menu : BuildMenuBar(menuBar(), actionOf)) {
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
    // A disabled item's tip says what it is waiting for.
    menu->setToolTipsVisible(true);
  }

  auto *toolBar = addToolBar(QStringLiteral("Araç Çubuğu"));
  toolBar->setObjectName(QStringLiteral("toolBar"));
  toolBar->setMovable(false);
  BuildToolBar(toolBar, actionOf);

  datePane = new QLabel(this);
  datePane->setObjectName(QStringLiteral("datePane"));
  const QLocale locale(CQrDoc::CollationLocaleName(doc.languageCode));
  datePane->setText(locale.toString(QDate(doc.todayYear, doc.todayMonth, doc.todayDay),
                                    QStringLiteral("MMM dd, yyyy")));
  statusBar()->addPermanentWidget(datePane);

  // Where the data files are; a long path is cut rather than widening the
  // window.
  const QString directory = QDir::toNativeSeparators(doc.startDirectory);
  directoryPane = new QLabel(QStringLiteral("Veri klasörü: %1").arg(directory), this);
  directoryPane->setObjectName(QStringLiteral("directoryPane"));
  directoryPane->setToolTip(directory);
  directoryPane->setTextFormat(Qt::PlainText);
  directoryPane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusBar()->addWidget(directoryPane, 1);
}

void CMainFrame::BuildCentre() {
  panel = new CMainPanel(commands, this);
  // Panel buttons run with their own enable rule and bypass RunCommand, so CommandStarting and
  // CommandDone are not emitted for them.
  connect(panel, &CMainPanel::ButtonCommand, this, [this](int command, EnableRule rule) {
    commands.Run(command, rule, State());
    UpdateCommandStates();
  });
  connect(panel, &CMainPanel::MenuCommand, this, &CMainFrame::RunCommand);
  connect(panel, &CMainPanel::StatesDue, this, &CMainFrame::UpdateCommandStates);

  // The panel keeps its natural size in the middle of a larger window.
  auto *panelPage = new QWidget(this);
  auto *grid = new QGridLayout(panelPage);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(panel, 0, 0, Qt::AlignCenter);

  reportArea = new QWidget(this);
  reportArea->setObjectName(QStringLiteral("reportArea"));
  // Index 0 is the panel page. EndFirstStart, SetReportShown and FitToPanel rely on that.
  centre = new QStackedWidget(this);
  centre->addWidget(panelPage);
  centre->addWidget(reportArea);
  setCentralWidget(centre);
}

// Refreshes at once, so menus and the panel reflect the new handler without waiting for another
// event.
void CMainFrame::SetHandler(int command, std::function<void()> handler) {
  commands.SetHandler(command, std::move(handler));
  UpdateCommandStates();
}

// The states are updated before CommandDone, so listeners see the actions as they now are.
bool CMainFrame::RunCommand(int command) {
  emit CommandStarting();
  const bool ran = commands.Run(command, State());
  UpdateCommandStates();
  emit CommandDone();
  return ran;
}

// Created on first use and reused after that; as a child of the frame it is deleted with it.
CHelpWindow *CMainFrame::Help() {
  if (!help)
    help = new CHelpWindow(commands, this);
  return help;
}

// In report mode the table's panel page for the main window would be wrong, so the printing page
// is shown instead.
void CMainFrame::ShowHelpFor(QWidget *window) {
  if (window == this && reportShown)
    Help()->ShowPage(QStringLiteral("printing.html"), this);
  else
    Help()->ShowForWindow(window);
}

// Returns true while the page is already showing, and false when the data already has
// congregations. By default, opening a folder starts a new copy of the program with "--dir
// <folder>".
bool CMainFrame::ShowFirstStart(DialogRunner runner,
                                std::function<bool(const QString &)> openFolder) {
  if (firstStart)
    return true;
  if (doc.Congregations().Count() != 0)
    return false;
  if (!openFolder)
    openFolder = [](const QString &folder) {
      return QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                     {QStringLiteral("--dir"), folder});
    };
  firstStart = new CFirstStartPage(
      doc, std::move(runner), [this](int command) { return RunCommand(command); },
      std::move(openFolder), this);
  connect(firstStart, &CFirstStartPage::DataChanged, this, &CMainFrame::FollowDataChange);
  connect(firstStart, &CFirstStartPage::Done, this, &CMainFrame::EndFirstStart);
  firstStartArea = new QWidget(this);
  auto *grid = new QGridLayout(firstStartArea);
  grid->addWidget(firstStart, 0, 0, Qt::AlignCenter);
  centre->addWidget(firstStartArea);
  centre->setCurrentWidget(firstStartArea);
  FitToPanel();
  firstStart->setFocus();
  return true;
}

// The stack switches back to the panel before the page is removed. deleteLater lets a call that
// comes from the page's own Done signal return first.
void CMainFrame::EndFirstStart() {
  if (!firstStart)
    return;
  centre->setCurrentIndex(0);
  centre->removeWidget(firstStartArea);
  firstStartArea->deleteLater();
  firstStart = nullptr;
  firstStartArea = nullptr;
  FitToPanel();
  UpdateCommandStates();
}

// The size is saved only when leaving report mode unmaximised. It is restored bounded to the
// screen: 1600×1000 saved on a 1366×728 work area comes back as 1366×728.
void CMainFrame::SetReportShown(bool shown) {
  if (shown == reportShown)
    return;
  if (!shown && !isMaximized())
    reportSize = size();
  reportShown = shown;
  centre->setCurrentWidget(shown ? reportArea : centre->widget(0));
  SetMaximizable(shown);
  if (!shown)
    FitToPanel();
  else if (reportSize.isValid())
    resize(reportSize.boundedTo(screen()->availableGeometry().size()));
  UpdateCommandStates();
}

// The new view takes the old report area's index, so the stack order stays the same.
void CMainFrame::SetReportView(QWidget *view) {
  const int index = centre->indexOf(reportArea);
  centre->removeWidget(reportArea);
  reportArea->deleteLater();
  reportArea = view;
  centre->insertWidget(index, view);
  if (reportShown)
    centre->setCurrentWidget(view);
}

// The panel mode has no maximise box; the report mode has one.
void CMainFrame::SetMaximizable(bool on) {
  // Changing a window flag hides a shown window, so it is shown again.
  const bool visible = isVisible();
  setWindowFlag(Qt::WindowMaximizeButtonHint, on);
  if (visible)
    show();
}

// A maximised window is restored first, because resizing has no effect while maximised.
void CMainFrame::FitToPanel() {
  if (isMaximized())
    showNormal();
  resize(sizeHint().expandedTo(minimumSizeHint()));
}

CommandState CMainFrame::State() const {
  // A set state source takes precedence over the document.
  return stateSource ? stateSource() : CommandState::Of(doc, reportShown);
}

void CMainFrame::SetStateSource(std::function<CommandState()> source) {
  stateSource = std::move(source);
  UpdateCommandStates();
}

void CMainFrame::FollowDataChange() {
  // After data has changed, the local speakers are rebuilt before the states are worked out again.
  doc.BuildLocalSpeakers();
  UpdateCommandStates();
  if (QWidget *view = centralWidget())
    view->update();
}

void CMainFrame::UpdateCommandStates() {
  const CommandState state = State();
  for (auto it = commandActions.cbegin(); it != commandActions.cend(); ++it) {
    QAction *action = it.value();
    action->setEnabled(commands.IsEnabled(it.key(), state));
    // A command held back says what has to come first.
    const Command *command = commands.Find(it.key());
    const QString missing = commands.Missing(it.key(), state);
    const QString name = CCommandTable::PlainText(command->text);
    action->setStatusTip(missing.isEmpty() ? command->whatsThis : missing);
    // No tool tip of its own otherwise: menus then show none, and the
    // toolbar shows the command's name.
    action->setToolTip(missing.isEmpty() ? QString() : QStringLiteral("%1: %2").arg(name, missing));
  }
  panel->UpdateStates(commands, state);
}

void CMainFrame::NotifySettingsChanged() {
  UpdateCommandStates();
  if (QWidget *shown = centre->currentWidget())
    shown->update();
  emit SettingsChanged();
}

// Pane 1 is the date pane; any other number shows a transient message.
void CMainFrame::ShowStatusText(int pane, const QString &text) {
  if (pane == 1)
    datePane->setText(text);
  else
    statusBar()->showMessage(text);
}

QString CMainFrame::StatusText(int pane) const {
  return pane == 1 ? datePane->text() : statusBar()->currentMessage();
}

// Closing is refused while printing. In report mode, closing goes back to the panel instead of
// quitting. Only in panel mode does the frame close, taking the help window with it.
void CMainFrame::closeEvent(QCloseEvent *event) {
  if (printing) {
    doc.Prompts().ShowMessage(QStringLiteral("Use Close Button"));
    event->ignore();
    return;
  }
  if (reportShown) {
    SetReportShown(false);
    event->ignore();
    return;
  }
  if (help)
    help->close();
  event->accept();
}

// Coming back from a dialog or another program: what it changed may change
// what the toolbar allows.
void CMainFrame::changeEvent(QEvent *event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    UpdateCommandStates();
}
