/*
 * Presents one page of local talks: a week table over a CLocalTalksModel, with labels and buttons
 * driven by a LocalTalksLogic built from the same document. Every user action (cell click, row
 * change, button) goes to the logic first. When the logic reports a change, Edited rebuilds the
 * logic, reloads the model, reselects the row and emits Changed and SiblingsStale. Otherwise
 * ShowControls only redraws labels and buttons from the logic's Controls snapshot. Nested dialogs
 * run through `runner`, and Build does the first fill, including column sizing.
 */
#include "console/TabPage.h"

#include "console/ContactCardDlg.h"
#include "console/LocalTalksModel.h"
#include "pickers/AvailabilityDlg.h"
#include "pickers/CongregationVisitsDlg.h"
#include "pickers/SpeakerHistoryDlg.h"
#include "pickers/SpeakerPickerDlg.h"
#include "pickers/TalkHistoryDlg.h"
#include "pickers/TalkPickerDlg.h"
#include "store/QrDoc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// The model must exist before Layout hands it to the table, and Connect needs the table's
// selection model, which exists only once a model is set.
CTabPage::CTabPage(CQrDoc &doc, DialogRunner runner, QWidget *parent)
    : CSchedulePage(parent), doc(doc), runner(std::move(runner)), logic(doc) {
  setObjectName(QStringLiteral("localTalksPage"));
  model = new CLocalTalksModel(logic, this);
  Layout();
  Connect();
}

// Auto-default is off so a focused button does not become the one Enter presses.
QPushButton *CTabPage::Button(const QString &name, const QString &text) {
  auto *button = new QPushButton(text, this);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

void CTabPage::Layout() {
  // Makes an empty, named child label; its text is set later, mostly by ShowControls.
  auto label = [this](const QString &name) {
    auto *l = new QLabel(this);
    l->setObjectName(name);
    return l;
  };
  dateLabel = label(QStringLiteral("dateLabel"));
  talkTitle = label(QStringLiteral("talkTitle"));
  unavailableLegend = label(QStringLiteral("unavailableLegend"));
  unavailableLegend->setText(QStringLiteral("( * = Konuşmacı Yok ! )"));
  conflictLabel = label(QStringLiteral("conflictLabel"));
  swapPrompt = label(QStringLiteral("swapPrompt"));
  swapPrompt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  weekList = new QTableView(this);
  weekList->setObjectName(QStringLiteral("weekList"));
  weekList->setAccessibleName(QStringLiteral("Haftalar"));
  weekList->setModel(model);
  weekList->setSelectionBehavior(QAbstractItemView::SelectRows);
  weekList->setSelectionMode(QAbstractItemView::SingleSelection);
  weekList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  weekList->verticalHeader()->hide();
  weekList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Rows are fixed at the font height plus 4 pixels, so every row is the same height.
  weekList->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  weekList->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  weekList->horizontalHeader()->setStretchLastSection(false);
  weekList->setShowGrid(false);
  talkButton = Button(QStringLiteral("talkButton"), QStringLiteral("Konuşma &Seç"));
  speakerButton = Button(QStringLiteral("speakerButton"), QStringLiteral("Konuşmac&ı Seç"));
  // These buttons start without text; ShowControls sets it from the logic for the current week.
  thirdButton = Button(QStringLiteral("thirdButton"), QString());
  clearButton = Button(QStringLiteral("clearButton"), QString());
  contactsButton = Button(QStringLiteral("contactsButton"), QStringLiteral("&Kişiler"));
  substituteButton =
      Button(QStringLiteral("substituteButton"), QStringLiteral("&Yerine Konuşmacı…"));
  undoSubstituteButton =
      Button(QStringLiteral("undoSubstituteButton"), QStringLiteral("Da&veti Geri Al"));
  availabilityButton = Button(QStringLiteral("availabilityButton"), QString());
  speakerHistoryButton = Button(QStringLiteral("speakerHistoryButton"), QString());
  talkHistoryButton = Button(QStringLiteral("talkHistoryButton"), QString());

  auto *top = new QHBoxLayout;
  top->addWidget(dateLabel);
  top->addWidget(talkTitle, 1);
  top->addWidget(swapPrompt);
  auto *choices = new QHBoxLayout;
  for (QPushButton *b : {talkButton, speakerButton, thirdButton, clearButton, contactsButton,
                         substituteButton, undoSubstituteButton})
    choices->addWidget(b);
  choices->addStretch();
  auto *aids = new QHBoxLayout;
  for (QPushButton *b : {availabilityButton, speakerHistoryButton, talkHistoryButton})
    aids->addWidget(b);
  aids->addStretch();
  auto *legends = new QHBoxLayout;
  legends->addWidget(unavailableLegend);
  legends->addWidget(conflictLabel, 1);
  // Top to bottom: date and title row, the table taking all spare height, legends, choice buttons,
  // then the aid buttons.
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(weekList, 1);
  layout->addLayout(legends);
  layout->addLayout(choices);
  layout->addLayout(aids);
}

void CTabPage::Connect() {
  connect(weekList, &QTableView::clicked, this, &CTabPage::CellClicked);
  // Keyboard moves and clicks both reach RowSelected with only the row number.
  connect(weekList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex &current) { RowSelected(current.row()); });
  connect(talkButton, &QPushButton::clicked, this, &CTabPage::ChooseTalk);
  connect(speakerButton, &QPushButton::clicked, this, &CTabPage::ChooseSpeaker);
  connect(thirdButton, &QPushButton::clicked, this, &CTabPage::ThirdClicked);
  connect(clearButton, &QPushButton::clicked, this, &CTabPage::ClearClicked);
  connect(contactsButton, &QPushButton::clicked, this, &CTabPage::ShowContacts);
  connect(substituteButton, &QPushButton::clicked, this, &CTabPage::ChooseSubstitute);
  connect(undoSubstituteButton, &QPushButton::clicked, this, &CTabPage::UndoSubstitute);
  connect(availabilityButton, &QPushButton::clicked, this, &CTabPage::ShowAvailability);
  connect(speakerHistoryButton, &QPushButton::clicked, this, &CTabPage::ShowSpeakerHistory);
  connect(talkHistoryButton, &QPushButton::clicked, this, &CTabPage::ShowTalkHistory);
}

