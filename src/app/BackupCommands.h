#pragma once

#include "controls/DialogRunner.h"

class CMainFrame;
class CQrDoc;

// "Yedek Al" and "Geri Yükle": the backup dialog in either direction; after
// a restore the document works on the restored files.
void InstallBackupCommands(CMainFrame &frame, CQrDoc &doc, DialogRunner runner);
