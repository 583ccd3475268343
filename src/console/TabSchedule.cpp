/*
 * Hosts the schedule pages as tabs, keyed by index, under OK, Cancel, Apply and an Edit menu that
 * opens the congregation or brother editors. A page is asked to build only when its tab is shown.
 * Page signals enable Apply, refresh other built pages or jump to a page and row. Apply commits
 * the built pages that write at OK and saves weeks and events. Cancel reloads the schedule from
 * the files. The window's close button is refused unless accept or reject has set `closing`.
 */
#include "console/TabSchedule.h"

#include "console/SchedulePage.h"
#include "editors/BrotherListDlg.h"
#include "editors/CongregationListDlg.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CTabSchedule::CTabSchedule(CQrDoc &doc, DialogRunner runner, QWidget *parent)
    : QDialog(parent), doc(doc), runner(std::move(runner)) {
  setWindowTitle(LoadText(1082));
  setWindowIcon(QApplication::windowIcon());
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  tabs = new QTabWidget(this);
  tabs->setObjectName(QStringLiteral("tabs"));
  connect(tabs, &QTabWidget::currentChanged, this, &CTabSchedule::TabShown);

  editButton = new QPushButton(LoadText(1004), this);
  editButton->setObjectName(QStringLiteral("editButton"));
  editMenu = new QMenu(editButton);
  editMenu->setObjectName(QStringLiteral("editMenu"));
  // A runner with no run function leaves both editor actions disabled.
  const bool editors = bool(this->runner.run);
  QAction *congregations = editMenu->addAction(LoadText(1295));
  QAction *brothers = editMenu->addAction(LoadText(1015));
  congregations->setEnabled(editors);
  brothers->setEnabled(editors);
  connect(congregations, &QAction::triggered, this, [this] { OpenEditor(false); });
  connect(brothers, &QAction::triggered, this, [this] { OpenEditor(true); });
  editButton->setMenu(editMenu);

  okButton = new QPushButton(QStringLiteral("Tamam"), this);
  okButton->setObjectName(QStringLiteral("okButton"));
  okButton->setDefault(true);
  cancelButton = new QPushButton(LoadText(1260), this);
  cancelButton->setObjectName(QStringLiteral("cancelButton"));
  applyButton = new QPushButton(QStringLiteral("&Uygula"), this);
  applyButton->setObjectName(QStringLiteral("applyButton"));
  applyButton->setEnabled(false);
  connect(okButton, &QPushButton::clicked, this, &CTabSchedule::accept);
  connect(cancelButton, &QPushButton::clicked, this, &CTabSchedule::reject);
  connect(applyButton, &QPushButton::clicked, this, &CTabSchedule::Apply);

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(editButton);
  buttons->addStretch();
  for (QPushButton *button : {okButton, cancelButton, applyButton})
    buttons->addWidget(button);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
  layout->addLayout(buttons);
}

void CTabSchedule::AddPage(int index, CSchedulePage *page, const QString &caption) {
  // Negative or already used indices are ignored, so the first page given an index stays.
  if (index < 0 || pages.count(index))
    return;
  pages[index] = page;
  connect(page, &CSchedulePage::SiblingsStale, this, [this, page] { RefreshSiblings(page); });
  connect(page, &CSchedulePage::Changed, this, [this] { applyButton->setEnabled(true); });
  connect(page, &CSchedulePage::GoToPage, this, &CTabSchedule::GoToPageAndRow);
  const QSignalBlocker blocker(tabs); // the start page is chosen by the caller
  // The tab is inserted at the page's position in the iteration order of `pages`, not at the end.
  tabs->insertTab(int(std::distance(pages.begin(), pages.find(index))), page, caption);
}

CSchedulePage *CTabSchedule::Page(int index) const {
  const auto found = pages.find(index);
  return found == pages.end() ? nullptr : found->second;
}

// Selecting the current tab again emits no currentChanged, so BuildOnce is called directly;
// otherwise TabShown does it.
void CTabSchedule::SetActivePage(int index) {
  CSchedulePage *page = Page(index);
  if (!page)
    return;
  if (tabs->currentWidget() == page)
    page->BuildOnce();
  else
    tabs->setCurrentWidget(page);
}

// An unknown index does nothing.
void CTabSchedule::GoToPageAndRow(int index, int row) {
  SetActivePage(index);
  if (CSchedulePage *page = Page(index))
    page->SelectRow(row);
}

// qobject_cast skips any tab widget that is not a schedule page.
void CTabSchedule::TabShown(int tab) {
  if (auto *page = qobject_cast<CSchedulePage *>(tabs->widget(tab)))
    page->BuildOnce();
}

// Only built pages other than the sender are refreshed.
void CTabSchedule::RefreshSiblings(CSchedulePage *sender) {
  for (const auto &entry : pages)
    if (entry.second != sender && entry.second->IsBuilt())
      entry.second->Refresh();
}

// Pending changes are saved first; if saving fails, no editor opens. After the editor closes,
// every built page is refreshed, the current one included.
void CTabSchedule::OpenEditor(bool brothers) {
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

bool CTabSchedule::Apply() {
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
  // Kept apart from the && below so the events are written even when writing the weeks failed.
  const bool eventsSaved = doc.SaveEvents();
  const bool saved = weeksSaved && eventsSaved;
  // Apply stays enabled after a failed save so it can be tried again.
  applyButton->setEnabled(!saved);
  return saved;
}

// The dialog closes only after a successful Apply.
void CTabSchedule::accept() {
  if (!Apply())
    return;
  // Set before QDialog::accept so closeEvent lets the close through.
  closing = true;
  QDialog::accept();
}

void CTabSchedule::reject() {
  // Every change to weeks and events since the files were last written is
  // discarded, whichever pages made it.
  doc.ReloadSchedule();
  closing = true;
  QDialog::reject();
}

// A close that comes from neither OK nor Cancel is ignored and a message is shown instead.
void CTabSchedule::closeEvent(QCloseEvent *event) {
  if (closing) {
    QDialog::closeEvent(event);
    return;
  }
  event->ignore();
  doc.Prompts().ShowMessage(LoadText(1294));
}
