/*
 * Shows the speaker picker's widgets over a CSpeakerPickerLogic that holds every list, text and
 * choice. The circuit and congregation combos narrow the list, and a selection change passes the
 * row to the logic. ShowChosen then redraws the note and the buttons from the logic's chosen
 * brother. The talk, history, availability and contact buttons each open a dialog through the
 * runner for that brother. Both OK and a double-click go through accept, which refuses an
 * unavailable brother and leaves the dialog open.
 */
#include "pickers/SpeakerPickerDlg.h"

#include "controls/RowListModel.h"
#include "controls/SteadyLayout.h"
#include "pickers/AvailabilityDlg.h"
#include "pickers/ContactCardDlg.h"
#include "pickers/PickerWidgets.h"
#include "pickers/SpeakerHistoryDlg.h"
#include "pickers/TalkPickerDlg.h"
#include "store/Prompter.h"
#include "store/QrDoc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>

using namespace PickerWidgets;

// The logic is built before the widgets and has already chosen the preselected row. Setting that
// row in the view happens after Build has connected selectionChanged, so SelectionChanged repeats
// the same choice for the same brother.
CSpeakerPickerDlg::CSpeakerPickerDlg(CQrDoc &doc, const SpeakerPickerInput &input,
                                     DialogRunner runner, QWidget *parent)
    : QDialog(parent), doc(doc), runner(std::move(runner)), logic(doc, input) {
  setObjectName(QStringLiteral("speakerPickerDlg"));
  setWindowTitle(input.caption);
  Build();
  FillList();
  // This is -1 when no brother was preselected or he is not listed, and then nothing is selected
  // here.
  const int row = logic.PreselectedRow();
  if (row >= 0) {
    speakerList->setCurrentIndex(speakers->index(row, 0));
    speakerList->scrollTo(speakers->index(row, 0));
  }
  speakerList->setFocus();
}

QLayout *CSpeakerPickerDlg::BuildBoxes() {
  auto *circuits = new CRowListModel(this);
  circuits->Reset(logic.CircuitRows(), [this](int row) { return logic.CircuitText(row); });
  congregations = new CRowListModel(this);
  congregations->Reset(logic.CongregationRows(),
                       [this](int row) { return logic.CongregationText(row); });
  congregationCombo =
      MakeCombo(this, QStringLiteral("congregationCombo"), QStringLiteral("Cemaat"), congregations);
  circuitCombo = MakeCombo(this, QStringLiteral("circuitCombo"), QStringLiteral("Çevre"), circuits);
  auto *boxes = new QHBoxLayout;
  boxes->addWidget(congregationCombo, 1);
  boxes->addWidget(circuitCombo, 1);
  // With a fixed congregation both boxes stay hidden, and the list keeps to that congregation's
  // brothers.
  congregationCombo->setVisible(logic.BoxesShown());
  circuitCombo->setVisible(logic.BoxesShown());
  // A new circuit clears the congregation choice in the logic, so the congregation model is
  // rebuilt for that circuit and set back to row 0 with its signals blocked. SetCircuit has also
  // cleared the chosen brother, so FillList hides his buttons.
  connect(circuitCombo, &QComboBox::activated, this, [this](int row) {
    logic.SetCircuit(row);
    const QSignalBlocker quiet(congregationCombo);
    congregations->Reset(logic.CongregationRows(),
                         [this](int r) { return logic.CongregationText(r); });
    congregationCombo->setCurrentIndex(0);
    FillList();
  });
  connect(congregationCombo, &QComboBox::activated, this, [this](int row) {
    logic.SetCongregation(row);
    FillList();
  });
  return boxes;
}

void CSpeakerPickerDlg::Build() {
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(BuildBoxes());
  // The note and the talk button follow the chosen brother; they keep
  // their room above the list, so a double-click's second click lands on
  // the row of the first.
  noteLabel = new QLabel(this);
  noteLabel->setObjectName(QStringLiteral("noteLabel"));
  SteadyLayout::OneLine(noteLabel);
  layout->addWidget(noteLabel);
  // The talk button keeps its room only when no talk filter is set; otherwise it never shows and
  // takes no space.
  talkButton = MakeHiddenButton(this, QStringLiteral("talkButton"));
  if (logic.TalkButtonOffered())
    SteadyLayout::KeepRoom(talkButton);
  layout->addWidget(talkButton);

  speakers = new CRowListModel(this);
  speakerList = MakeList(this, QStringLiteral("speakerList"), QStringLiteral("Konuşmacılar"),
                         speakers, RowTabStops);
  speakerList->setMinimumHeight(speakerList->fontMetrics().height() * 16);
  // The three headings sit at the same RowTabStops as the tab-separated fields of the logic's
  // RowText.
  layout->addWidget(MakeHeadings(
      this, RowTabStops,
      {QStringLiteral("Konuşmacı"), QStringLiteral("Cemaat"), QStringLiteral("Son Ziyareti")},
      speakerList->font()));
  layout->addWidget(speakerList, 1);

  availabilityButton = MakeHiddenButton(this, QStringLiteral("availabilityButton"));
  historyButton = MakeHiddenButton(this, QStringLiteral("historyButton"));
  contactButton = MakeHiddenButton(this, QStringLiteral("contactButton"));
  contactButton->setText(QStringLiteral("Kişi&ler"));
  QDialogButtonBox *buttons = PickerWidgets::MakeOkCancel(this, okButton, cancelButton);
  auto *bottom = new QHBoxLayout;
  for (QPushButton *button : {availabilityButton, historyButton, contactButton})
    bottom->addWidget(button);
  bottom->addStretch(1);
  bottom->addWidget(buttons);
  layout->addLayout(bottom);

  // A double-click goes straight to accept, so it gets the same checks as OK.
  connect(speakerList, &QAbstractItemView::doubleClicked, this, &CSpeakerPickerDlg::accept);
  connect(speakerList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &CSpeakerPickerDlg::SelectionChanged);
  connect(talkButton, &QPushButton::clicked, this, &CSpeakerPickerDlg::OpenTalkPicker);
  connect(historyButton, &QPushButton::clicked, this, &CSpeakerPickerDlg::OpenHistory);
  connect(availabilityButton, &QPushButton::clicked, this, &CSpeakerPickerDlg::OpenAvailability);
  connect(contactButton, &QPushButton::clicked, this, &CSpeakerPickerDlg::OpenContactCard);
}

