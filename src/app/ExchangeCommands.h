#pragma once

#include "controls/DialogRunner.h"

class CMainFrame;
class CQrDoc;
class CWeekRangeDlg;

// The package and speaker sheet commands: writing a congregation's package
// or sheet and receiving one.
void InstallExchangeCommands(CMainFrame &frame, CQrDoc &doc, DialogRunner runner);

// The week range picker's "Gönder" writes ptsched.txt for the weeks chosen.
void ConnectProgrammeExport(CWeekRangeDlg &dlg, CQrDoc &doc);

// Receives the speaker sheet at path: reads its data, shows the import
// dialog and applies what the user chose. False when nothing was imported.
bool ReceiveSheet(CQrDoc &doc, const QString &path, DialogRunner runner, QWidget *parent);

// Writes the congregation with this key as a speaker sheet at path; an
// existing file is replaced after a question unless replaceConfirmed.
bool SendSheet(CQrDoc &doc, int key, const QString &path, bool replaceConfirmed = false);

// Receives the package at path: reads it, shows the import dialog and
// applies what the user chose. False when nothing was imported.
bool ReceivePackage(CQrDoc &doc, const QString &path, DialogRunner runner, QWidget *parent);
