/*
 * Shows a talk title import plan before anything is applied. One list shows the titles that would
 * change, and the other shows the lines that could not be read. Both lists get their texts from
 * lambdas that the views call as rows are shown. The dialog keeps a reference to the plan, so the
 * plan must outlive it. Apply only accepts the dialog.
 */
#include "editors/TalkImportDlg.h"

#include "controls/DialogButtons.h"
#include "controls/RowListModel.h"
#include "controls/RowListView.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QListView *MakeList(QWidget *parent, const QString &name, int count, CRowListModel::TextOf text) {
  // The model is parented to the given widget, so it lives as long as the dialog.
  auto *model = new CRowListModel(parent);
  model->Reset(count, std::move(text));
  return CreateRowListView(parent, name, model);
}

} // namespace

QString CTalkImportDlg::ChangeText(const CTalkTitleImport::Change &change) {
  // A tab separates the number from the titles. A change for number "12" from A to B reads "12\tA
  // →  B".
  return QStringLiteral("%1\t%2  →  %3").arg(change.numberText, change.oldTitle, change.newTitle);
}

QString CTalkImportDlg::RejectedText(const CTalkTitleImport::Rejected &line) {
  // The line number goes through its own arg because it is an integer. The text and the reason are
  // then filled in one pass, so a percent sign inside the line text is not treated as a
  // placeholder.
  return QStringLiteral("Satır %1: %2  (%3)")
      .arg(line.line)
      .arg(line.text, CTalkTitleImport::ProblemText(line.problem));
}

CTalkImportDlg::CTalkImportDlg(const CTalkTitleImport::Plan &plan, QWidget *parent)
    : QDialog(parent), plan(plan) {
  setObjectName(QStringLiteral("talkImportDlg"));
  setWindowTitle(QStringLiteral("Konuşma Başlıklarını Al"));
  changeList =
      MakeList(this, QStringLiteral("changeList"), int(plan.changes.size()),
               [this](int row) { return ChangeText(this->plan.changes[std::size_t(row)]); });
  rejectedList =
      MakeList(this, QStringLiteral("rejectedList"), int(plan.rejected.size()),
               [this](int row) { return RejectedText(this->plan.rejected[std::size_t(row)]); });
  auto *changeLabel = new QLabel(QStringLiteral("&Değişecek başlıklar: %1 (aynı kalan: %2)")
                                     .arg(plan.changes.size())
                                     .arg(plan.unchanged),
                                 this);
  changeLabel->setBuddy(changeList);
  auto *rejectedLabel =
      new QLabel(QStringLiteral("&Okunamayan satırlar: %1").arg(plan.rejected.size()), this);
  rejectedLabel->setBuddy(rejectedList);
  changeList->setAccessibleName(QStringLiteral("Değişecek başlıklar"));
  rejectedList->setAccessibleName(QStringLiteral("Okunamayan satırlar"));
  applyButton = MakeButton(this, QStringLiteral("&Uygula"), QStringLiteral("applyButton"));
  // With no changes, Apply stays disabled and only cancel is left.
  applyButton->setEnabled(!plan.changes.empty());
  applyButton->setDefault(true);
  cancelButton = MakeButton(this, QStringLiteral("İptal"), QStringLiteral("cancelButton"));

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(changeLabel);
  // The stretch factors give the change list twice as much of the extra height as the rejected
  // list.
  layout->addWidget(changeList, 2);
  layout->addWidget(rejectedLabel);
  layout->addWidget(rejectedList, 1);
  layout->addLayout(ButtonRow({}, {applyButton, cancelButton}));
  // The starting size is set in font units: 100 average characters wide and 30 lines high.
  resize(fontMetrics().averageCharWidth() * 100, fontMetrics().height() * 30);
  connect(applyButton, &QPushButton::clicked, this, &CTalkImportDlg::accept);
  connect(cancelButton, &QPushButton::clicked, this, &CTalkImportDlg::reject);
}
