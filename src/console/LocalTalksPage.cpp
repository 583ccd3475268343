/*
 * Puts widgets over CLocalTalksLogic and turns clicks, keys and picker results into calls on it.
 * After any call that changed a week, Edited rebuilds the logic, refills the list, and emits
 * Changed and then SiblingsStale. Fill resets the model, fits the narrow columns, restores the
 * logic's selected row with selection signals blocked, and then ShowControls sets every label and
 * button from ControlsOfCurrent. All dialogs run through the runner, and edits go into the
 * document as they are made, so Commit has nothing to do.
 */
#include "console/LocalTalksPage.h"

#include "console/LocalTalksModel.h"
#include "controls/AccessKey.h"
#include "pickers/AvailabilityDlg.h"
#include "pickers/CongregationVisitsDlg.h"
#include "pickers/ContactCardDlg.h"
#include "pickers/SpeakerHistoryDlg.h"
#include "pickers/SpeakerPickerDlg.h"
#include "pickers/TalkHistoryDlg.h"
#include "pickers/TalkPickerDlg.h"
#include "store/QrDoc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

CLocalTalksPage::CLocalTalksPage(CQrDoc &doc, const CPlanningWeek &planning, DialogRunner runner,
                                 QWidget *parent)
    : CSchedulePage(parent), doc(doc), runner(std::move(runner)), logic(doc, planning) {
  setObjectName(QStringLiteral("localTalksPage"));
  // The model only refers to the logic, which the initializer list has already built.
  model = new CLocalTalksModel(logic, this);
  Layout();
  Connect();
}

QPushButton *CLocalTalksPage::Button(const QString &name, const QString &text) {
  auto *button = new QPushButton(text, this);
  button->setObjectName(name);
  // With auto-default off, a focused button does not become the default button and take an Enter
  // that was meant for the list.
  button->setAutoDefault(false);
  return button;
}

void CLocalTalksPage::Layout() {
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
  // A fixed row height of one font line plus 4 pixels means the header never has to measure rows.
  weekList->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  // The speaker and congregation columns take the width the dialog has; the
  // others fit their texts (FitColumns, at every fill).
  QHeaderView *header = weekList->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setSectionResizeMode(CLocalTalksLogic::Speaker, QHeaderView::Stretch);
  header->setSectionResizeMode(CLocalTalksLogic::Congregation, QHeaderView::Stretch);
  // The stretch goes only to Speaker and Congregation; the reminder column keeps its fitted width
  // instead of taking the spare space.
  header->setStretchLastSection(false);
  weekList->setShowGrid(false);
  // Tab leaves the table for the buttons; the arrow keys move inside it.
  weekList->setTabKeyNavigation(false);
  // The filter catches Space and Enter on the tick columns before the table handles them.
  weekList->installEventFilter(this);
  // Alt keys of this page: K, I, C or D, S or E, L, M, G, R (the console
  // itself holds Z, A, P and U).
  talkButton = Button(QStringLiteral("talkButton"), QStringLiteral("&Konuşma Seç"));
  speakerButton = Button(QStringLiteral("speakerButton"), QStringLiteral("Konuşmac&ı Seç"));
  // The third and clear buttons get their texts in ShowControls, because both change with the week
  // and with swap mode; the availability and history buttons do the same.
  thirdButton = Button(QStringLiteral("thirdButton"), QString());
  clearButton = Button(QStringLiteral("clearButton"), QString());
  contactsButton = Button(QStringLiteral("contactsButton"), QStringLiteral("Kişi&ler"));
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
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(weekList, 1);
  layout->addLayout(legends);
  layout->addLayout(choices);
  layout->addLayout(aids);
}

