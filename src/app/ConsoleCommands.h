#pragma once

#include "controls/DialogRunner.h"

#include <functional>

class CMainFrame;
class CQrDoc;
class CConsoleDlg;
class CPlanningWeek;

// Puts the pages the options call for into a new console under their
// indices.
void AddConsolePages(CConsoleDlg &sheet, CQrDoc &doc, CPlanningWeek &planning, DialogRunner runner);
// The console commands of the menu and the panel call opener with the tab
// their options give; each stays under its own enabling rule.
void SetConsoleOpener(CMainFrame &frame, std::function<void(int startPage)> opener);
// The commands of the menu and the panel that open the console on one of
// its pages; each stays under its own enabling rule.
void InstallConsoleCommands(CMainFrame &frame, CQrDoc &doc, DialogRunner runner);
