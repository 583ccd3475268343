/*
 * Builds the "Geçmiş" dialog over CHistoryEditLogic. The dialog has a week combo, one button per
 * role of the week, and an outgoing-speakers group with its own list. Every button either calls a
 * logic setter directly or runs a chooser dialog through the runner and feeds the result to a
 * setter, then calls Refresh or RefreshOutgoing to redraw texts and visibility from the logic.
 * Changing the week lets the logic store the old week before loading the new one, and accept
 * stores and saves through the logic.
 */
#include "editors/HistoryEditDlg.h"

#include "controls/RowListModel.h"
#include "controls/RowListView.h"
#include "editors/BrotherListDlg.h"
#include "editors/CircuitListDlg.h"
#include "editors/CongregationListDlg.h"
#include "editors/TalkListDlg.h"
#include "pickers/PickerWidgets.h"
#include "store/QrDoc.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Not auto-default, so a focused button does not take over the Enter key from the dialog's default
// button.
QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &text = QString()) {
  auto *button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

// The accessible name doubles as tooltip, since an arrow button shows no text.
QToolButton *MakeArrow(QWidget *parent, const QString &name, Qt::ArrowType arrow,
                       const QString &accessibleName) {
  auto *button = new QToolButton(parent);
  button->setObjectName(name);
  button->setArrowType(arrow);
  button->setAccessibleName(accessibleName);
  button->setToolTip(accessibleName);
  return button;
}

} // namespace

CHistoryEditDlg::CHistoryEditDlg(CQrDoc &doc, DialogRunner runner, QWidget *parent)
    : QDialog(parent), doc(doc), runner(std::move(runner)), logic(doc) {
  setObjectName(QStringLiteral("historyEditDlg"));
  weeks = new CRowListModel(this);
  // The week model is filled once; the week window does not change while the dialog is open.
  weeks->Reset(logic.Rows(), [this](int row) { return logic.RowText(row); });
  weekCombo =
      PickerWidgets::MakeCombo(this, QStringLiteral("weekCombo"), QStringLiteral("Hafta"), weeks);
  auto *weekLabel = new QLabel(QStringLiteral("&Hafta"), this);
  weekLabel->setBuddy(weekCombo);

  auto *top = new QHBoxLayout;
  top->addWidget(weekLabel);
  top->addWidget(weekCombo, 1);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(BuildWeekButtons());
  layout->addWidget(BuildOutgoing());
  layout->addWidget(BuildBottomButtons());
  // The signals are connected before the combo is moved to the logic's week, so that move goes
  // through WeekChosen.
  Connect();
  ConnectChoosers();

  // WeekChosen ignores the row the logic already holds. If the combo already shows that row, no
  // signal fires at all, so Refresh runs explicitly below.
  weekCombo->setCurrentIndex(logic.WeekRow());
  // Set once from the settings; Refresh does not touch these two.
  readerButton->setVisible(logic.ReaderShown());
  hostButton->setVisible(logic.HostShown());
  Refresh();
  weekCombo->setFocus();
}

QWidget *CHistoryEditDlg::BuildWeekButtons() {
  auto *box = new QWidget(this);
  auto *column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  // The button texts are left empty here; Refresh sets them from the logic.
  speakerButton = MakeButton(box, QStringLiteral("speakerButton"));
  talkButton = MakeButton(box, QStringLiteral("talkButton"));
  chairmanButton = MakeButton(box, QStringLiteral("chairmanButton"));
  readerButton = MakeButton(box, QStringLiteral("readerButton"));
  hostButton = MakeButton(box, QStringLiteral("hostButton"));
  for (QPushButton *button : {speakerButton, talkButton, chairmanButton, readerButton, hostButton})
    column->addWidget(button);
  return box;
}

QWidget *CHistoryEditDlg::BuildOutgoing() {
  auto *group = new QGroupBox(QStringLiteral(" Dışarı Giden Konuşmacılar  "), this);
  outRows = new CRowListModel(this);
  outList = PickerWidgets::MakeList(group, QStringLiteral("outList"),
                                    QStringLiteral("Dışarı Giden Konuşmacılar"), outRows);
  // Caps the list at about seven lines of text.
  outList->setMaximumHeight(outList->fontMetrics().height() * 7);
  outUpButton =
      MakeArrow(group, QStringLiteral("outUpButton"), Qt::UpArrow, QStringLiteral("Yukarı"));
  outDownButton =
      MakeArrow(group, QStringLiteral("outDownButton"), Qt::DownArrow, QStringLiteral("Aşağı"));
  outTalkButton = MakeButton(group, QStringLiteral("outTalkButton"));
  outCongregationButton = MakeButton(group, QStringLiteral("outCongregationButton"));
  addButton = MakeButton(group, QStringLiteral("addButton"), QStringLiteral("&Ekle"));
  changeButton = MakeButton(group, QStringLiteral("changeButton"), QStringLiteral("&değiştir"));
  deleteButton = MakeButton(group, QStringLiteral("deleteButton"), QStringLiteral("&Sil"));

  auto *arrows = new QVBoxLayout;
  arrows->addWidget(outUpButton);
  arrows->addWidget(outDownButton);
  arrows->addStretch();
  auto *edits = new QHBoxLayout;
  for (QPushButton *button : {addButton, changeButton, deleteButton})
    edits->addWidget(button);
  auto *grid = new QGridLayout(group);
  // The list spans all three grid rows in column 0 and the arrows sit in column 1. The talk
  // button, the congregation button and the add/change/delete row stack in column 2.
  grid->addWidget(outList, 0, 0, 3, 1);
  grid->addLayout(arrows, 0, 1, 3, 1);
  grid->addWidget(outTalkButton, 0, 2);
  grid->addWidget(outCongregationButton, 1, 2);
  grid->addLayout(edits, 2, 2);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 2);
  return group;
}

