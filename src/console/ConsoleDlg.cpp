#include "console/ConsoleDlg.h"

#include "console/SchedulePage.h"
#include "controls/AccessKey.h"
#include "editors/BrotherListDlg.h"
#include "editors/CongregationListDlg.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

CConsoleDlg::CConsoleDlg(CQrDoc &doc, DialogRunner runner, QWidget *parent)
    : QDialog(parent), doc(doc), runner(std::move(runner)) {
  setWindowTitle(LoadText(TextId::SchedulingConsole));
  setWindowIcon(QApplication::windowIcon());
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  tabs = new QTabWidget(this);
  tabs->setObjectName(QStringLiteral("tabs"));
  // Every tab stays in sight: no scroll arrows hiding the last ones.
  tabs->setUsesScrollButtons(false);
  tabs->setElideMode(Qt::ElideRight);
  connect(tabs, &QTabWidget::currentChanged, this, &CConsoleDlg::TabShown);

  // Alt keys: Z, A, P and U here; the pages use others.
  editButton = new QPushButton(WithAccessKey(LoadText(TextId::Edit), u'Z'), this);
  editButton->setAccessibleName(QStringLiteral("Düzenle: cemaatler ve biraderler"));
  editButton->setObjectName(QStringLiteral("editButton"));
  editMenu = new QMenu(editButton);
  editMenu->setObjectName(QStringLiteral("editMenu"));
  const bool editors = bool(this->runner.run);
  QAction *congregations = editMenu->addAction(LoadText(TextId::Congregations));
  QAction *brothers = editMenu->addAction(LoadText(TextId::Brothers));
  congregations->setEnabled(editors);
  brothers->setEnabled(editors);
  connect(congregations, &QAction::triggered, this, [this] { OpenEditor(false); });
  connect(brothers, &QAction::triggered, this, [this] { OpenEditor(true); });
  editButton->setMenu(editMenu);

  okButton = new QPushButton(QStringLiteral("T&amam"), this);
  okButton->setObjectName(QStringLiteral("okButton"));
  okButton->setDefault(true);
  cancelButton = new QPushButton(WithAccessKey(LoadText(TextId::Cancel), u'P'), this);
  cancelButton->setObjectName(QStringLiteral("cancelButton"));
  applyButton = new QPushButton(QStringLiteral("&Uygula"), this);
  applyButton->setObjectName(QStringLiteral("applyButton"));
  applyButton->setEnabled(false);
  connect(okButton, &QPushButton::clicked, this, &CConsoleDlg::accept);
  connect(cancelButton, &QPushButton::clicked, this, &CConsoleDlg::reject);
  connect(applyButton, &QPushButton::clicked, this, &CConsoleDlg::Apply);

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(editButton);
  buttons->addStretch();
  for (QPushButton *button : {okButton, cancelButton, applyButton})
    buttons->addWidget(button);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
  layout->addLayout(buttons);

  // The tab widget sees these keys only when no child took them first (a
  // table moves its cells with Ctrl+Tab and pages with Ctrl+PgDn).
  const std::pair<QKeySequence, int> steps[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
      {QKeySequence(Qt::CTRL | Qt::Key_Backtab), -1},
      {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
      {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}};
  for (const auto &[keys, step] : steps) {
    auto *shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, [this, step = step] { StepPage(step); });
  }
}

void CConsoleDlg::StepPage(int step) {
  const int count = tabs->count();
  if (count > 0)
    tabs->setCurrentIndex(((tabs->currentIndex() + step) % count + count) % count);
}

