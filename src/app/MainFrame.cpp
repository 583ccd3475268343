#include "app/MainFrame.h"

#include "app/WindowTitle.h"
#include "store/QrDoc.h"

CMainFrame::CMainFrame(CQrDoc &doc, QWidget *parent) : QMainWindow(parent), doc(doc) {
  setObjectName(QStringLiteral("mainFrame"));
  setWindowTitle(WindowTitle());
  resize(640, 480);
}
