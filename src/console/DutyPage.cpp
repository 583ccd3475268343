/*
 * Shows a CDutyLogic as a list of 26 week rows with buttons and labels beside it; the logic
 * decides everything, and the page displays it and passes clicks on. Build and Refresh rebuild the
 * logic; Fill then resets the model, selects the logic's row without signals and updates the
 * controls. Each edit goes through Edited, which rebuilds, gives focus back to the list, emits
 * Changed, and, on pages with marks, emits SiblingsStale when conflicts appeared or went away.
 * Access keys are shown only while the page is visible.
 */
#include "console/DutyPage.h"

#include "controls/AccessKey.h"
#include "controls/RowListModel.h"
#include "controls/RowListView.h"
#include "editors/CircuitListDlg.h"
#include "editors/DutyListDlg.h"
#include "pickers/PickerWidgets.h"
#include "store/QrDoc.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The list and its headings get the same stops, so the heading columns line up with the row text.
const std::vector<int> TabStops{70, 220, 230};

QString ObjectName(WeekDuty duty) {
  switch (duty) {
  case WeekDuty::Chairman:
    return QStringLiteral("chairmenPage");
  case WeekDuty::Host:
    return QStringLiteral("hostsPage");
  case WeekDuty::Reader:
    return QStringLiteral("readersPage");
  }
  return {};
}

} // namespace

CDutyPage::CDutyPage(CQrDoc &doc, const CPlanningWeek &planning, WeekDuty duty, DialogRunner runner,
                     QWidget *parent)
    : CSchedulePage(parent), doc(doc), runner(std::move(runner)), logic(doc, planning, duty) {
  setObjectName(ObjectName(duty));
  model = new CRowListModel(this);
  Layout();
  connect(weekList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex &current) { RowSelected(current.row()); });
  // A double-click, or Enter sent on by the console, chooses only while the hand button is shown,
  // that is while a choice is offered outside swap mode.
  connect(weekList, &QListView::doubleClicked, this, [this] {
    if (!handButton->isHidden())
      ChooseByHand();
  });
  connect(autoButton, &QPushButton::clicked, this, &CDutyPage::AutoClicked);
  connect(handButton, &QPushButton::clicked, this, &CDutyPage::ChooseByHand);
  connect(swapButton, &QPushButton::clicked, this, &CDutyPage::SwapClicked);
}

void CDutyPage::Layout() {
  weekList = PickerWidgets::MakeList(this, QStringLiteral("weekList"), QStringLiteral("Haftalar"),
                                     model, TabStops);
  auto button = [this](const QString &name, const QString &text) {
    auto *b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
  };
  autoButton = button(QStringLiteral("autoButton"), QString());
  handButton = button(QStringLiteral("handButton"), QStringLiteral("Kendim Belirleyeyim"));
  swapButton = button(QStringLiteral("swapButton"), QString());
  auto label = [this](const QString &name) {
    auto *l = new QLabel(this);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
  };
  swapPrompt = label(QStringLiteral("swapPrompt"));
  unavailableLabel = label(QStringLiteral("unavailableLabel"));
  conflictLabel = label(QStringLiteral("conflictLabel"));
  QWidget *headings = PickerWidgets::MakeHeadings(
      this, TabStops, {QStringLiteral("Hafta"), logic.Heading()}, weekList->font());

  auto *side = new QVBoxLayout;
  for (QPushButton *b : {autoButton, handButton, swapButton})
    side->addWidget(b);
  side->addWidget(swapPrompt);
  side->addStretch();
  side->addWidget(unavailableLabel);
  side->addWidget(conflictLabel);
  auto *list = new QVBoxLayout;
  list->addWidget(headings);
  list->addWidget(weekList, 1);
  auto *layout = new QHBoxLayout(this);
  layout->addLayout(list, 3);
  layout->addLayout(side, 2);
  // The hospitality page has no exchange; ShowControls sets this visibility again later from the
  // logic.
  swapButton->setVisible(logic.HasMarks());
}

void CDutyPage::showEvent(QShowEvent *event) {
  CSchedulePage::showEvent(event);
  // Access keys are shown only while the page is visible, so a hidden page claims no Alt keys; the
  // controls are redrawn only once the page is built.
  mnemonics = true;
  if (IsBuilt())
    ShowControls();
}

void CDutyPage::hideEvent(QHideEvent *event) {
  CSchedulePage::hideEvent(event);
  mnemonics = false;
  if (IsBuilt())
    ShowControls();
}

