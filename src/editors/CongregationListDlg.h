#pragma once

#include "controls/DialogRunner.h"
#include "editors/CongregationListLogic.h"

#include <QDialog>

class CQrDoc;
class CRowListModel;
class CTypeAheadListBox;
class QPushButton;

struct CongregationListInput {
  // OK returns the selected congregation instead of opening the editor.
  bool chooseMode = false;
  // The row selected on opening.
  int selectedRow = 0;
};

// The congregation list: the entry to the congregation editor and, in
// choose mode, the dialog that chooses a congregation. Out, after OK in
// choose mode: ChosenPosition() and ChosenKey() (-1 and 0 for none).
class CCongregationListDlg : public QDialog {
  Q_OBJECT
public:
  CCongregationListDlg(CQrDoc &doc, const CongregationListInput &input, DialogRunner runner,
                       QWidget *parent = nullptr);

  const CCongregationListLogic &Logic() const { return logic; }
  int ChosenPosition() const { return logic.ChosenPosition(); }
  std::uint16_t ChosenKey() const { return logic.ChosenKey(); }

  CTypeAheadListBox *congregationList = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;
  QPushButton *addButton = nullptr;

private:
  void Build();
  void Refill();
  void Ok();
  void OpenEditor(bool asNew);

  CQrDoc &doc;
  DialogRunner runner;
  CCongregationListLogic logic;
  CRowListModel *rows = nullptr;
};
