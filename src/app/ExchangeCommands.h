#pragma once

#include "controls/DialogRunner.h"

class CMainFrame;
class CQrDoc;
class CWeekRangeDlg;

// The package commands: writing a congregation's package and receiving one.
void InstallExchangeCommands(CMainFrame &frame, CQrDoc &doc, DialogRunner runner);

// The week range picker's "Gönder" writes ptsched.txt for the weeks chosen.
void ConnectProgrammeExport(CWeekRangeDlg &dlg, CQrDoc &doc);

// Receives the package at path: reads it, shows the import dialog and
// applies what the user chose. False when nothing was imported.
bool ReceivePackage(CQrDoc &doc, const QString &path, DialogRunner runner, QWidget *parent);