void CConsoleDlg::AddPage(int index, CSchedulePage *page, const QString &caption,
                          const QString &fullName) {
  if (index < 0 || pages.count(index))
    return;
  pages[index] = page;
  connect(page, &CSchedulePage::SiblingsStale, this, [this, page] { RefreshSiblings(page); });
  connect(page, &CSchedulePage::Changed, this, [this] {
    changed = true;
    applyButton->setEnabled(true);
  });
  connect(page, &CSchedulePage::GoToPage, this, &CConsoleDlg::GoToPageAndRow);
  const QSignalBlocker blocker(tabs); // the start page is chosen by the caller
  const int tab =
      tabs->insertTab(int(std::distance(pages.begin(), pages.find(index))), page, caption);
  if (!fullName.isEmpty())
    tabs->setTabToolTip(tab, fullName);
}

CSchedulePage *CConsoleDlg::Page(int index) const {
  const auto found = pages.find(index);
  return found == pages.end() ? nullptr : found->second;
}

void CConsoleDlg::SetActivePage(int index) {
  CSchedulePage *page = Page(index);
  if (!page)
    return;
  if (tabs->currentWidget() == page)
    page->BuildOnce();
  else
    tabs->setCurrentWidget(page);
}

void CConsoleDlg::GoToPageAndRow(int index, int row) {
  SetActivePage(index);
  if (CSchedulePage *page = Page(index))
    page->SelectRow(row);
}

void CConsoleDlg::TabShown(int tab) {
  if (auto *page = qobject_cast<CSchedulePage *>(tabs->widget(tab)))
    page->BuildOnce();
}

void CConsoleDlg::RefreshSiblings(CSchedulePage *sender) {
  for (const auto &entry : pages)
    if (entry.second != sender && entry.second->IsBuilt())
      entry.second->Refresh();
}

void CConsoleDlg::OpenEditor(bool brothers) {
  if (!Apply())
    return;
  if (brothers) {
    CBrotherListDlg list(doc, BrotherListInput{}, runner, this);
    runner.run(list);
  } else {
    CCongregationListDlg list(doc, CongregationListInput{}, runner, this);
    runner.run(list);
  }
  for (const auto &entry : pages)
    if (entry.second->IsBuilt())
      entry.second->Refresh();
}

bool CConsoleDlg::Apply() {
  bool writing = false;
  for (const auto &entry : pages)
    if (entry.second->IsBuilt() && entry.second->WritesAtOk()) {
      entry.second->Commit();
      writing = true;
    }
  // Only the summary was shown: nothing was edited, and rewriting the files
  // would drop the records outside the window for no change.
  if (!writing) {
    applyButton->setEnabled(false);
    return true;
  }
  // Each file is written once, whichever pages were built; a failure is
  // reported by the store and leaves the changes in memory.
  const bool weeksSaved = doc.SaveWeeks();
  const bool eventsSaved = doc.SaveEvents();
  const bool saved = weeksSaved && eventsSaved;
  applyButton->setEnabled(!saved);
  changed = changed && !saved;
  return saved;
}

void CConsoleDlg::accept() {
  if (!Apply())
    return;
  closing = true;
  QDialog::accept();
}

void CConsoleDlg::reject() {
  // Every change to weeks and events since the files were last written is
  // discarded, whichever pages made it; a whole session of planning is not
  // lost to one key without asking.
  if (changed && !doc.Prompts().AskYesNo(QStringLiteral("Yapılan değişiklikler kaydedilmesin mi?")))
    return;
  doc.ReloadSchedule();
  closing = true;
  QDialog::reject();
}

void CConsoleDlg::keyPressEvent(QKeyEvent *event) {
  // Enter on a list acts on its row, as a double-click does; it reaches the
  // console only when the list itself did nothing with it, and must not
  // press "Tamam".
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers held =
      event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
  if (enter && !held) {
    if (auto *list = qobject_cast<QAbstractItemView *>(focusWidget())) {
      if (list->currentIndex().isValid())
        emit list->doubleClicked(list->currentIndex());
      event->accept();
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

void CConsoleDlg::closeEvent(QCloseEvent *event) {
  if (closing) {
    QDialog::closeEvent(event);
    return;
  }
  event->ignore();
  doc.Prompts().ShowMessage(LoadText(TextId::ChooseOkOrCancelToCloseConsole));
}
