#pragma once

#include "controls/DialogRunner.h"
#include "editors/MapLogic.h"

#include <QDialog>

class CMapPictureButton;
class CQrDoc;
class QPushButton;

// A congregation's map picture, and the choice of another picture file.
// In: the stored map file name. Out, after OK: the name to store (the
// caller stores it in the congregation record).
class CMapDlg : public QDialog {
  Q_OBJECT
public:
  CMapDlg(CQrDoc &doc, const QString &mapFile, DialogRunner runner, QWidget *parent = nullptr);

  QString MapFile() const { return logic.Result(); }
  const CMapLogic &Logic() const { return logic; }

  CMapPictureButton *pictureArea = nullptr;
  QPushButton *chooseButton = nullptr;
  QPushButton *helpButton = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;

private:
  void Choose();
  void ShowPicture();

  CQrDoc &doc;
  DialogRunner runner;
  CMapLogic logic;
};
