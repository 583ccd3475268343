/*
 * Wraps CTopicListLogic in a dialog: choosing a row starts editing that topic, "Bir Konu Ekle"
 * starts adding one, and Enter or "Tamam" commits the typed name and rebuilds the list from the
 * sorted table. Which controls are visible follows the logic's editing state, set again after
 * every step.
 */
#include "editors/TopicListDlg.h"

#include "controls/DialogButtons.h"
#include "controls/RowListModel.h"
#include "controls/RowListView.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

CTopicListDlg::CTopicListDlg(CQrDoc &doc, QWidget *parent) : QDialog(parent), logic(doc) {
  setObjectName(QStringLiteral("topicListDlg"));
  setWindowTitle(QStringLiteral("Konular"));
  rows = new CRowListModel(this);
  topicList = CreateRowListView(this, QStringLiteral("topicList"), rows);
  topicList->setAccessibleName(QStringLiteral("Konular"));
  nameEdit = new QLineEdit(this);
  nameEdit->setObjectName(QStringLiteral("nameEdit"));
  nameEdit->setAccessibleName(QStringLiteral("Konu"));
  nameEdit->setMaxLength(CTopicListLogic::MaxName);
  okButton = MakeButton(this, QStringLiteral("Tamam"), QStringLiteral("okButton"));
  okButton->setDefault(true);
  addButton = MakeButton(this, QStringLiteral("Bir Konu &Ekle"), QStringLiteral("addButton"));
  closeButton = MakeButton(this, QStringLiteral("Kapat"), QStringLiteral("closeButton"));

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(topicList);
  layout->addWidget(nameEdit);
  layout->addLayout(ButtonRow({addButton}, {okButton, closeButton}));

  connect(addButton, &QPushButton::clicked, this, &CTopicListDlg::BeginAdd);
  connect(okButton, &QPushButton::clicked, this, &CTopicListDlg::accept);
  connect(closeButton, &QPushButton::clicked, this, &CTopicListDlg::reject);
  // Each change of current row starts a new edit of that row and discards any unsaved typing in
  // the field.
  OnCurrentRowChanged(topicList, this, [this](int row) {
    nameEdit->setText(logic.BeginEdit(row));
    ShowControls();
    nameEdit->setFocus();
  });
  Refresh();
}

void CTopicListDlg::Refresh() {
  // The selection model's signals are held while the rows are reset, so the reset is not passed to
  // the current-row handler, which would start a new edit at once.
  const QSignalBlocker blocker(topicList->selectionModel());
  rows->Reset(logic.Rows(), [this](int row) { return logic.RowText(row); });
  nameEdit->clear();
  ShowControls();
}

void CTopicListDlg::BeginAdd() {
  logic.BeginAdd();
  nameEdit->clear();
  ShowControls();
  nameEdit->setFocus();
}

// The name field and "Tamam" show only while a topic is being edited or added; the add button only
// when neither.
void CTopicListDlg::ShowControls() {
  nameEdit->setVisible(logic.Editing());
  okButton->setVisible(logic.Editing());
  addButton->setVisible(!logic.Editing());
}

// Enter and "Tamam" apply the edit; the dialog stays open.
void CTopicListDlg::accept() {
  // QDialog::accept is never called, so the dialog stays open. With nothing being edited Commit
  // returns false and the list is left as it is.
  if (logic.Commit(nameEdit->text()))
    Refresh();
}
