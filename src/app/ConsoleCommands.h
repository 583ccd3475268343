#pragma once

#include "controls/DialogRunner.h"

class CMainFrame;
class CQrDoc;
class CTabSchedule;

// Puts the pages the options call for into a new console under their
// indices.
void AddConsolePages(CTabSchedule &sheet, CQrDoc &doc, DialogRunner runner);
// The commands of the menu and the panel that open the console on one of
// its pages; each stays under its own enabling rule.
void InstallConsoleCommands(CMainFrame &frame, CQrDoc &doc, DialogRunner runner);
