/*
 * Builds the outgoing speakers page in Qt around a COutgoingLogic: a week list on the left, the
 * current week's brothers on the right, and buttons and labels whose visibility and text come from
 * the logic's Controls. Selection signals from either list go to the logic and refill the parts
 * that depend on them. Each edit that the logic accepts goes through Edited, which rebuilds,
 * refills both lists, and emits Changed and SiblingsStale. Selections made by the code happen
 * under a QSignalBlocker, so they do not loop back into the selection handlers. Every dialog runs
 * through the DialogRunner.
 */
#include "console/OutgoingPage.h"

#include "controls/AccessKey.h"
#include "controls/RowListModel.h"
#include "controls/RowListView.h"
#include "controls/SteadyLayout.h"
#include "editors/BrotherListDlg.h"
#include "editors/CongregationListDlg.h"
#include "editors/TalkListDlg.h"
#include "pickers/AvailabilityDlg.h"
#include "pickers/ContactCardDlg.h"
#include "pickers/PickerWidgets.h"
#include "pickers/SpeakerHistoryDlg.h"
#include "store/QrDoc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both the week list and its headings use these stops, so the tab-separated columns of RowText
// line up under their titles.
const std::vector<int> TabStops{62, 100, 200};

} // namespace

COutgoingPage::COutgoingPage(CQrDoc &doc, const CPlanningWeek &planning, DialogRunner runner,
                             QWidget *parent)
    : CSchedulePage(parent), doc(doc), runner(std::move(runner)), logic(doc, planning) {
  setObjectName(QStringLiteral("outgoingPage"));
  // The models exist before Layout, which hands them to the lists; Connect comes last because it
  // needs the widgets.
  weeks = new CRowListModel(this);
  entries = new CRowListModel(this);
  Layout();
  Connect();
}

void COutgoingPage::Layout() {
  auto button = [this](const QString &name, const QString &text) {
    auto *b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
  };
  auto label = [this](const QString &name, const QString &text = QString()) {
    auto *l = new QLabel(text, this);
    l->setObjectName(name);
    return l;
  };
  weekList = PickerWidgets::MakeList(this, QStringLiteral("weekList"), QStringLiteral("Haftalar"),
                                     weeks, TabStops);
  brotherList = PickerWidgets::MakeList(this, QStringLiteral("brotherList"),
                                        QStringLiteral("Giden biraderler"), entries);
  dateLabel = label(QStringLiteral("dateLabel"));
  talkButton = button(QStringLiteral("talkButton"), QString());
  congregationButton = button(QStringLiteral("congregationButton"), QString());
  // Alt keys of this page: K, C, E, D, S, M, G, L, T, R (the console itself
  // holds Z, A, P and U).
  addButton = button(QStringLiteral("addButton"), QStringLiteral("&Ekle"));
  addButton->setAccessibleName(QStringLiteral("Giden biraderlere ekle"));
  replaceButton = button(QStringLiteral("replaceButton"), QStringLiteral("&Değiştir"));
  replaceButton->setAccessibleName(QStringLiteral("Seçili biraderi değiştir"));
  removeButton = button(QStringLiteral("removeButton"), QStringLiteral("&Sil"));
  removeButton->setAccessibleName(QStringLiteral("Seçili biraderi sil"));
  conflictLabel = label(QStringLiteral("conflictLabel"));
  conflictLabel->setAlignment(Qt::AlignCenter);
  conflictLabel->setWordWrap(true);
  unavailableLegend =
      label(QStringLiteral("unavailableLegend"), QStringLiteral("( * = Konuşmacı Yok ! )"));
  // These two start hidden; ShowControls sets their text only when they apply.
  availabilityButton = PickerWidgets::MakeHiddenButton(this, QStringLiteral("availabilityButton"));
  historyButton = PickerWidgets::MakeHiddenButton(this, QStringLiteral("historyButton"));
  contactsButton = button(QStringLiteral("contactsButton"), QStringLiteral("Kişi&ler"));
  swapPrompt = label(QStringLiteral("swapPrompt"));
  swapPrompt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  swapPrompt->setWordWrap(true);
  swapButton = button(QStringLiteral("swapButton"), QString());
  swapButton->setToolTip(QStringLiteral("Bu görevi başka bir haftadakiyle değiştir"));
  exchangeButton = button(QStringLiteral("exchangeButton"), QString());
  // Built with the list's font and the same tab stops, so the headings sit over the row columns.
  QWidget *headings = PickerWidgets::MakeHeadings(
      this, TabStops,
      {QStringLiteral("Hafta"), QStringLiteral("Konuşma"), QStringLiteral("Konuşmacı")},
      weekList->font());

  auto *left = new QVBoxLayout;
  left->addWidget(dateLabel);
  left->addWidget(headings);
  left->addWidget(weekList, 1);
  auto *entryButtons = new QHBoxLayout;
  for (QPushButton *b : {addButton, replaceButton, removeButton})
    entryButtons->addWidget(b);
  auto *right = new QVBoxLayout;
  right->addWidget(congregationButton);
  right->addWidget(brotherList, 1);
  right->addLayout(entryButtons);
  right->addWidget(conflictLabel);
  right->addWidget(unavailableLegend);
  for (QWidget *w :
       std::initializer_list<QWidget *>{availabilityButton, historyButton, contactsButton,
                                        swapPrompt, swapButton, exchangeButton})
    right->addWidget(w);
  // The talk button spans both lists and the congregation button stands
  // over the brothers: they keep their room in weeks without brothers, so
  // neither list moves when another week is chosen.
  SteadyLayout::KeepRoom(talkButton);
  SteadyLayout::KeepRoom(congregationButton);
  auto *columns = new QHBoxLayout;
  // The left and right columns share the width in a 3 to 2 ratio.
  columns->addLayout(left, 3);
  columns->addLayout(right, 2);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(talkButton);
  layout->addLayout(columns, 1);
}

