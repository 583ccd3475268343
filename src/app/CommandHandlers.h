#pragma once

#include "controls/DialogRunner.h"

class CMainFrame;

// Connects every command of the main window to its feature: the window's
// own commands (exit, help, About), then each group's installer. The main
// window knows no feature; the program calls this once the window exists.
void InstallCommandHandlers(CMainFrame &frame, DialogRunner runner);