void CLocalTalksPage::Connect() {
  connect(weekList, &QTableView::clicked, this, &CLocalTalksPage::CellClicked);
  // A click already changed a tick; a double-click elsewhere (or Enter)
  // opens the choice of that column.
  connect(weekList, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
    // Tick columns are left out: the first click of the double-click already changed the tick
    // through CellClicked.
    if (index.isValid() && index.column() < CLocalTalksLogic::Requested)
      CellActivated(index);
  });
  // Fill blocks this signal while it restores the selection, so only a user's move reaches
  // RowSelected.
  connect(weekList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex &current) { RowSelected(current.row()); });
  connect(talkButton, &QPushButton::clicked, this, &CLocalTalksPage::ChooseTalk);
  connect(speakerButton, &QPushButton::clicked, this, &CLocalTalksPage::ChooseSpeaker);
  connect(thirdButton, &QPushButton::clicked, this, &CLocalTalksPage::ThirdClicked);
  connect(clearButton, &QPushButton::clicked, this, &CLocalTalksPage::ClearClicked);
  connect(contactsButton, &QPushButton::clicked, this, &CLocalTalksPage::ShowContacts);
  connect(substituteButton, &QPushButton::clicked, this, &CLocalTalksPage::ChooseSubstitute);
  connect(undoSubstituteButton, &QPushButton::clicked, this, &CLocalTalksPage::UndoSubstitute);
  connect(availabilityButton, &QPushButton::clicked, this, &CLocalTalksPage::ShowAvailability);
  connect(speakerHistoryButton, &QPushButton::clicked, this, &CLocalTalksPage::ShowSpeakerHistory);
  connect(talkHistoryButton, &QPushButton::clicked, this, &CLocalTalksPage::ShowTalkHistory);
}

void CLocalTalksPage::Build() {
  logic.Rebuild();
  // The page opens on the first week that still needs a talk or speaker.
  logic.SelectRow(logic.InitialRow());
  Fill();
  emit SiblingsStale();
}

bool CLocalTalksPage::eventFilter(QObject *watched, QEvent *event) {
  if (watched == weekList && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    const QModelIndex current = weekList->currentIndex();
    const bool tick = current.column() >= CLocalTalksLogic::Requested;
    // Space or Enter changes the tick under the cursor; Enter elsewhere
    // goes on to the console, which treats it as a double-click.
    const Qt::KeyboardModifiers held =
        key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    if (current.isValid() && tick && !held &&
        (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
         key->key() == Qt::Key_Enter)) {
      CellClicked(current);
      // The key is consumed, so the table does not also act on the Space or Enter; every other key
      // goes on to the base filter.
      return true;
    }
  }
  return CSchedulePage::eventFilter(watched, event);
}

void CLocalTalksPage::CellActivated(const QModelIndex &index) {
  // The talk button is hidden exactly when choiceButtonsShown is false, so this covers every case
  // where the choice buttons are hidden.
  if (talkButton->isHidden())
    return; // an event week, or swap mode
  switch (index.column()) {
  case CLocalTalksLogic::Number:
    ChooseTalk();
    break;
  case CLocalTalksLogic::Congregation:
    // A filled week's third button swaps; the congregation is then chosen
    // with the speaker.
    if (logic.ControlsOfCurrent().thirdSwaps)
      ChooseSpeaker();
    else
      ThirdClicked();
    break;
  default:
    // The Date and Speaker columns both open the speaker picker.
    ChooseSpeaker();
    break;
  }
}

void CLocalTalksPage::Refresh() {
  // Unlike Edited, this keeps the selected row and emits nothing, since nothing was changed from
  // this page.
  logic.Rebuild();
  Fill();
}

void CLocalTalksPage::Fill() {
  // The cursor keeps its column, so ticks can be changed one after another
  // from the keyboard.
  const int column = std::max(weekList->currentIndex().column(), 0);
  // The reset clears the view's selection, which is why it is restored below.
  model->Reload();
  FitColumns();
  {
    // Without the blocker, restoring the row would call RowSelected, and in swap mode that could
    // swap the talk a second time.
    const QSignalBlocker blocker(weekList->selectionModel());
    weekList->selectRow(logic.SelectedRow());
    // NoUpdate moves the cursor to the remembered column without touching the row selection made
    // just above.
    weekList->selectionModel()->setCurrentIndex(model->index(logic.SelectedRow(), column),
                                                QItemSelectionModel::NoUpdate);
  }
  ShowControls();
}