void COutgoingPage::Connect() {
  connect(weekList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex &current) { RowSelected(current.row()); });
  connect(brotherList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex &current) { EntrySelected(current.row()); });
  // A double-click (or Enter) on a week adds a brother to it; on a brother,
  // chooses another in his place.
  connect(weekList, &QListView::doubleClicked, this, [this] {
    // Acts only while the matching button is shown, so a double-click cannot do what the page
    // currently hides.
    if (!addButton->isHidden())
      AddClicked();
  });
  connect(brotherList, &QListView::doubleClicked, this, [this] {
    if (!replaceButton->isHidden())
      ReplaceClicked();
  });
  connect(addButton, &QPushButton::clicked, this, &COutgoingPage::AddClicked);
  connect(replaceButton, &QPushButton::clicked, this, &COutgoingPage::ReplaceClicked);
  connect(removeButton, &QPushButton::clicked, this, &COutgoingPage::RemoveClicked);
  connect(talkButton, &QPushButton::clicked, this, &COutgoingPage::ChooseTalk);
  connect(congregationButton, &QPushButton::clicked, this, &COutgoingPage::ChooseCongregation);
  connect(swapButton, &QPushButton::clicked, this, &COutgoingPage::SwapClicked);
  connect(exchangeButton, &QPushButton::clicked, this, &COutgoingPage::ExchangeClicked);
  connect(contactsButton, &QPushButton::clicked, this, &COutgoingPage::ShowContacts);
  connect(availabilityButton, &QPushButton::clicked, this, &COutgoingPage::ShowAvailability);
  connect(historyButton, &QPushButton::clicked, this, &COutgoingPage::ShowHistory);
}

// The first Rebuild sets start, which InitialRow and SelectRow read; the second recomputes the
// flags for the slot SelectRow settled on.
void COutgoingPage::Build() {
  logic.Rebuild();
  logic.SelectRow(logic.InitialRow());
  logic.Rebuild();
  FillWeeks();
  emit SiblingsStale();
}

