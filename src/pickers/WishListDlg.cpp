/*
 * A dialog around a CWishListLogic. Every button acts on the logic first. FillList then rebuilds
 * the list model from the logic's rows, and ShowSelection copies its selected row into the title,
 * the priority buttons and the delete button. The selectionChanged handler is the only path from
 * the view back to the logic's selection. Add runs the talk picker through the given runner, and
 * print sends the working copy to the default printer. The document is only read here.
 */
#include "pickers/WishListDlg.h"

#include "controls/DefaultPrinter.h"
#include "controls/RowListModel.h"
#include "controls/TabStopDelegate.h"
#include "pickers/PickerWidgets.h"
#include "pickers/TalkPickerDlg.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace PickerWidgets;

CWishListDlg::CWishListDlg(const CQrDoc &doc, CWeek plannedWeek, DialogRunner runner,
                           QWidget *parent)
    : QDialog(parent), doc(doc), runner(std::move(runner)), logic(doc, plannedWeek) {
  setObjectName(QStringLiteral("wishListDlg"));
  setWindowTitle(QStringLiteral("İhtiyacımız olan Konuşmalar"));
  Build();
  FillList();
  // Focus starts on the list, where the logic has already selected the first row, if any.
  talkList->setFocus();
}

QWidget *CWishListDlg::BuildPriorities() {
  auto *box = new QGroupBox(QStringLiteral(" Öncelik "), this);
  priorities = new QButtonGroup(this);
  highButton = new QRadioButton(QStringLiteral("&Yüksek"), box);
  mediumButton = new QRadioButton(QStringLiteral("&Orta"), box);
  lowButton = new QRadioButton(QStringLiteral("&Düşük"), box);
  auto *column = new QVBoxLayout(box);
  // Each button's id is its CWishListTable priority, so idClicked hands PriorityClicked the very
  // value SetPriority expects, and ShowSelection can look the button up by SelectedPriority.
  const std::pair<QRadioButton *, int> buttons[] = {{highButton, CWishListTable::High},
                                                    {mediumButton, CWishListTable::Medium},
                                                    {lowButton, CWishListTable::Low}};
  for (const auto &[button, priority] : buttons) {
    priorities->addButton(button, priority);
    column->addWidget(button);
  }
  highButton->setObjectName(QStringLiteral("highButton"));
  mediumButton->setObjectName(QStringLiteral("mediumButton"));
  lowButton->setObjectName(QStringLiteral("lowButton"));
  connect(priorities, &QButtonGroup::idClicked, this, &CWishListDlg::PriorityClicked);
  return box;
}

void CWishListDlg::Build() {
  rows = new CRowListModel(this);
  talkList =
      MakeList(this, QStringLiteral("talkList"), QStringLiteral("İstenen konuşmalar"), rows, {});
  // A fixed-pitch font keeps the tab-stop columns even from row to row; MakeHeadings below gets
  // the same font so its titles sit over them.
  talkList->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  talkList->setItemDelegate(new CTabStopDelegate(RowTabStops, talkList));
  // At least 14 text lines tall.
  talkList->setMinimumHeight(talkList->fontMetrics().height() * 14);
  titleLabel = new QLabel(this);
  titleLabel->setObjectName(QStringLiteral("titleLabel"));
  titleLabel->setWordWrap(true);

  addButton = new QPushButton(QStringLiteral("&Ekle"), this);
  addButton->setObjectName(QStringLiteral("addButton"));
  deleteButton = new QPushButton(QStringLiteral("&Sil"), this);
  deleteButton->setObjectName(QStringLiteral("deleteButton"));
  printButton = new QPushButton(QStringLiteral("&Yazdır"), this);
  printButton->setObjectName(QStringLiteral("printButton"));
  QDialogButtonBox *buttons =
      PickerWidgets::MakeOkCancel(this, okButton, cancelButton, Qt::Vertical);

  auto *left = new QVBoxLayout;
  QWidget *headings = MakeHeadings(
      this, RowTabStops,
      {QStringLiteral("Konuşma"), QStringLiteral("Öncelik"), QStringLiteral("Son Veriliş")},
      talkList->font());
  left->addWidget(headings);
  left->addWidget(talkList, 1);
  left->addWidget(titleLabel);
  auto *right = new QVBoxLayout;
  right->addWidget(BuildPriorities());
  for (QPushButton *button : {addButton, deleteButton, printButton})
    right->addWidget(button);
  right->addStretch(1);
  right->addWidget(buttons);
  auto *layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(right);

  connect(addButton, &QPushButton::clicked, this, &CWishListDlg::AddTalks);
  connect(deleteButton, &QPushButton::clicked, this, &CWishListDlg::DeleteTalk);
  connect(printButton, &QPushButton::clicked, this, &CWishListDlg::PrintList);
  // Forwards the view's selection to the logic. A click on no row reaches Select as whatever
  // SelectedRow returns, and Select turns anything out of range into -1.
  connect(talkList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    logic.Select(SelectedRow(talkList));
    ShowSelection();
  });
}

void CWishListDlg::FillList() {
  // Without the blocker, the model reset and setCurrentIndex would fire the handler above and
  // overwrite the logic's remembered row with the view's state partway through the refill.
  const QSignalBlocker quiet(talkList->selectionModel());
  rows->Reset(logic.Rows(), [this](int row) { return logic.RowText(row); });
  // After deleting the last row the logic holds -1, so no current index is set.
  if (logic.SelectedRow() >= 0)
    talkList->setCurrentIndex(rows->index(logic.SelectedRow(), 0));
  // An empty list has nothing to delete; talks added later can be.
  deleteButton->setVisible(logic.Rows() > 0);
  ShowSelection();
}

void CWishListDlg::ShowSelection() {
  const bool selected = logic.SelectedRow() >= 0;
  titleLabel->setText(logic.TitleText());
  // SelectedPriority gives Medium without a selection, and all three ids are registered, so a
  // button always comes back.
  priorities->button(logic.SelectedPriority())->setChecked(true);
  // The radio buttons still show Medium while disabled with no selection.
  for (QAbstractButton *button : priorities->buttons())
    button->setEnabled(selected);
  deleteButton->setEnabled(selected);
}

void CWishListDlg::PriorityClicked(int priority) {
  logic.SetPriority(priority);
  // The refill redraws the selected row, whose priority letter has just changed.
  FillList();
  talkList->setFocus();
}

void CWishListDlg::DeleteTalk() {
  logic.DeleteSelected();
  FillList();
  talkList->setFocus();
}

void CWishListDlg::AddTalks() {
  // The picker starts from the current wanted set and returns the whole new set, not only
  // additions.
  CTalkPickerDlg picker(doc, logic.PickerInput(), runner, this);
  if (runner.run(picker) == QDialog::Accepted)
    logic.SetWanted(picker.ChosenSet());
  // Refilled also on cancel, which leaves the rows unchanged.
  FillList();
}

// The working copy as it stands, also before OK, on the default printer.
void CWishListDlg::PrintList() {
  // The printout's heading is the dialog's window title.
  CWishListReport report(doc.settings, doc.fonts, windowTitle(), logic.PrintLines());
  switch (PrintOnDefaultPrinter(report, PrintedOn(doc))) {
  case PrintOutcome::Printed:
    break;
  case PrintOutcome::NoPrinter:
    // The same message as other reports that find no printer.
    doc.Prompts().ShowMessage(LoadText(TextId::NoPrinter));
    break;
  case PrintOutcome::Failed:
    doc.Prompts().ShowMessage(QStringLiteral("İstek listesi yazdırılamadı."));
    break;
  }
}
