#pragma once

#include "editors/DutyListLogic.h"

#include <QDialog>

class CRowListModel;
class QLabel;
class QListView;
class QPushButton;

// Which of our brothers serve as outgoing speakers, chairmen or readers;
// also the chooser of a chairman or reader for a week and of a brother for
// his duty report. The dialog only reads the document; after OK the caller
// applies the roles and reads the choice:
//
//   CDutyListDlg dlg(doc, {4, true, current, weekIndex}, parent);
//   if (runner.run(dlg) == QDialog::Accepted) {
//     dlg.Logic().ApplyTo(doc);
//     chosen = dlg.Chosen(); // speaker index + 1, 0 for none
//   }
class CDutyListDlg : public QDialog {
  Q_OBJECT
public:
  CDutyListDlg(const CQrDoc &doc, const DutyListInput &input, QWidget *parent = nullptr);

  int Chosen() const { return logic.Chosen(); }
  const CDutyListLogic &Logic() const { return logic; }

  QListView *editList = nullptr;
  QListView *roleList = nullptr;
  QLabel *noteLabel = nullptr;
  QPushButton *toggleButton = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;

  void accept() override;

private:
  void Refresh();
  void WriteRoles();

  CDutyListLogic logic;
  CRowListModel *editRows = nullptr;
  CRowListModel *rows = nullptr;
};
