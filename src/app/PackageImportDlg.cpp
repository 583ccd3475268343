/*
 * Extends the plan import dialog for received packages by adding a group box that lists the
 * brothers the package no longer names. The widgets come from the base class's OwnWidgets and
 * UpdateOwnWidgets overrides, and all texts and visibility come from CPackageImportLogic.
 */
#include "app/PackageImportDlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

CPackageImportDlg::CPackageImportDlg(CQrDoc &doc, const Package &package, const QString &path,
                                     DialogRunner runner, QWidget *parent)
    : CPlanImportDlg(doc, std::move(runner), parent), logic(doc, package, path) {
  setObjectName(QStringLiteral("packageImportDlg"));
  Start(QStringLiteral("Paketteki biraderler"));
}

QList<QWidget *> CPackageImportDlg::OwnWidgets() {
  // The group and its label are parented to the dialog, and the layout belongs to the group.
  takeOutGroup = new QGroupBox(QStringLiteral("Kaldırılacak biraderler"), this);
  takeOutGroup->setObjectName(QStringLiteral("takeOutGroup"));
  takeOutLabel = AddLabel(QStringLiteral("takeOutLabel"));
  (new QVBoxLayout(takeOutGroup))->addWidget(takeOutLabel);
  return {takeOutGroup};
}

void CPackageImportDlg::UpdateOwnWidgets() {
  // The group is hidden when the plan takes no one out, but its label text is still set.
  takeOutGroup->setVisible(logic.TakeOutShown());
  takeOutLabel->setText(logic.TakeOutText());
}
