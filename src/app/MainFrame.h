#pragma once

#include <QMainWindow>

class CQrDoc;

// The program's main window.
class CMainFrame : public QMainWindow {
  Q_OBJECT
public:
  explicit CMainFrame(CQrDoc &doc, QWidget *parent = nullptr);

private:
  CQrDoc &doc;
};
