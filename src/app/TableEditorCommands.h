#pragma once

#include "controls/DialogRunner.h"

class CMainFrame;
class CQrDoc;

// The commands that open the editors of the small tables and of our
// congregation: talks and topics, circuits, our congregation.
void InstallTableEditorCommands(CMainFrame &frame, CQrDoc &doc, DialogRunner runner);