// First-time fill: rebuilds the logic, puts the selection on the logic's initial row, fills, sizes
// the columns and tells the other pages to refresh.
void CTabPage::Build() {
  logic.Rebuild();
  logic.SelectRow(logic.InitialRow());
  Fill();
  // 26 rows: measuring them once is cheap, and no date or name is cut.
  weekList->resizeColumnsToContents();
  // Columns from Requested onwards get two average character widths added to their content width;
  // with 7-pixel characters a 100-pixel column becomes 114.
  for (int column = LocalTalksLogic::Requested; column < LocalTalksLogic::ColumnCount; ++column)
    weekList->setColumnWidth(column,
                             weekList->columnWidth(column) + fontMetrics().averageCharWidth() * 2);
  emit SiblingsStale();
}

void CTabPage::Refresh() {
  logic.Rebuild();
  Fill();
}

// The model is reloaded first; the selection is then restored with the selection model's signals
// blocked, so it does not re-enter RowSelected and loop back into the logic.
void CTabPage::Fill() {
  model->Reload();
  {
    const QSignalBlocker blocker(weekList->selectionModel());
    weekList->selectRow(logic.SelectedRow());
  }
  ShowControls();
}

void CTabPage::ShowControls() {
  const LocalTalksLogic::Controls c = logic.ControlsOfCurrent();
  dateLabel->setText(c.date);
  talkTitle->setText(c.talkTitle);
  swapPrompt->setVisible(c.swapPromptShown);
  // The text is replaced when the logic gives one or when the prompt is hidden; a shown prompt
  // with a null text keeps its previous text.
  if (!c.swapPrompt.isNull() || !c.swapPromptShown)
    swapPrompt->setText(c.swapPrompt);
  unavailableLegend->setVisible(c.unavailableLegendShown);
  availabilityButton->setVisible(c.availabilityShown);
  availabilityButton->setText(c.availabilityText);
  speakerHistoryButton->setVisible(c.speakerHistoryShown);
  speakerHistoryButton->setText(c.speakerHistoryText);
  talkHistoryButton->setVisible(c.talkHistoryShown);
  talkHistoryButton->setText(c.talkHistoryText);
  // The talk, speaker and third buttons are shown or hidden together.
  for (QPushButton *b : {talkButton, speakerButton, thirdButton})
    b->setVisible(c.choiceButtonsShown);
  thirdButton->setText(c.thirdText);
  clearButton->setVisible(c.clearShown);
  clearButton->setText(c.clearText);
  contactsButton->setVisible(c.contactsShown);
  substituteButton->setVisible(c.substituteShown);
  undoSubstituteButton->setVisible(c.undoSubstituteShown);
  conflictLabel->setVisible(c.conflictShown);
  conflictLabel->setText(c.conflictText);
}

// An invalid current index gives row -1 and is ignored. A true result from SelectRow is handled as
// a full edit; false only redraws the controls.
void CTabPage::RowSelected(int row) {
  if (row < 0)
    return;
  if (logic.SelectRow(row))
    Edited();
  else
    ShowControls();
}

void CTabPage::SelectRow(int row) {
  ClickRow(weekList, row, [this](int r) { RowSelected(r); });
}

