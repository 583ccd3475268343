#pragma once

#include "app/CsvImportLogic.h"

#include <QDialog>

class CRowListModel;
class QGroupBox;
class QLabel;
class QListView;
class QPushButton;

// Shows what importing a spreadsheet file would do: the rows added,
// changed and left as they are, the circuits and coordinators added, and
// the rows that are not taken with their line numbers. In: the plan and
// the file's path. Out: accepted or not; the caller applies the plan.
// Changes nothing in the document.
class CCsvImportDlg : public QDialog {
  Q_OBJECT
public:
  CCsvImportDlg(const CsvPlan &plan, const QString &path, QWidget *parent = nullptr);

  const CCsvImportLogic &Logic() const { return logic; }

  QLabel *summaryLabel = nullptr;
  QListView *rowList = nullptr;
  QLabel *additionsLabel = nullptr;
  QGroupBox *badGroup = nullptr;
  QListView *badList = nullptr;
  QLabel *blockLabel = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;

private:
  QLabel *AddLabel(const QString &name, const QString &text);

  CCsvImportLogic logic;
};
