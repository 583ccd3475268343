#pragma once

#include "controls/DialogRunner.h"

class CMainFrame;
class CQrDoc;
class CQrView;

// The notice for an outgoing speaker and the letter to an incoming one:
// each asks for its week (and slot) in the talk history's chooser mode and
// shows the page; a map that cannot be read is said once, here.
void InstallLetterCommands(CMainFrame &frame, CQrDoc &doc, CQrView *view, DialogRunner runner);
