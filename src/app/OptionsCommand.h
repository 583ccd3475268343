#pragma once

#include "controls/DialogRunner.h"

class CMainFrame;
class CQrDoc;

// "Seçenekler": the options dialog; the settings file is written however
// it closes, and the views are redrawn when anything changed.
void InstallOptionsCommand(CMainFrame &frame, CQrDoc &doc, DialogRunner runner);
