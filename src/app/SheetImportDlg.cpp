#include "app/SheetImportDlg.h"

#include "controls/RecordFieldEdit.h"
#include "controls/RowListModel.h"
#include "controls/RowListView.h"
#include "editors/CircuitListDlg.h"
#include "exchange/Package.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>

CSheetImportDlg::CSheetImportDlg(CQrDoc &doc, const SpeakerSheet &sheet, const QString &path,
                                 DialogRunner runner, QWidget *parent)
    : QDialog(parent), doc(doc), runner(std::move(runner)), logic(doc, sheet, path) {
  setObjectName(QStringLiteral("sheetImportDlg"));
  setWindowTitle(logic.Caption());
  Build();
  FillRows();
}

QLabel *CSheetImportDlg::AddLabel(const QString &name) {
  auto *label = new QLabel(this);
  label->setObjectName(name);
  label->setWordWrap(true);
  return label;
}

void CSheetImportDlg::Build() {
  nameEdit = MakeRecordFieldEdit(this, QStringLiteral("nameEdit"), PackageWidth::CongregationName);
  nameEdit->setText(logic.Name());
  auto *nameLabel = new QLabel(QStringLiteral("&Cemaat"), this);
  nameLabel->setBuddy(nameEdit);
  circuitButton = new QPushButton(this);
  circuitButton->setObjectName(QStringLiteral("circuitButton"));
  congregationLabel = AddLabel(QStringLiteral("congregationLabel"));
  circuitLabel = AddLabel(QStringLiteral("circuitLabel"));
  rows = new CRowListModel(this);
  brotherList = CreateRowListView(this, QStringLiteral("brotherList"), rows);
  brotherList->setSelectionMode(QAbstractItemView::MultiSelection);
  brotherList->setAccessibleName(QStringLiteral("Listedeki biraderler"));
  auto *listLabel = new QLabel(QStringLiteral("&Biraderler"), this);
  listLabel->setBuddy(brotherList);
  selectedLabel = AddLabel(QStringLiteral("selectedLabel"));
  existingLabel = AddLabel(QStringLiteral("existingLabel"));
  newLabel = AddLabel(QStringLiteral("newLabel"));
  warningLabel = AddLabel(QStringLiteral("warningLabel"));
  notesView = new QPlainTextEdit(this);
  notesView->setObjectName(QStringLiteral("notesView"));
  notesView->setReadOnly(true);
  notesView->setTabChangesFocus(true);
  notesView->setAccessibleName(QStringLiteral("Listeyle ilgili notlar"));
  notesView->setMaximumHeight(notesView->fontMetrics().lineSpacing() * 7);
  auto *notesLabel = new QLabel(QStringLiteral("&Notlar"), this);
  notesLabel->setBuddy(notesView);
  clickLabel = AddLabel(QStringLiteral("clickLabel"));

  auto *buttons = new QDialogButtonBox(this);
  okButton = buttons->addButton(logic.OkText(), QDialogButtonBox::ActionRole);
  okButton->setObjectName(QStringLiteral("okButton"));
  okButton->setDefault(true);
  cancelButton = buttons->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
  cancelButton->setObjectName(QStringLiteral("cancelButton"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(okButton, &QPushButton::clicked, this, &CSheetImportDlg::Ok);
  connect(circuitButton, &QPushButton::clicked, this, &CSheetImportDlg::ChooseCircuit);
  connect(nameEdit, &QLineEdit::textEdited, this, [this](const QString &text) {
    logic.EditName(text);
    UpdateTexts();
  });
  connect(brotherList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &CSheetImportDlg::SelectionChanged);

  auto *grid = new QGridLayout(this);
  grid->addWidget(nameLabel, 0, 0);
  grid->addWidget(nameEdit, 0, 1);
  grid->addWidget(circuitButton, 0, 2);
  grid->addWidget(congregationLabel, 1, 0, 1, 3);
  grid->addWidget(circuitLabel, 2, 0, 1, 3);
  grid->addWidget(listLabel, 3, 0, 1, 3);
  grid->addWidget(brotherList, 4, 0, 1, 3);
  int row = 5;
  for (QWidget *w : {static_cast<QWidget *>(selectedLabel), static_cast<QWidget *>(existingLabel),
                     static_cast<QWidget *>(newLabel), static_cast<QWidget *>(warningLabel),
                     static_cast<QWidget *>(notesLabel), static_cast<QWidget *>(notesView),
                     static_cast<QWidget *>(clickLabel), static_cast<QWidget *>(buttons)})
    grid->addWidget(w, row++, 0, 1, 3);
  grid->setColumnStretch(1, 1);
}

void CSheetImportDlg::FillRows() {
  filling = true;
  rows->Reset(logic.Rows(), [this](int row) { return logic.RowText(row); });
  QItemSelection selected;
  for (int row = 0; row < logic.Rows(); ++row)
    if (logic.Selected(row))
      selected.select(rows->index(row), rows->index(row));
  brotherList->selectionModel()->select(selected, QItemSelectionModel::ClearAndSelect);
  filling = false;
  notesView->setPlainText(logic.NotesText());
  UpdateTexts();
}

void CSheetImportDlg::SelectionChanged() {
  if (filling)
    return;
  QItemSelection refused;
  for (int row = 0; row < logic.Rows(); ++row) {
    const bool on = brotherList->selectionModel()->isRowSelected(row);
    logic.SetSelected(row, on);
    if (on && !logic.Selectable(row))
      refused.select(rows->index(row), rows->index(row));
  }
  if (!refused.isEmpty()) {
    filling = true;
    brotherList->selectionModel()->select(refused, QItemSelectionModel::Deselect);
    filling = false;
  }
  UpdateTexts();
}

void CSheetImportDlg::ChooseCircuit() {
  CCircuitListDlg chooser(doc, {false, true, logic.CircuitKey()}, this);
  if (runner.run(chooser) != QDialog::Accepted)
    return;
  logic.SetCircuit(chooser.ChosenKey());
  UpdateTexts();
}

void CSheetImportDlg::Ok() {
  const bool confirming = logic.NameEdited();
  if (logic.PressOk()) {
    accept();
    return;
  }
  if (confirming) {
    nameEdit->setText(logic.Name());
    FillRows();
  }
}

void CSheetImportDlg::UpdateTexts() {
  okButton->setText(logic.OkText());
  circuitButton->setText(logic.CircuitButtonText());
  congregationLabel->setText(logic.CongregationText());
  circuitLabel->setText(logic.CircuitMissingText());
  circuitLabel->setVisible(!circuitLabel->text().isEmpty());
  selectedLabel->setText(logic.SelectedText());
  existingLabel->setText(logic.ExistingText());
  newLabel->setText(logic.NewText());
  QStringList warnings{logic.NamesakeText(), logic.RefusalText()};
  warnings.removeAll(QString());
  warningLabel->setText(warnings.join(u'\n'));
  warningLabel->setVisible(!warnings.isEmpty());
  clickLabel->setText(logic.ClickText());
  okButton->setEnabled(logic.NameEdited() || logic.CanImport());
}
