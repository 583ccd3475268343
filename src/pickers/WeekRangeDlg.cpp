/*
 * Lets the user choose a starting week and a week count from two lists filled by CWeekRangeLogic.
 * The constructor builds the widgets, preselects the logic's rows and sets the caption, which is
 * recomputed whenever either list's current row changes. FirstWeek and WeekCount turn the current
 * rows into the result. In Programme mode the export button emits ExportRequested with that range
 * and then rejects the dialog.
 */
#include "pickers/WeekRangeDlg.h"

#include "controls/RowListModel.h"
#include "controls/RowListView.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace {

// Scrolls the top row to the top first, then makes sure the current row is visible, which scrolls
// further only when the current row lies below that page.
void SelectRow(QListView *list, int row, int topRow) {
  QAbstractItemModel *model = list->model();
  list->setCurrentIndex(model->index(row, 0));
  list->scrollTo(model->index(topRow, 0), QAbstractItemView::PositionAtTop);
  list->scrollTo(model->index(row, 0), QAbstractItemView::EnsureVisible);
}

} // namespace

CWeekRangeDlg::CWeekRangeDlg(const CQrDoc &doc, int mode, QWidget *parent)
    : QDialog(parent), logic(doc, mode) {
  setObjectName(QStringLiteral("weekRangeDlg"));
  Build();
  // Preselect runs before UpdateCaption, so the first caption matches the preselected rows.
  Preselect();
  UpdateCaption();
}

void CWeekRangeDlg::Build() {
  weeks = new CRowListModel(this);
  weeks->Reset(logic.WeekRows(), [this](int row) { return logic.WeekText(row); });
  counts = new CRowListModel(this);
  counts->Reset(logic.CountRows(), &CWeekRangeLogic::CountText);

  weekList = CreateRowListView(this, QStringLiteral("weekList"), weeks);
  countList = CreateRowListView(this, QStringLiteral("countList"), counts);
  auto *weekLabel = new QLabel(QStringLiteral("&Başlangıç Haftası"), this);
  weekLabel->setBuddy(weekList);
  auto *countLabel = new QLabel(QStringLiteral("&Hafta sayısı"), this);
  countLabel->setBuddy(countList);
  weekList->setAccessibleName(QStringLiteral("Başlangıç Haftası"));
  countList->setAccessibleName(QStringLiteral("Hafta sayısı"));

  auto *buttons = new QDialogButtonBox(this);
  // Outside the button box, which would show it again.
  exportButton = new QPushButton(QStringLiteral("&Gönder"), this);
  exportButton->setObjectName(QStringLiteral("exportButton"));
  exportButton->setVisible(logic.Mode() == CWeekRangeLogic::Programme);
  connect(exportButton, &QPushButton::clicked, this, [this] {
    emit ExportRequested(FirstWeek(), WeekCount());
    // Rejects after emitting, so the caller does not also treat the dialog as accepted.
    reject();
  });
  okButton = buttons->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
  okButton->setObjectName(QStringLiteral("okButton"));
  okButton->setDefault(true);
  cancelButton = buttons->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
  cancelButton->setObjectName(QStringLiteral("cancelButton"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto *grid = new QGridLayout(this);
  grid->addWidget(weekLabel, 0, 0);
  grid->addWidget(countLabel, 0, 1);
  grid->addWidget(weekList, 1, 0);
  grid->addWidget(countList, 1, 1);
  grid->addWidget(exportButton, 2, 0, Qt::AlignLeft);
  grid->addWidget(buttons, 2, 1);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 1);

  // Any current-row change in either list recomputes the caption.
  for (QListView *list : {weekList, countList})
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CWeekRangeDlg::UpdateCaption);
}

void CWeekRangeDlg::Preselect() {
  SelectRow(weekList, logic.PreselectedWeekRow(), logic.TopWeekRow());
  SelectRow(countList, logic.PreselectedCountRow(), logic.TopCountRow());
  weekList->setFocus();
}

int CWeekRangeDlg::SelectedRow(const QListView *list) const {
  const QModelIndex current = list->currentIndex();
  // A list with no current row reads as row 0.
  return current.isValid() ? current.row() : 0;
}

void CWeekRangeDlg::UpdateCaption() {
  setWindowTitle(logic.Caption(SelectedRow(weekList), SelectedRow(countList)));
}

CWeek CWeekRangeDlg::FirstWeek() const { return logic.WeekAt(SelectedRow(weekList)); }

// Count row n means n + 1 weeks, so row 3 gives 4.
int CWeekRangeDlg::WeekCount() const { return SelectedRow(countList) + 1; }