// Measures the shown texts of the narrow columns instead of letting the
// header ask every cell of every column for its size hint at each refill;
// widths are remembered per text and the headings' per font, so a refill
// measures only texts it has not seen.
void CLocalTalksPage::FitColumns() {
  QHeaderView *header = weekList->horizontalHeader();
  // Heading widths are measured again on the first fill and after any font change; cached text
  // widths are cleared because they belong to the old font.
  if (measuredFont != weekList->font() || headingWidths.empty()) {
    measuredFont = weekList->font();
    textWidths.clear();
    headingWidths.clear();
    for (int column = 0; column < CLocalTalksLogic::ColumnCount; ++column)
      headingWidths.push_back(header->sectionSizeHint(column));
  }
  for (int column = 0; column < CLocalTalksLogic::ColumnCount; ++column) {
    if (column == CLocalTalksLogic::Speaker || column == CLocalTalksLogic::Congregation)
      continue;
    int width = headingWidths[std::size_t(column)];
    // The ticks are a single letter, narrower than their headings.
    if (column < CLocalTalksLogic::Requested)
      for (int row = 0; row < CLocalTalksLogic::Rows; ++row)
        width = std::max(width, TextWidth(logic.Cell(row, column)));
    // A section is resized only when its width differs, so a refill with unchanged texts triggers
    // no header relayout.
    if (header->sectionSize(column) != width)
      header->resizeSection(column, width);
  }
}

int CLocalTalksPage::TextWidth(const QString &text) {
  // The cache is keyed by text alone, which holds because FitColumns clears it whenever the font
  // changes.
  auto found = textWidths.constFind(text);
  if (found != textWidths.constEnd())
    return *found;
  const QFontMetrics metrics(measuredFont);
  // The margin is twice the focus frame margin plus one, plus one average character; with a margin
  // of 2 and a 7 px character that is 2·3+7 = 13, so a 40 px text takes 53 px.
  const int margin =
      2 * (weekList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, weekList) + 1) +
      metrics.averageCharWidth();
  const int width = metrics.horizontalAdvance(text) + margin;
  textWidths.insert(text, width);
  return width;
}

void CLocalTalksPage::ShowControls() {
  const CLocalTalksLogic::Controls c = logic.ControlsOfCurrent();
  dateLabel->setText(c.date);
  talkTitle->setText(c.talkTitle);
  swapPrompt->setVisible(c.swapPromptShown);
  // A shown prompt with a null text keeps the text already on the label; a hidden prompt always
  // takes the new text.
  if (!c.swapPrompt.isNull() || !c.swapPromptShown)
    swapPrompt->setText(c.swapPrompt);
  unavailableLegend->setVisible(c.unavailableLegendShown);
  availabilityButton->setVisible(c.availabilityShown);
  availabilityButton->setText(WithAccessKey(c.availabilityText, u'M'));
  speakerHistoryButton->setVisible(c.speakerHistoryShown);
  speakerHistoryButton->setText(WithAccessKey(c.speakerHistoryText, u'G'));
  talkHistoryButton->setVisible(c.talkHistoryShown);
  talkHistoryButton->setText(WithAccessKey(c.talkHistoryText, u'R'));
  // The talk, speaker and third buttons are always shown or hidden together.
  for (QPushButton *b : {talkButton, speakerButton, thirdButton})
    b->setVisible(c.choiceButtonsShown);
  // "Değiştir" here moves the week's talk to another week.
  thirdButton->setText(WithAccessKey(c.thirdText, c.thirdSwaps ? u'D' : u'C'));
  // The longer spoken name is set only in the swap case; an empty name leaves the button's text to
  // be spoken.
  thirdButton->setAccessibleName(
      c.thirdSwaps ? QStringLiteral("Bu haftanın konuşmasını başka bir haftayla değiştir")
                   : QString());
  clearButton->setVisible(c.clearShown);
  // The clear button's access key is E while it ends swap mode and S while it empties the week.
  clearButton->setText(WithAccessKey(c.clearText, logic.SwapMode() ? u'E' : u'S'));
  contactsButton->setVisible(c.contactsShown);
  substituteButton->setVisible(c.substituteShown);
  undoSubstituteButton->setVisible(c.undoSubstituteShown);
  conflictLabel->setVisible(c.conflictShown);
  conflictLabel->setText(c.conflictText);
}

void CLocalTalksPage::RowSelected(int row) {
  // The row is negative when the view has no current index, for example right after a model reset.
  if (row < 0)
    return;
  // A true result means that in swap mode the week took the swap source's talk, so the full edit
  // path runs; otherwise only the controls follow the new row.
  if (logic.SelectRow(row))
    Edited();
  else
    ShowControls();
}

void CLocalTalksPage::SelectRow(int row) {
  ClickRow(weekList, row, [this](int r) { RowSelected(r); });
}

void CLocalTalksPage::CellClicked(const QModelIndex &index) {
  // ClickCheck itself decides whether the column is a tick column and whether the week may be
  // edited.
  if (index.isValid() && logic.ClickCheck(index.row(), index.column()))
    Edited();
}

