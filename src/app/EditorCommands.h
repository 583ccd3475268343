#pragma once

#include "controls/DialogRunner.h"

class CMainFrame;
class CQrDoc;

// The commands that open the record editors for brothers and
// congregations, and the availability of any brother through the brother
// chooser.
void InstallEditorCommands(CMainFrame &frame, CQrDoc &doc, DialogRunner runner);
