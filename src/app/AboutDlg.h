#pragma once

#include <QDialog>

class QLabel;

// The About box: product line, program icon, version line and the
// directory the program works in (where its data files are). Its size is
// fixed.
class CAboutDlg : public QDialog {
  Q_OBJECT
public:
  explicit CAboutDlg(const QString &directory, QWidget *parent = nullptr);

  QLabel *productLabel = nullptr;
  QLabel *versionLabel = nullptr;
  QLabel *directoryLabel = nullptr;
};
