#pragma once

#include "pickers/AvailabilityLogic.h"

#include <QDialog>

class CQrDoc;
class CRowListModel;
class QCheckBox;
class QLabel;
class QListView;
class QPushButton;

// The weeks of the next year in which a brother is not available. In: his
// key, his suspended flag, view only. Out, after OK: the changes (applied
// by the caller with AvailabilityChanges::ApplyTo) and the suspended flag.
class CAvailabilityDlg : public QDialog {
  Q_OBJECT
public:
  CAvailabilityDlg(const CQrDoc &doc, std::uint16_t speakerKey, bool suspended, bool viewOnly,
                   QWidget *parent = nullptr);

  AvailabilityChanges Changes() const;
  bool Suspended() const;

  QLabel *instruction = nullptr;
  QListView *weekList = nullptr;
  QLabel *countLabel = nullptr;
  QCheckBox *suspendBox = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;

private:
  void Build();
  void MarkRows();
  void UpdateCount();
  std::vector<bool> SelectedRows() const;

  AvailabilityLogic logic;
  CRowListModel *weeks = nullptr;
};
