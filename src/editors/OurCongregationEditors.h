#pragma once

#include "controls/DialogRunner.h"
#include "editors/OurCongregationDlg.h"

class CQrDoc;

// The congregation chooser and the congregation editor as the
// "Cemaatimiz" dialog opens them.
OurCongregationHooks OurCongregationEditors(CQrDoc &doc, DialogRunner runner);