QWidget *CHistoryEditDlg::BuildBottomButtons() {
  auto *box = new QWidget(this);
  auto *row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  previousButton = MakeButton(box, QStringLiteral("previousButton"), QStringLiteral("Ö&nceki"));
  nextButton = MakeButton(box, QStringLiteral("nextButton"), QStringLiteral("Sonra&ki"));
  clearButton = MakeButton(box, QStringLiteral("clearButton"), QStringLiteral("&Temizle"));
  // Hidden until Refresh finds something in the week to clear.
  clearButton->setVisible(false);
  row->addWidget(previousButton);
  row->addWidget(nextButton);
  row->addWidget(clearButton);
  row->addStretch();
  row->addWidget(PickerWidgets::MakeOkCancel(this, okButton, cancelButton));
  return box;
}

void CHistoryEditDlg::Connect() {
  connect(weekCombo, &QComboBox::currentIndexChanged, this, &CHistoryEditDlg::WeekChosen);
  connect(previousButton, &QPushButton::clicked, this,
          [this] { weekCombo->setCurrentIndex(std::max(weekCombo->currentIndex() - 1, 0)); });
  connect(nextButton, &QPushButton::clicked, this, [this] {
    // Clamped at the last row of the week window.
    weekCombo->setCurrentIndex(std::min(weekCombo->currentIndex() + 1, logic.Rows() - 1));
  });
  connect(clearButton, &QPushButton::clicked, this, [this] {
    // Clear writes the emptied week at once, so a later "İptal" does not bring it back.
    logic.Clear();
    Refresh();
  });
  // Only the selected outgoing row changes here, so RefreshOutgoing is enough and the list itself
  // is not rebuilt.
  OnCurrentRowChanged(outList, this, [this](int row) {
    logic.SetOutRow(row);
    RefreshOutgoing();
  });
  // The arrows move the selection, not the entries; the row-change handler above then updates the
  // logic.
  connect(outUpButton, &QToolButton::clicked, this, [this] { StepOutRow(-1); });
  connect(outDownButton, &QToolButton::clicked, this, [this] { StepOutRow(1); });
  connect(deleteButton, &QPushButton::clicked, this, [this] {
    logic.DeleteOutgoing();
    Refresh();
  });
}

void CHistoryEditDlg::ConnectChoosers() {
  using Role = CBrotherListLogic::Role;
  // The speaker chooser is not limited to a congregation (filter 0) and opens on the current
  // speaker.
  connect(speakerButton, &QPushButton::clicked, this, [this] {
    logic.SetSpeaker(ChooseBrother(Role::Speaker, 0, logic.Copy().speakerKey));
    Refresh();
  });
  // Read at each click, so the filter follows the document's current value.
  const auto ours = [this] { return std::uint16_t(doc.ourCongregationKey); };
  connect(chairmanButton, &QPushButton::clicked, this, [this, ours] {
    logic.SetChairman(ChooseBrother(Role::Chairman, ours(), logic.Copy().chairmanKey));
    Refresh();
  });
  connect(readerButton, &QPushButton::clicked, this, [this, ours] {
    logic.SetReader(ChooseBrother(Role::Reader, ours(), logic.Copy().readerKey));
    Refresh();
  });
  connect(addButton, &QPushButton::clicked, this, [this, ours] {
    // Add and change open with nothing preselected. The logic ignores -1, duplicates and a full
    // slot list, and Refresh redraws either way.
    logic.AddOutgoing(ChooseBrother(Role::OutgoingSpeaker, ours(), 0));
    Refresh();
  });
  connect(changeButton, &QPushButton::clicked, this, [this, ours] {
    logic.ChangeOutgoing(ChooseBrother(Role::OutgoingSpeaker, ours(), 0));
    Refresh();
  });
  connect(talkButton, &QPushButton::clicked, this, &CHistoryEditDlg::ChooseTalk);
  connect(hostButton, &QPushButton::clicked, this, &CHistoryEditDlg::ChooseHost);
  connect(outTalkButton, &QPushButton::clicked, this, &CHistoryEditDlg::ChooseOutTalk);
  connect(outCongregationButton, &QPushButton::clicked, this,
          &CHistoryEditDlg::ChooseOutCongregation);
}