void COutgoingPage::Refresh() {
  // The console week may have moved: the rows first, so that the kept row
  // stands for its new week and the slot is limited by that week's entries.
  logic.Rebuild();
  logic.SelectRow(logic.SelectedRow());
  logic.Rebuild();
  FillWeeks();
}

void COutgoingPage::FillWeeks() {
  // Resets the model to Rows rows, with each row's text taken from RowText.
  weeks->Reset(COutgoingLogic::Rows, [this](int row) { return logic.RowText(row); });
  {
    // Blocked so that the selection made here does not call RowSelected, which would compact and
    // refill again.
    const QSignalBlocker blocker(weekList->selectionModel());
    SelectListRow(weekList, logic.SelectedRow());
  }
  FillEntries();
}

void COutgoingPage::FillEntries() {
  entries->Reset(logic.EntryCount(), [this](int entry) { return logic.EntryText(entry); });
  {
    const QSignalBlocker blocker(brotherList->selectionModel());
    // Passing -1 clears the selection when the week has no entries.
    SelectListRow(brotherList, logic.EntryCount() ? logic.SelectedSlot() : -1);
  }
  ShowControls();
}

void COutgoingPage::ShowControls() {
  const COutgoingLogic::Controls c = logic.ControlsOfCurrent();
  dateLabel->setText(c.date);
  addButton->setVisible(c.addShown);
  // Replace, remove, talk and congregation share one visibility; the talk and congregation buttons
  // keep their room when hidden.
  for (QPushButton *b : {replaceButton, removeButton, talkButton, congregationButton})
    b->setVisible(c.entryButtonsShown);
  // Alt+K and Alt+C reach the talk and the congregation, whatever their
  // names.
  talkButton->setText(WithAccessKey(c.talkText, u'K'));
  talkButton->setAccessibleName(QStringLiteral("Konuşma seç: ") + c.talkText);
  congregationButton->setText(WithAccessKey(c.congregationText, u'C'));
  congregationButton->setAccessibleName(QStringLiteral("Cemaat seç: ") + c.congregationText);
  unavailableLegend->setVisible(c.unavailableLegendShown);
  PickerWidgets::ShowButton(availabilityButton, c.availabilityShown
                                                    ? WithAccessKey(c.availabilityText, u'M')
                                                    : QString());
  PickerWidgets::ShowButton(historyButton,
                            c.historyShown ? WithAccessKey(c.historyText, u'G') : QString());
  swapPrompt->setVisible(c.swapPromptShown);
  swapPrompt->setText(c.swapPrompt);
  swapButton->setVisible(c.swapShown);
  swapButton->setText(WithAccessKey(c.swapText, u'T'));
  // Beside "Değiştir" (another brother in this slot) it needs telling apart.
  swapButton->setAccessibleName(logic.SwapMode() ? QString() : swapButton->toolTip());
  exchangeButton->setVisible(c.exchangeShown);
  exchangeButton->setText(WithAccessKey(c.exchangeText, u'R'));
  conflictLabel->setVisible(c.conflictShown);
  conflictLabel->setText(c.conflictText);
  contactsButton->setVisible(c.contactsShown);
}

void COutgoingPage::RowSelected(int row) {
  // A negative row comes from a cleared current index and is ignored.
  if (row < 0)
    return;
  logic.SelectRow(row);
  // A row change can change which slot the week shows and the flags, so the logic is rebuilt and
  // the week list repainted without resetting its model.
  logic.Rebuild();
  weekList->viewport()->update();
  FillEntries();
}

void COutgoingPage::SelectRow(int row) {
  ClickRow(weekList, row, [this](int r) { RowSelected(r); });
}

void COutgoingPage::EntrySelected(int entry) {
  if (entry < 0)
    return;
  logic.SelectSlot(entry);
  // A new slot changes the current row's text and possibly the conflict and unavailable flags,
  // hence the rebuild and the repaint.
  logic.Rebuild();
  weekList->viewport()->update();
  ShowControls();
}

