/*
 * Lays out the import preview: every text, row list and enabling choice comes from a
 * CCsvImportLogic built from the plan and the path, and the dialog only arranges widgets and hides
 * the parts with nothing to show. Accepting the dialog tells the caller to apply the plan; closing
 * it changes nothing.
 */
#include "app/CsvImportDlg.h"

#include "controls/RowListModel.h"
#include "controls/RowListView.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

CCsvImportDlg::CCsvImportDlg(const CsvPlan &plan, const QString &path, QWidget *parent)
    : QDialog(parent), logic(plan, path) {
  setObjectName(QStringLiteral("csvImportDlg"));
  setWindowTitle(logic.Caption());
  summaryLabel = AddLabel(QStringLiteral("summaryLabel"), logic.SummaryText());
  auto *rows = new CRowListModel(this);
  // Filled once: the plan is fixed while the dialog is open, so neither list is ever refilled.
  rows->Reset(logic.Rows(), [this](int row) { return logic.RowText(row); });
  rowList = CreateRowListView(this, QStringLiteral("rowList"), rows);
  rowList->setAccessibleName(QStringLiteral("Alınacak satırlar"));
  auto *listLabel = new QLabel(QStringLiteral("&Satırlar"), this);
  listLabel->setBuddy(rowList);
  additionsLabel = AddLabel(QStringLiteral("additionsLabel"), logic.AdditionsText());
  // The optional parts are the additions label, the bad-row group and the block label; each is
  // hidden when it has no text or no rows, so only what applies takes room.
  additionsLabel->setVisible(!additionsLabel->text().isEmpty());

  badGroup = new QGroupBox(logic.BadTitle(), this);
  badGroup->setObjectName(QStringLiteral("badGroup"));
  auto *bad = new CRowListModel(this);
  bad->Reset(logic.BadRows(), [this](int row) { return logic.BadRowText(row); });
  badList = CreateRowListView(badGroup, QStringLiteral("badList"), bad);
  badList->setAccessibleName(logic.BadTitle());
  (new QVBoxLayout(badGroup))->addWidget(badList);
  badGroup->setVisible(logic.BadRows() > 0);
  blockLabel = AddLabel(QStringLiteral("blockLabel"), logic.BlockText());
  blockLabel->setVisible(!blockLabel->text().isEmpty());

  auto *buttons = new QDialogButtonBox(this);
  okButton = buttons->addButton(QStringLiteral("Al"), QDialogButtonBox::AcceptRole);
  okButton->setObjectName(QStringLiteral("okButton"));
  // When the logic says the plan cannot be imported, "Al" is neither enabled nor the default, so
  // Enter cannot accept and only "İptal" remains.
  okButton->setEnabled(logic.CanImport());
  okButton->setDefault(logic.CanImport());
  cancelButton = buttons->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
  cancelButton->setObjectName(QStringLiteral("cancelButton"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto *layout = new QVBoxLayout(this);
  // The casts give the initializer list one element type, QWidget *, so the mixed widget pointers
  // fit in one loop.
  for (QWidget *w : {static_cast<QWidget *>(summaryLabel), static_cast<QWidget *>(listLabel),
                     static_cast<QWidget *>(rowList), static_cast<QWidget *>(additionsLabel),
                     static_cast<QWidget *>(badGroup), static_cast<QWidget *>(blockLabel),
                     static_cast<QWidget *>(buttons)})
    layout->addWidget(w);
  // At least 560 by 420 pixels and larger where the contents ask for it, e.g. a size hint of 500
  // by 600 gives 560 by 600.
  resize(sizeHint().expandedTo(QSize(560, 420)));
}

QLabel *CCsvImportDlg::AddLabel(const QString &name, const QString &text) {
  auto *label = new QLabel(text, this);
  label->setObjectName(name);
  // Word wrap lets long texts wrap within the dialog's width instead of widening it.
  label->setWordWrap(true);
  return label;
}
