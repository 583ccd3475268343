#pragma once

#include "pickers/WeekRangeLogic.h"
#include "store/Week.h"

#include <QDialog>

class CQrDoc;
class CRowListModel;
class QListView;
class QPushButton;

// Asks a report that covers a run of weeks for its first week and its
// number of weeks. In: the mode (CWeekRangeLogic::Mode). Out, after OK: the
// first week's index and the count. Changes nothing in the document; its
// "Gönder" asks the caller to export the weeks (ExportRequested).
class CWeekRangeDlg : public QDialog {
  Q_OBJECT
public:
  CWeekRangeDlg(const CQrDoc &doc, int mode, QWidget *parent = nullptr);

  // The selection as it stands; what the caller reads after OK.
  CWeek FirstWeek() const;
  int WeekCount() const;

  QListView *weekList = nullptr;
  QListView *countList = nullptr;
  QPushButton *exportButton = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;

signals:
  // "Gönder" (programme mode): the weeks chosen are to be written to the
  // programme file; the dialog then closes as cancelled.
  void ExportRequested(CWeek firstWeek, int weekCount);

private:
  void Build();
  void Preselect();
  void UpdateCaption();
  int SelectedRow(const QListView *list) const;

  CWeekRangeLogic logic;
  CRowListModel *weeks = nullptr;
  CRowListModel *counts = nullptr;
};