void COutgoingPage::Edited() {
  // Rebuilds before FillWeeks so the markers and controls reflect the stored edit.
  logic.Rebuild();
  FillWeeks();
  weekList->setFocus();
  emit Changed();
  // The other pages mark a brother who goes out as having a duty.
  emit SiblingsStale();
}

int COutgoingPage::ChooseBrother() {
  BrotherListInput input;
  input.role = CBrotherListLogic::OutgoingSpeaker;
  // The list is limited to our congregation and told the week, with the selected brother
  // preselected.
  input.congregationFilter = std::uint16_t(doc.ourCongregationKey);
  input.week = logic.CurrentWeek();
  input.preselectedKey = logic.SelectedBrother();
  CBrotherListDlg dlg(doc, input, runner, this);
  // Returns -1 on cancel.
  if (runner.run(dlg) != QDialog::Accepted)
    return -1;
  return dlg.ChosenIndex();
}

void COutgoingPage::AddClicked() {
  const int chosen = ChooseBrother();
  // Even a failed add refills the entries, since Add resets the slot to 0 when the week is full.
  if (logic.Add(chosen))
    Edited();
  else
    FillEntries();
}

void COutgoingPage::ReplaceClicked() {
  if (logic.Replace(ChooseBrother()))
    Edited();
}

void COutgoingPage::RemoveClicked() {
  if (logic.Remove())
    Edited();
}

void COutgoingPage::ChooseTalk() {
  const std::uint16_t brother = logic.SelectedBrother();
  const int i = doc.Speakers().SpeakerIndexOfKey(brother);
  TalkListInput input;
  input.use = TalkListUse::BrotherChooser;
  input.talk = logic.SelectedTalk();
  // With no valid brother in the slot, the dialog is not opened.
  if (!doc.Speakers().IsValidIndex(i) || !doc.Speakers().ReadSpeaker(i, input.brother))
    return;
  CTalkListDlg dlg(doc, input, runner, this);
  if (runner.run(dlg) != QDialog::Accepted)
    return;
  // His talk set as edited in the dialog is his, whatever talk was chosen.
  logic.StoreTalkSet(brother, dlg.BrotherRecord());
  if (dlg.ChosenTalk() > 0)
    logic.ApplyTalk(dlg.ChosenTalk());
  // Edited runs after every accepted dialog, even when neither the talk set nor the talk changed.
  Edited();
}

void COutgoingPage::ChooseCongregation() {
  CongregationListInput input;
  input.chooseMode = true;
  // The found position minus one gives the dialog's row; when no congregation is found, the dialog
  // starts at row 0.
  input.selectedRow =
      std::max(doc.Congregations().FindCongregationByKey(logic.SelectedCongregation()) - 1, 0);
  CCongregationListDlg dlg(doc, input, runner, this);
  if (runner.run(dlg) == QDialog::Accepted && logic.ApplyCongregation(dlg.ChosenKey()))
    Edited();
}

void COutgoingPage::SwapClicked() {
  // Only the entries and controls are refilled, as the free entry appears or disappears and the
  // swap controls switch.
  if (logic.ToggleSwap())
    FillEntries();
}

void COutgoingPage::ExchangeClicked() {
  if (logic.Exchange())
    Edited();
}

void COutgoingPage::ShowContacts() {
  CContactCardDlg dlg(doc, logic.SelectedBrother(), logic.SelectedCongregation(), this);
  // The dialog's result is not used.
  runner.run(dlg);
}

void COutgoingPage::ShowAvailability() {
  CAvailabilityDlg dlg(doc, logic.SelectedBrother(), false, true, this);
  runner.run(dlg);
}

void COutgoingPage::ShowHistory() {
  CSpeakerHistoryDlg dlg(doc, doc.Speakers().SpeakerIndexOfKey(logic.SelectedBrother()),
                         logic.PlannedWeek(), this);
  runner.run(dlg);
}