void CHistoryEditDlg::WeekChosen(int row) {
  logic.SelectWeek(row);
  Refresh();
  // Focus goes back to the combo so the keyboard keeps stepping through weeks.
  weekCombo->setFocus();
}

void CHistoryEditDlg::Refresh() {
  setWindowTitle(logic.Caption());
  speakerButton->setText(logic.SpeakerText());
  chairmanButton->setText(logic.ChairmanText());
  readerButton->setText(logic.ReaderText());
  hostButton->setText(logic.HostText());
  talkButton->setText(logic.TalkText());
  clearButton->setVisible(logic.ClearShown());
  previousButton->setEnabled(logic.WeekRow() > 0);
  // Previous and next are enabled only when a neighbouring row exists in the window.
  nextButton->setEnabled(logic.WeekRow() + 1 < logic.Rows());

  // The slots are compacted before the model is reset, so the list rows match the logic's outgoing
  // rows.
  logic.FillOutgoing();
  outRows->Reset(logic.OutRows(), [this](int row) { return logic.OutRowText(row); });
  if (logic.OutRows() > 0)
    outList->setCurrentIndex(outRows->index(logic.OutRow(), 0));
  RefreshOutgoing();
}

void CHistoryEditDlg::RefreshOutgoing() {
  const bool rows = logic.OutRows() > 0;
  // Reordering needs at least two rows; change, delete, talk and congregation need a selected row.
  outUpButton->setVisible(logic.OutRows() > 1);
  outDownButton->setVisible(logic.OutRows() > 1);
  for (QPushButton *button : {changeButton, deleteButton, outTalkButton, outCongregationButton})
    button->setVisible(rows);
  outTalkButton->setText(logic.OutTalkText());
  outCongregationButton->setText(logic.OutCongregationText());
}

void CHistoryEditDlg::StepOutRow(int step) {
  const int row = logic.OutRow() + step;
  // Steps past either end are ignored rather than wrapped.
  if (row >= 0 && row < logic.OutRows())
    outList->setCurrentIndex(outRows->index(row, 0));
}

int CHistoryEditDlg::ChooseBrother(int role, std::uint16_t filter, std::uint16_t preselected) {
  BrotherListInput input;
  input.role = role;
  input.congregationFilter = filter;
  input.preselectedKey = preselected;
  CBrotherListDlg chooser(doc, input, runner, this);
  // Cancelling returns -1, which every setter treats as no change.
  if (runner.run(chooser) != QDialog::Accepted)
    return -1;
  return chooser.ChosenIndex();
}

void CHistoryEditDlg::ChooseTalk() {
  TalkListInput input;
  input.use = TalkListUse::PlainChooser;
  // A week without a talk opens the chooser on talk 1.
  input.talk = logic.Copy().talkNumber ? logic.Copy().talkNumber : 1;
  CTalkListDlg chooser(doc, input, runner, this);
  if (runner.run(chooser) == QDialog::Accepted)
    logic.SetTalkFromSlot(chooser.ChosenTalk() - 1);
  else
    logic.MarkDirty();
  Refresh();
}

void CHistoryEditDlg::ChooseHost() {
  // The chooser opens with the week's current host key.
  CCircuitListDlg chooser(doc, {true, true, logic.Copy().hostKey}, this);
  if (runner.run(chooser) == QDialog::Accepted)
    logic.SetHost(chooser.ChosenKey());
  else
    logic.MarkDirty();
  Refresh();
}

// The talks dialog may change the brother's talk set as well; his record
// goes back to the file however the dialog closes.
void CHistoryEditDlg::ChooseOutTalk() {
  SpeakerRecord brother;
  // The record number read here lets WriteOutBrother check that the brother's entry still points
  // at the same record.
  const std::uint16_t recordNumber = logic.ReadOutBrother(brother);
  TalkListInput input;
  input.use = TalkListUse::BrotherChooser;
  input.talk = logic.OutTalk();
  input.brother = brother;
  CTalkListDlg chooser(doc, input, runner, this);
  if (runner.run(chooser) == QDialog::Accepted) {
    logic.SetOutTalkFromSlot(chooser.ChosenTalk() - 1);
    brother = chooser.BrotherRecord();
  } else {
    logic.MarkDirty();
  }
  // Runs on both branches, so any change the talks dialog made to the brother's record is written
  // back.
  logic.WriteOutBrother(recordNumber, brother);
  RefreshOutgoing();
}

void CHistoryEditDlg::ChooseOutCongregation() {
  CongregationListInput input;
  input.chooseMode = true;
  // A throwaway logic object is used only to find the row; an unknown key (-1) opens on the first
  // row.
  input.selectedRow =
      std::max(CCongregationListLogic(doc, true).RowOfKey(logic.OutCongregationKey()), 0);
  CCongregationListDlg chooser(doc, input, runner, this);
  if (runner.run(chooser) == QDialog::Accepted)
    logic.SetOutCongregation(chooser.ChosenKey());
  else
    logic.MarkDirty();
  RefreshOutgoing();
}

void CHistoryEditDlg::accept() {
  logic.Ok();
  // The dialog closes as accepted whatever the logic's Ok returned.
  QDialog::accept();
}
