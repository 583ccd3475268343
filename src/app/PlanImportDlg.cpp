/*
 * Builds the import dialog that the package and speaker sheet imports share, on top of the
 * CPlanImportLogic the subclass returns from ImportLogic(). Start() lays out the widgets and fills
 * the brothers' list from the plan. Each user action then changes the logic first and calls
 * UpdateTexts(), which rewrites every label and the OK button from it. The filling flag marks
 * selection changes the dialog makes itself, so they are not fed back into the logic.
 */
#include "app/PlanImportDlg.h"

#include "app/PlanImportLogic.h"

#include "controls/RecordFieldEdit.h"
#include "controls/RowListModel.h"
#include "controls/RowListView.h"
#include "editors/CircuitListDlg.h"
#include "exchange/Package.h"
#include "store/QrDoc.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

// Only stores the document and runner; the widgets come with Start(), which the subclass calls
// once its logic exists, because Build() needs ImportLogic().
CPlanImportDlg::CPlanImportDlg(CQrDoc &doc, DialogRunner runner, QWidget *parent)
    : QDialog(parent), doc(doc), runner(std::move(runner)) {}

void CPlanImportDlg::Start(const QString &listName) {
  setWindowTitle(ImportLogic().Caption());
  Build(listName);
  FillRows();
}

QLabel *CPlanImportDlg::AddLabel(const QString &name) {
  auto *label = new QLabel(this);
  label->setObjectName(name);
  label->setWordWrap(true);
  return label;
}

