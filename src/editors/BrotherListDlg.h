#pragma once

#include "controls/DialogRunner.h"
#include "editors/BrotherListLogic.h"

#include <QDialog>

class CQrDoc;
class CRowListModel;
class CTypeAheadListBox;
class QLabel;
class QPushButton;

// The brothers list: the entry to the brother editor and, in its choosing
// forms, the dialog that chooses a brother. In: BrotherListInput. Out,
// after OK in a choosing form: ChosenIndex() (a speaker index position, -1
// for none) and ChoseNobody(). The plain list edits through the editor.
class CBrotherListDlg : public QDialog {
  Q_OBJECT
public:
  CBrotherListDlg(CQrDoc &doc, const BrotherListInput &input, DialogRunner runner,
                  QWidget *parent = nullptr);

  const CBrotherListLogic &Logic() const { return logic; }
  int ChosenIndex() const { return logic.ChosenIndex(); }
  bool ChoseNobody() const { return logic.ChoseNobody(); }

  CTypeAheadListBox *brotherList = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;
  QPushButton *addButton = nullptr;
  QLabel *markLabel = nullptr;
  QLabel *suspendedLabel = nullptr;

private:
  void Build();
  void Refill();
  void Ok();
  void Add();
  void AddFromOtherCongregation();
  void OpenEditor(bool asNew);
  void UpdateOkButton();

  CQrDoc &doc;
  DialogRunner runner;
  CBrotherListLogic logic;
  CRowListModel *rows = nullptr;
};