// Rebuilds the rows after the logic's list has changed. The logic's chosen brother is left as it
// is, and the buttons are redrawn from it.
void CSpeakerPickerDlg::FillList() {
  speakers->Reset(logic.Rows(), [this](int row) { return logic.RowText(row); });
  ShowChosen();
}

// Hands the selected row to the logic; choosing a different brother drops a talk picked earlier.
void CSpeakerPickerDlg::SelectionChanged() {
  logic.Choose(SelectedRow(speakerList));
  ShowChosen();
}

void CSpeakerPickerDlg::ShowChosen() {
  ShowButton(talkButton, logic.TalkButtonText());
  ShowButton(historyButton, logic.HistoryButtonText());
  ShowButton(availabilityButton, logic.AvailabilityButtonText());
  // The logic gives no text for the contact button, so it shows for any chosen brother.
  contactButton->setVisible(logic.Chosen() >= 0);
  noteLabel->setText(logic.NoteText());
}

// Seeds the talk picker with the wish list's talk set and the brother's key. Accepting it records
// the talk, if one was chosen, and then goes through accept, which can still refuse an unavailable
// brother and keep the dialog open with that talk stored.
void CSpeakerPickerDlg::OpenTalkPicker() {
  if (logic.Chosen() < 0)
    return;
  TalkPickerInput input;
  input.caption = logic.TalkPickerCaption();
  // Copies exactly as many bytes as the talk set holds from the wish list's wanted talks.
  std::memcpy(input.talkSet.bytes, doc.Wishes().wishList.wanted, sizeof input.talkSet.bytes);
  input.speakerKey = doc.Speakers().Entry(logic.Chosen()).key;
  input.plannedWeek = logic.Input().plannedWeek;
  CTalkPickerDlg picker(doc, input, runner, this);
  if (runner.run(picker) != QDialog::Accepted)
    return;
  if (picker.ChosenTalk())
    logic.SetPickedTalk(*picker.ChosenTalk());
  accept();
}

// With no chosen brother or no selected row, the dialog closes as Cancel. An unavailable brother
// gets the refusal message, and the dialog stays open.
void CSpeakerPickerDlg::accept() {
  if (logic.Chosen() < 0 || SelectedRow(speakerList) < 0) {
    reject();
    return;
  }
  if (!logic.ChosenAvailable()) {
    doc.Prompts().ShowMessage(logic.UnavailableText());
    return;
  }
  QDialog::accept();
}

void CSpeakerPickerDlg::OpenHistory() {
  if (logic.Chosen() < 0)
    return;
  // The history shows his visits up to a year past the console's first week; nothing here uses its
  // result.
  CSpeakerHistoryDlg history(doc, logic.Chosen(), logic.Input().plannedWeek, this);
  runner.run(history);
}

// The availability dialog keeps its own changes; the list's marks and the
// buttons follow them.
void CSpeakerPickerDlg::OpenAvailability() {
  if (logic.Chosen() < 0)
    return;
  // Suspending is the brother editor's business: no flag, no box.
  CAvailabilityDlg availability(doc, doc.Speakers().Entry(logic.Chosen()).key, std::nullopt, false,
                                this);
  if (runner.run(availability) == QDialog::Accepted)
    availability.Changes().ApplyTo(doc);
  // Repaints even after Cancel, so the '*' mark of an unavailable brother and the availability
  // button follow any change that was saved.
  speakerList->viewport()->update();
  ShowChosen();
}

void CSpeakerPickerDlg::OpenContactCard() {
  if (logic.Chosen() < 0)
    return;
  // The card gets both the brother's key and his congregation's key.
  const SpeakerIndexEntry &entry = doc.Speakers().Entry(logic.Chosen());
  CContactCardDlg card(doc, entry.key, entry.congregationKey, this);
  runner.run(card);
}
