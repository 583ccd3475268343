/*
 * Lets the user pick a congregation from a list filtered by circuit, or open a speaker picker for
 * the selected row. The logic object holds the rows and their texts, and the dialog only rebuilds
 * its model and relabels the hidden speaker button. accept stores chosenCongregation, or rejects
 * when the selected row is not a congregation. OpenSpeakerPicker also stores the picked speaker
 * and talk before accepting.
 */
#include "pickers/CongregationVisitsDlg.h"

#include "controls/RowListModel.h"
#include "pickers/PickerWidgets.h"
#include "pickers/SpeakerPickerDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

using namespace PickerWidgets;

CCongregationVisitsDlg::CCongregationVisitsDlg(CQrDoc &doc, const CongregationVisitsInput &input,
                                               DialogRunner runner, QWidget *parent)
    : QDialog(parent), doc(doc), runner(std::move(runner)), logic(doc, input) {
  setObjectName(QStringLiteral("congregationVisitsDlg"));
  setWindowTitle(input.caption);
  Build();
  FillList();
  congregationList->setFocus();
}

void CCongregationVisitsDlg::Build() {
  auto *circuits = new CRowListModel(this);
  // The circuit rows are read once. Only the congregation list is rebuilt when the circuit
  // changes.
  circuits->Reset(logic.CircuitRows(), [this](int row) { return logic.CircuitText(row); });
  circuitCombo = MakeCombo(this, QStringLiteral("circuitCombo"), QStringLiteral("Çevre"), circuits);
  rows = new CRowListModel(this);
  congregationList = MakeList(this, QStringLiteral("congregationList"), QStringLiteral("Cemaatler"),
                              rows, RowTabStops);
  // Makes room for 16 lines of the list's font.
  congregationList->setMinimumHeight(congregationList->fontMetrics().height() * 16);
  speakerButton = MakeHiddenButton(this, QStringLiteral("speakerButton"));
  QDialogButtonBox *buttons = PickerWidgets::MakeOkCancel(this, okButton, cancelButton);

  auto *layout = new QVBoxLayout(this);
  auto *top = new QHBoxLayout;
  top->addStretch(1);
  top->addWidget(circuitCombo);
  layout->addLayout(top);
  layout->addWidget(
      MakeHeadings(this, RowTabStops,
                   {QStringLiteral("Cemaat ( Konuşmacılar )"),
                    QStringLiteral("Son Ziyaretçi ( Konuşma )"), QStringLiteral("Hafta")},
                   congregationList->font()));
  layout->addWidget(congregationList, 1);
  auto *bottom = new QHBoxLayout;
  bottom->addWidget(speakerButton);
  bottom->addStretch(1);
  bottom->addWidget(buttons);
  layout->addLayout(bottom);

  connect(congregationList, &QAbstractItemView::doubleClicked, this,
          &CCongregationVisitsDlg::accept);
  // Each selection change relabels the speaker button from the logic for the new row.
  connect(congregationList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    ShowButton(speakerButton, logic.SpeakerButtonText(SelectedRow(congregationList)));
  });
  // SetCircuit must run before FillList so the rows are read for the new circuit.
  connect(circuitCombo, &QComboBox::activated, this, [this](int row) {
    logic.SetCircuit(row);
    FillList();
  });
  connect(speakerButton, &QPushButton::clicked, this, &CCongregationVisitsDlg::OpenSpeakerPicker);
}

void CCongregationVisitsDlg::FillList() {
  rows->Reset(logic.Rows(), [this](int row) { return logic.RowText(row); });
  // A model reset clears the selection, so the button's text is cleared with it.
  ShowButton(speakerButton, QString());
}

void CCongregationVisitsDlg::OpenSpeakerPicker() {
  const int row = SelectedRow(congregationList);
  // A row that is not a congregation, such as no selection, opens nothing.
  if (logic.CongregationAt(row) < 0)
    return;
  CSpeakerPickerDlg picker(doc, logic.SpeakerPickerFor(row), runner, this);
  // Cancelling the picker leaves this dialog open.
  if (runner.run(picker) != QDialog::Accepted)
    return;
  chosenSpeaker = picker.ChosenSpeaker();
  pickedTalk = picker.PickedTalk();
  // accept then also stores the congregation of the same selected row.
  accept();
}

void CCongregationVisitsDlg::accept() {
  chosenCongregation = logic.CongregationAt(SelectedRow(congregationList));
  // A double-click or OK on a row that is not a congregation closes the dialog as rejected
  // instead.
  if (chosenCongregation < 0) {
    reject();
    return;
  }
  QDialog::accept();
}
