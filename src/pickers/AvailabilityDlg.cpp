/*
 * Builds the availability dialog's widgets around a CAvailabilityLogic that holds one brother's
 * weeks. The constructor builds the widgets, selects the rows of weeks he was already unavailable
 * in, then shows their count. The list's selection is the only record of the user's choice until
 * Changes compares it with the marks taken on entry. The suspend box is shown only when a flag was
 * handed in and the dialog is not view only.
 */
#include "pickers/AvailabilityDlg.h"

#include "controls/RowListModel.h"
#include "store/StringTable.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>

CAvailabilityDlg::CAvailabilityDlg(const CQrDoc &doc, std::uint16_t speakerKey,
                                   std::optional<bool> suspended, bool viewOnly, QWidget *parent)
    : QDialog(parent), logic(doc, speakerKey, viewOnly) {
  setObjectName(QStringLiteral("availabilityDlg"));
  setWindowTitle(logic.Title());
  Build();
  // Without a flag the box stays unchecked and hidden, so Suspended returns false.
  suspendBox->setChecked(suspended.value_or(false));
  suspendBox->setVisible(suspended.has_value() && !viewOnly);
  // MarkRows needs the list and model that Build made. UpdateCount is also called directly, so the
  // label shows 0 even when no mark fires a selection change.
  MarkRows();
  UpdateCount();
  weekList->setFocus();
}

void CAvailabilityDlg::Build() {
  instruction = new QLabel(QStringLiteral("MÜSAİT OLMADIĞI haftaları seç"), this);
  weeks = new CRowListModel(this);
  // The model always has CAvailabilityLogic::Rows rows, and each row's text comes from
  // logic.RowText.
  weeks->Reset(CAvailabilityLogic::Rows, [this](int row) { return logic.RowText(row); });
  weekList = new QListView(this);
  weekList->setObjectName(QStringLiteral("weekList"));
  weekList->setModel(weeks);
  weekList->setUniformItemSizes(true);
  weekList->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  weekList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  weekList->setAccessibleName(instruction->text());
  // A brother not yet saved has no weeks to change.
  weekList->setSelectionMode(logic.HasBrother() ? QAbstractItemView::MultiSelection
                                                : QAbstractItemView::NoSelection);
  instruction->setBuddy(weekList);

  countLabel = new QLabel(this);
  countLabel->setObjectName(QStringLiteral("countLabel"));
  suspendBox = new QCheckBox(QStringLiteral("&Askıya Al"), this);
  suspendBox->setObjectName(QStringLiteral("suspendBox"));
  okButton = new QPushButton(QStringLiteral("Tamam"), this);
  okButton->setObjectName(QStringLiteral("okButton"));
  okButton->setDefault(true);
  cancelButton = new QPushButton(QStringLiteral("İptal"), this);
  cancelButton->setObjectName(QStringLiteral("cancelButton"));
  // View only hides OK and the instruction and renames Cancel to Close, leaving no button that
  // accepts.
  if (logic.ViewOnly()) {
    okButton->setVisible(false);
    instruction->setVisible(false);
    cancelButton->setText(LoadText(TextId::Close));
  }

  auto *count = new QHBoxLayout;
  count->addWidget(new QLabel(QStringLiteral("Müsait Değil"), this));
  count->addWidget(countLabel);
  count->addWidget(new QLabel(QStringLiteral("Hafta"), this));
  count->addStretch();
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(suspendBox);
  buttons->addStretch();
  buttons->addWidget(okButton);
  buttons->addWidget(cancelButton);
  auto *grid = new QGridLayout(this);
  grid->addWidget(instruction, 0, 0);
  grid->addWidget(weekList, 1, 0);
  grid->addLayout(count, 2, 0);
  grid->addLayout(buttons, 3, 0);

  // Every change of the selection recounts the label.
  connect(weekList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &CAvailabilityDlg::UpdateCount);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void CAvailabilityDlg::MarkRows() {
  QItemSelection selection;
  const std::vector<bool> &marked = logic.MarkedOnEntry();
  for (int row = 0; row < CAvailabilityLogic::Rows; ++row)
    if (marked[std::size_t(row)])
      selection.select(weeks->index(row, 0), weeks->index(row, 0));
  // The Select flag adds to the selection without clearing it.
  weekList->selectionModel()->select(selection, QItemSelectionModel::Select);
  const int first = logic.FirstMarkedRow();
  // Scrolls to the first marked week, or to row 0 when none is marked and FirstMarkedRow gives -1.
  weekList->scrollTo(weeks->index(std::max(first, 0), 0), QAbstractItemView::PositionAtTop);
}

std::vector<bool> CAvailabilityDlg::SelectedRows() const {
  std::vector<bool> selected(CAvailabilityLogic::Rows, false);
  // A one-column list gives one selected index per selected row.
  for (const QModelIndex &index : weekList->selectionModel()->selectedIndexes())
    selected[std::size_t(index.row())] = true;
  return selected;
}

void CAvailabilityDlg::UpdateCount() {
  countLabel->setText(
      CAvailabilityLogic::CountText(int(weekList->selectionModel()->selectedIndexes().size())));
}

// The logic returns empty changes when the dialog is not editable, whatever is selected.
AvailabilityChanges CAvailabilityDlg::Changes() const { return logic.ChangesFor(SelectedRows()); }

bool CAvailabilityDlg::Suspended() const { return suspendBox->isChecked(); }
