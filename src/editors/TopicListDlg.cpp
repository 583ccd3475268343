#include "editors/TopicListDlg.h"

#include "controls/RowListModel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

CTopicListDlg::CTopicListDlg(CQrDoc &doc, QWidget *parent) : QDialog(parent), logic(doc) {
  setObjectName(QStringLiteral("topicListDlg"));
  setWindowTitle(QStringLiteral("Konular"));
  rows = new CRowListModel(this);
  topicList = new QListView(this);
  topicList->setObjectName(QStringLiteral("topicList"));
  topicList->setAccessibleName(QStringLiteral("Konular"));
  topicList->setModel(rows);
  topicList->setUniformItemSizes(true);
  topicList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  nameEdit = new QLineEdit(this);
  nameEdit->setObjectName(QStringLiteral("nameEdit"));
  nameEdit->setAccessibleName(QStringLiteral("Konu"));
  nameEdit->setMaxLength(TopicListLogic::MaxName);
  okButton = new QPushButton(QStringLiteral("Tamam"), this);
  okButton->setObjectName(QStringLiteral("okButton"));
  okButton->setDefault(true);
  addButton = new QPushButton(QStringLiteral("Bir Konu &Ekle"), this);
  addButton->setObjectName(QStringLiteral("addButton"));
  closeButton = new QPushButton(QStringLiteral("Kapat"), this);
  closeButton->setObjectName(QStringLiteral("closeButton"));

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(topicList);
  layout->addWidget(nameEdit);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(addButton);
  buttons->addStretch();
  buttons->addWidget(okButton);
  buttons->addWidget(closeButton);
  layout->addLayout(buttons);

  connect(addButton, &QPushButton::clicked, this, [this] {
    logic.BeginAdd();
    nameEdit->clear();
    ShowControls();
    nameEdit->setFocus();
  });
  connect(okButton, &QPushButton::clicked, this, &CTopicListDlg::accept);
  connect(closeButton, &QPushButton::clicked, this, &CTopicListDlg::reject);
  connect(topicList, &QListView::clicked, this, [this](const QModelIndex &index) {
    nameEdit->setText(logic.BeginEdit(index.row()));
    ShowControls();
    nameEdit->setFocus();
  });
  Refresh();
}

void CTopicListDlg::Refresh() {
  rows->Reset(logic.Rows(), [this](int row) { return logic.RowText(row); });
  nameEdit->clear();
  ShowControls();
}

void CTopicListDlg::ShowControls() {
  nameEdit->setVisible(logic.Editing());
  okButton->setVisible(logic.Editing());
  addButton->setVisible(!logic.Editing());
}

// Enter and "Tamam" apply the edit; the dialog stays open.
void CTopicListDlg::accept() {
  if (logic.Commit(nameEdit->text()))
    Refresh();
}