void CLocalTalksPage::Edited() {
  // The rebuild must come before Fill so that the refreshed cells and conflict marks show the
  // edit.
  logic.Rebuild();
  Fill();
  weekList->setFocus();
  emit Changed();
  // Every other page shows the change (and its conflict marks) when next
  // shown.
  emit SiblingsStale();
}

void CLocalTalksPage::Commit() {
  // Every edit was stored as it was made.
}

void CLocalTalksPage::ChooseTalk() {
  CTalkPickerDlg dlg(doc, logic.TalkInput(), runner, this);
  // ChosenTalk may be empty even when the dialog is accepted; then nothing is applied.
  if (runner.run(dlg) == QDialog::Accepted && dlg.ChosenTalk() &&
      logic.ApplyTalk(*dlg.ChosenTalk()))
    Edited();
}

void CLocalTalksPage::ChooseSpeaker() {
  CSpeakerPickerDlg dlg(doc, logic.SpeakerInput(), runner, this);
  if (runner.run(dlg) != QDialog::Accepted)
    return;
  // A talk picked in the speaker dialog is applied only once the speaker was accepted; if
  // ApplyTalk refuses it, the speaker change still counts as an edit.
  bool changed = logic.ApplySpeaker(dlg.ChosenSpeaker());
  if (changed && dlg.PickedTalk())
    logic.ApplyTalk(*dlg.PickedTalk());
  if (changed)
    Edited();
}

void CLocalTalksPage::ThirdClicked() {
  // A true result means only swap mode was switched on or off; no week changed, so only the
  // controls are updated.
  if (logic.ToggleSwap()) {
    ShowControls();
    return;
  }
  CCongregationVisitsDlg dlg(doc, logic.VisitsInput(), runner, this);
  if (runner.run(dlg) != QDialog::Accepted)
    return;
  bool changed = logic.ApplyCongregation(dlg.ChosenCongregation());
  // Applying runs in order: congregation, then speaker, then talk; the talk is applied only when a
  // speaker came with the congregation.
  if (changed && dlg.ChosenSpeaker()) {
    logic.ApplySpeaker(*dlg.ChosenSpeaker());
    if (dlg.PickedTalk())
      logic.ApplyTalk(*dlg.PickedTalk());
  }
  if (changed)
    Edited();
}

void CLocalTalksPage::ClearClicked() {
  // In swap mode, the button only ends the swap, so nothing is asked; a week that holds nothing
  // gives an empty question and is not asked about either.
  const QString question = logic.SwapMode() ? QString() : logic.ClearQuestion();
  if (!question.isEmpty() && !doc.Prompts().AskYesNo(question))
    return;
  if (logic.ClearOrEndSwap())
    Edited();
  else
    ShowControls();
}

void CLocalTalksPage::ChooseSubstitute() {
  // With -1, the check runs before the picker opens, so a week that cannot take a substitute never
  // opens it; after the choice, it runs again with the chosen brother.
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
  // When no talk was picked, 0 is passed as the talk.
  if (logic.ApplySubstitute(dlg.ChosenSpeaker(), dlg.PickedTalk().value_or(0)))
    Edited();
}

void CLocalTalksPage::UndoSubstitute() {
  if (logic.UndoSubstitute())
    Edited();
}

void CLocalTalksPage::ShowContacts() {
  const WeekRecord week = logic.Current();
  // The card opens on the current week's speaker and congregation keys.
  CContactCardDlg dlg(doc, week.speakerKey, week.speakerCongregationKey, this);
  runner.run(dlg);
}

void CLocalTalksPage::ShowAvailability() {
  CAvailabilityDlg dlg(doc, logic.Current().speakerKey, false, true, this);
  runner.run(dlg);
}

void CLocalTalksPage::ShowSpeakerHistory() {
  // The speaker history looks from the console's first week, not from the selected row.
  CSpeakerHistoryDlg dlg(doc, doc.Speakers().SpeakerIndexOfKey(logic.Current().speakerKey),
                         logic.PlannedWeek(), this);
  runner.run(dlg);
}

void CLocalTalksPage::ShowTalkHistory() {
  TalkHistoryInput input;
  // The talk history is filtered to the current week's talk number.
  input.talkFilter = logic.Current().talkNumber;
  input.plannedWeek = logic.PlannedWeek();
  CTalkHistoryDlg dlg(doc, input, runner, this);
  runner.run(dlg);
}