// The first build tells the siblings unconditionally on marked pages; Refresh never does, so a
// refresh caused by a sibling starts no further round.
void CDutyPage::Build() {
  logic.Rebuild();
  Fill();
  if (logic.HasMarks())
    emit SiblingsStale();
}

void CDutyPage::Refresh() {
  logic.Rebuild();
  Fill();
}

void CDutyPage::Fill() {
  model->Reset(CDutyLogic::Rows, [this](int row) { return logic.RowText(row); });
  {
    // Signals are blocked so that selecting the row doesn't reach RowSelected, which in swap mode
    // could exchange holders.
    const QSignalBlocker blocker(weekList->selectionModel());
    SelectListRow(weekList, logic.SelectedRow());
  }
  ShowControls();
}

void CDutyPage::ShowControls() {
  const CDutyLogic::Controls c = logic.ControlsOfCurrent();
  // Alt+T, Alt+K and Alt+D (the console itself holds Z, A, P and U).
  const auto keyed = [this](const QString &text, QChar key) {
    // Without access keys every '&' is doubled so the text shows as written.
    return mnemonics ? WithAccessKey(text, key) : QString(text).replace(u'&', QStringLiteral("&&"));
  };
  autoButton->setText(keyed(c.autoText, u'T'));
  handButton->setText(keyed(QStringLiteral("Kendim Belirleyeyim"), u'K'));
  autoButton->setVisible(c.choiceShown);
  handButton->setVisible(c.choiceShown);
  swapButton->setVisible(c.swapShown);
  swapButton->setText(keyed(c.swapText, u'D'));
  swapPrompt->setText(c.swapPrompt);
  unavailableLabel->setVisible(c.unavailableShown);
  unavailableLabel->setText(c.unavailableText);
  conflictLabel->setVisible(c.conflictShown);
  conflictLabel->setText(c.conflictText);
}

void CDutyPage::RowSelected(int row) {
  // A row below 0 comes when the selection is cleared.
  if (row < 0)
    return;
  if (logic.SelectRow(row))
    Edited();
  else
    ShowControls();
}

void CDutyPage::SelectRow(int row) {
  // A programmatic selection takes the same path as a click.
  ClickRow(weekList, row, [this](int r) { RowSelected(r); });
}

void CDutyPage::Edited() {
  const bool conflictChanged = logic.Rebuild();
  Fill();
  weekList->setFocus();
  emit Changed();
  if (logic.HasMarks() && conflictChanged)
    emit SiblingsStale();
}

void CDutyPage::AutoClicked() {
  // Clearing may take up to 26 weeks at once.
  if (logic.ClearCount() && !doc.Prompts().AskYesNo(logic.ClearQuestion()))
    return;
  if (logic.AutoOrClear())
    Edited();
}

std::uint16_t CDutyPage::RunChooser() {
  const CWeek week = logic.CurrentWeek();
  if (logic.Duty() == WeekDuty::Host) {
    CCircuitListDlg dlg(doc, {true, true, logic.Holder()}, this);
    // A chooser that isn't accepted gives key 0, which ApplyChoice refuses.
    if (runner.run(dlg) != QDialog::Accepted)
      return 0;
    return std::uint16_t(dlg.Logic().ChosenKey());
  }
  const int role = WeekDuties::Role(logic.Duty());
  // The list dialog uses positions one above SpeakerIndexOfKey and SpeakerKeyAt: the holder's
  // index plus one goes in, Chosen() minus one comes out.
  const int current = doc.Speakers().SpeakerIndexOfKey(logic.Holder()) + 1;
  CDutyListDlg dlg(doc, {role, true, current, week}, this);
  if (runner.run(dlg) != QDialog::Accepted)
    return 0;
  // The dialog's edits are written to the document before the chosen key is read.
  dlg.Logic().ApplyTo(doc);
  return doc.Speakers().SpeakerKeyAt(dlg.Chosen() - 1);
}

void CDutyPage::ChooseByHand() {
  if (!logic.ChoiceOffered())
    return;
  const std::uint16_t key = RunChooser();
  // When the choice is refused, Refresh redraws rows and controls, which the dialog may have
  // changed, without emitting Changed.
  if (logic.ApplyChoice(key))
    Edited();
  else
    Refresh();
}

void CDutyPage::SwapClicked() {
  // Swap mode changes no weeks, so only the controls are redrawn.
  if (logic.ToggleSwap())
    ShowControls();
}