// A click counts as an edit only when the logic's ClickCheck accepts that row and column.
void CTabPage::CellClicked(const QModelIndex &index) {
  if (index.isValid() && logic.ClickCheck(index.row(), index.column()))
    Edited();
}

// The logic is rebuilt before Fill so the model reloads fresh data; focus returns to the table
// after any dialog. Changed lets the schedule dialog enable its apply button.
void CTabPage::Edited() {
  logic.Rebuild();
  Fill();
  weekList->setFocus();
  emit Changed();
  // Every other page shows the change (and its conflict marks) when next
  // shown.
  emit SiblingsStale();
}

void CTabPage::Commit() {
  // Every edit was stored as it was made.
}

void CTabPage::ChooseTalk() {
  // The talk is applied only when the dialog is accepted, a talk was chosen and the logic reports
  // a change.
  CTalkPickerDlg dlg(doc, logic.TalkInput(), runner, this);
  if (runner.run(dlg) == QDialog::Accepted && dlg.ChosenTalk() &&
      logic.ApplyTalk(*dlg.ChosenTalk()))
    Edited();
}

void CTabPage::ChooseSpeaker() {
  CSpeakerPickerDlg dlg(doc, logic.SpeakerInput(), runner, this);
  if (runner.run(dlg) != QDialog::Accepted)
    return;
  // A talk picked with the speaker is applied only when the speaker changed; its own result is not
  // used, so Edited depends on the speaker change alone.
  bool changed = logic.ApplySpeaker(dlg.ChosenSpeaker());
  if (changed && dlg.PickedTalk())
    logic.ApplyTalk(*dlg.PickedTalk());
  if (changed)
    Edited();
}

void CTabPage::ThirdClicked() {
  // When ToggleSwap returns true the button acted as the swap toggle: only the controls are
  // redrawn and no dialog opens.
  if (logic.ToggleSwap()) {
    ShowControls();
    return;
  }
  CCongregationVisitsDlg dlg(doc, logic.VisitsInput(), runner, this);
  if (runner.run(dlg) != QDialog::Accepted)
    return;
  // Congregation, then speaker, then talk are applied in turn, each only when the one before is
  // present; Edited depends on the congregation change alone.
  bool changed = logic.ApplyCongregation(dlg.ChosenCongregation());
  if (changed && dlg.ChosenSpeaker()) {
    logic.ApplySpeaker(*dlg.ChosenSpeaker());
    if (dlg.PickedTalk())
      logic.ApplyTalk(*dlg.PickedTalk());
  }
  if (changed)
    Edited();
}

void CTabPage::ClearClicked() {
  // False means the data is unchanged, so only the controls are redrawn.
  if (logic.ClearOrEndSwap())
    Edited();
  else
    ShowControls();
}

void CTabPage::ChooseSubstitute() {
  // Checked once with -1 before any speaker is chosen, and again below with the chosen speaker; a
  // non-empty text is shown to the user and stops the action.
  if (const QString refusal = logic.SubstituteRefusal(-1); !refusal.isEmpty()) {
    doc.Prompts().ShowMessage(refusal);
    return;
  }
  CSpeakerPickerDlg dlg(doc, logic.SubstituteInput(), runner, this);
  if (runner.run(dlg) != QDialog::Accepted)
    return;
  if (const QString refusal = logic.SubstituteRefusal(dlg.ChosenSpeaker()); !refusal.isEmpty()) {
    doc.Prompts().ShowMessage(refusal);
    return;
  }
  // With no picked talk, 0 is passed as the talk.
  if (logic.ApplySubstitute(dlg.ChosenSpeaker(), dlg.PickedTalk().value_or(0)))
    Edited();
}

void CTabPage::UndoSubstitute() {
  if (logic.UndoSubstitute())
    Edited();
}

void CTabPage::ShowContacts() {
  // The contact card opens for the current week's speaker key and that speaker's congregation key.
  const WeekRecord week = logic.Current();
  CContactCardDlg dlg(doc, week.speakerKey, week.speakerCongregationKey, this);
  runner.run(dlg);
}

void CTabPage::ShowAvailability() {
  CAvailabilityDlg dlg(doc, logic.Current().speakerKey, false, true, this);
  runner.run(dlg);
}

void CTabPage::ShowSpeakerHistory() {
  // The history dialog takes the speaker's position in the speaker index, looked up from the
  // current week's key.
  CSpeakerHistoryDlg dlg(doc, doc.Speakers().SpeakerIndexOfKey(logic.Current().speakerKey), this);
  runner.run(dlg);
}

void CTabPage::ShowTalkHistory() {
  // Only the talk filter is set, to the current week's talk number.
  TalkHistoryInput input;
  input.talkFilter = logic.Current().talkNumber;
  CTalkHistoryDlg dlg(doc, input, runner, this);
  runner.run(dlg);
}
