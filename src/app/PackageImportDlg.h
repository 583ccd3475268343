#pragma once

#include "app/PackageImportLogic.h"
#include "app/PlanImportDlg.h"

class QGroupBox;

// "Al": shows what importing a received package would do and lets the
// user choose the name, the circuit and the brothers; below, the brothers
// the package no longer lists. In: the package read and its path. Out,
// after OK: the plan and the selection (CPackageImportLogic::Plan,
// Selection), which the caller applies. Changes nothing in the document.
class CPackageImportDlg : public CPlanImportDlg {
  Q_OBJECT
public:
  CPackageImportDlg(CQrDoc &doc, const Package &package, const QString &path, DialogRunner runner,
                    QWidget *parent = nullptr);

  const CPackageImportLogic &Logic() const { return logic; }

  QGroupBox *takeOutGroup = nullptr;
  QLabel *takeOutLabel = nullptr;

private:
  CPlanImportLogic &ImportLogic() override { return logic; }
  QList<QWidget *> OwnWidgets() override;
  void UpdateOwnWidgets() override;

  CPackageImportLogic logic;
};