void CPlanImportDlg::Build(const QString &listName) {
  CPlanImportLogic &logic = ImportLogic();
  nameEdit = MakeRecordFieldEdit(this, QStringLiteral("nameEdit"), PackageWidth::CongregationName);
  // Edits reach the logic only through textEdited, which Qt emits for typing but not for setText,
  // so this line and Ok()'s setText never count as edits.
  nameEdit->setText(logic.Name());
  auto *nameLabel = new QLabel(QStringLiteral("&Cemaat"), this);
  nameLabel->setBuddy(nameEdit);
  circuitButton = new QPushButton(this);
  circuitButton->setObjectName(QStringLiteral("circuitButton"));
  congregationLabel = AddLabel(QStringLiteral("congregationLabel"));
  circuitLabel = AddLabel(QStringLiteral("circuitLabel"));
  rows = new CRowListModel(this);
  brotherList = CreateRowListView(this, QStringLiteral("brotherList"), rows);
  // MultiSelection lets a click toggle one row without clearing the others.
  brotherList->setSelectionMode(QAbstractItemView::MultiSelection);
  brotherList->setAccessibleName(listName);
  auto *listLabel = new QLabel(QStringLiteral("&Biraderler"), this);
  listLabel->setBuddy(brotherList);
  selectedLabel = AddLabel(QStringLiteral("selectedLabel"));
  existingLabel = AddLabel(QStringLiteral("existingLabel"));
  newLabel = AddLabel(QStringLiteral("newLabel"));
  warningLabel = AddLabel(QStringLiteral("warningLabel"));
  clickLabel = AddLabel(QStringLiteral("clickLabel"));

  auto *buttons = new QDialogButtonBox(this);
  // ActionRole, not AcceptRole, so the box never accepts by itself; only Ok() decides, through the
  // logic, whether the dialog closes.
  okButton = buttons->addButton(logic.OkText(), QDialogButtonBox::ActionRole);
  okButton->setObjectName(QStringLiteral("okButton"));
  okButton->setDefault(true);
  cancelButton = buttons->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
  cancelButton->setObjectName(QStringLiteral("cancelButton"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(okButton, &QPushButton::clicked, this, &CPlanImportDlg::Ok);
  connect(circuitButton, &QPushButton::clicked, this, &CPlanImportDlg::ChooseCircuit);
  connect(nameEdit, &QLineEdit::textEdited, this, [this](const QString &text) {
    ImportLogic().EditName(text);
    UpdateTexts();
  });
  connect(brotherList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &CPlanImportDlg::SelectionChanged);

  auto *grid = new QGridLayout(this);
  grid->addWidget(nameLabel, 0, 0);
  grid->addWidget(nameEdit, 0, 1);
  grid->addWidget(circuitButton, 0, 2);
  grid->addWidget(congregationLabel, 1, 0, 1, 3);
  grid->addWidget(circuitLabel, 2, 0, 1, 3);
  grid->addWidget(listLabel, 3, 0, 1, 3);
  grid->addWidget(brotherList, 4, 0, 1, 3);
  // Subclass widgets sit between the warnings and the click hint, each on its own full-width row
  // from row 5 down.
  const QList<QWidget *> below =
      QList<QWidget *>{selectedLabel, existingLabel, newLabel, warningLabel} + OwnWidgets() +
      QList<QWidget *>{clickLabel, buttons};
  int row = 5;
  for (QWidget *w : below)
    grid->addWidget(w, row++, 0, 1, 3);
  grid->setColumnStretch(1, 1);
}

// The rows and their selection come from the plan; the plan changes when
// the name does.
void CPlanImportDlg::FillRows() {
  CPlanImportLogic &logic = ImportLogic();
  // Set while the model is reset and the plan's selection copied in, so SelectionChanged() ignores
  // the signals this causes.
  filling = true;
  rows->Reset(logic.Rows(), [this](int row) { return ImportLogic().RowText(row); });
  QItemSelection selected;
  for (int row = 0; row < logic.Rows(); ++row)
    if (logic.Selected(row))
      selected.select(rows->index(row), rows->index(row));
  // ClearAndSelect drops whatever the view held, so rows from an earlier plan never stay selected.
  brotherList->selectionModel()->select(selected, QItemSelectionModel::ClearAndSelect);
  filling = false;
  UpdateTexts();
}

void CPlanImportDlg::SelectionChanged() {
  CPlanImportLogic &logic = ImportLogic();
  // Changes made by FillRows() or by the deselect below are skipped, so this handler never runs on
  // its own output.
  if (filling)
    return;
  QItemSelection refused;
  // Every row is copied into the logic; SetSelected() ignores rows that are not selectable, and
  // those are then deselected in the view again, e.g. a click on refused row 3 leaves the logic as
  // it was and row 3 unselected.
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

void CPlanImportDlg::ChooseCircuit() {
  CPlanImportLogic &logic = ImportLogic();
  CCircuitListDlg chooser(doc, {false, true, logic.CircuitKey()}, this);
  // A cancelled chooser leaves the logic's circuit unchanged.
  if (runner.run(chooser) != QDialog::Accepted)
    return;
  logic.SetCircuit(chooser.ChosenKey());
  UpdateTexts();
}

void CPlanImportDlg::Ok() {
  CPlanImportLogic &logic = ImportLogic();
  // Read before PressOk(), which clears the edited flag; afterwards a name confirmation could not
  // be told from a refused import.
  const bool confirming = logic.NameEdited();
  if (logic.PressOk()) {
    accept();
    return;
  }
  // After a confirmed name the plan was made again, so the field and rows are reloaded from it; a
  // refused import without an edit changes nothing.
  if (confirming) {
    nameEdit->setText(logic.Name());
    FillRows();
  }
}

void CPlanImportDlg::UpdateTexts() {
  CPlanImportLogic &logic = ImportLogic();
  okButton->setText(logic.OkText());
  circuitButton->setText(logic.CircuitButtonText());
  congregationLabel->setText(logic.CongregationText());
  circuitLabel->setText(logic.CircuitMissingText());
  circuitLabel->setVisible(!circuitLabel->text().isEmpty());
  selectedLabel->setText(logic.SelectedText());
  existingLabel->setText(logic.ExistingText());
  newLabel->setText(logic.NewText());
  // Empty texts are dropped so a single warning has no blank line, and with neither text the label
  // is hidden.
  QStringList warnings{logic.NamesakeText(), logic.RefusalText()};
  warnings.removeAll(QString());
  warningLabel->setText(warnings.join(u'\n'));
  warningLabel->setVisible(!warnings.isEmpty());
  clickLabel->setText(logic.ClickText());
  UpdateOwnWidgets();
  // OK stays enabled for a pending name edit, since pressing it then replans rather than imports.
  okButton->setEnabled(logic.NameEdited() || logic.CanImport());
}
