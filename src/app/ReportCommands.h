#pragma once

#include "controls/DialogRunner.h"

class CMainFrame;
class CQrDoc;
class CQrView;

// Creates the report view in the frame and installs the commands it
// serves: the reports, printing, preview, printer setup, PDF and fonts.
CQrView *InstallReportCommands(CMainFrame &frame, CQrDoc &doc, DialogRunner runner);
