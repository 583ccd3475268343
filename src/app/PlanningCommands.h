#pragma once

#include "controls/DialogRunner.h"

class CMainFrame;
class CQrDoc;

// The commands that open the planning aids directly: the talk history, the
// outgoing history and the speaker history.
void InstallPlanningCommands(CMainFrame &frame, const CQrDoc &doc, DialogRunner runner);
