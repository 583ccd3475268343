#pragma once

#include "pickers/AvailabilityLogic.h"

#include <QDialog>

#include <optional>

class CQrDoc;
class CRowListModel;
class QCheckBox;
class QLabel;
class QListView;
class QPushButton;

// The weeks of the next year in which a brother is not available. In: his
// key, his suspended flag, view only. Out, after OK: the changes (applied
// by the caller with AvailabilityChanges::ApplyTo) and the suspended flag.
// Only a caller that takes the flag back hands one in: without it, and in
// view only, the "Askıya Al" box is not offered, since it would do nothing.
class CAvailabilityDlg : public QDialog {
  Q_OBJECT
public:
  CAvailabilityDlg(const CQrDoc &doc, std::uint16_t speakerKey, std::optional<bool> suspended,
                   bool viewOnly, QWidget *parent = nullptr);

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

  CAvailabilityLogic logic;
  CRowListModel *weeks = nullptr;
};
