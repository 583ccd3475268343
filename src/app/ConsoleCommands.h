#pragma once

#include "controls/DialogRunner.h"

class CMainFrame;
class CQrDoc;
class CTabSchedule;

// Puts the pages that exist into a new console under their indices.
void AddConsolePages(CTabSchedule &sheet, CQrDoc &doc, DialogRunner runner);
// The commands that open the console on one of its pages: the local talks
// so far; the other pages' commands stay disabled until their pages join.
void InstallConsoleCommands(CMainFrame &frame, CQrDoc &doc, DialogRunner runner);
