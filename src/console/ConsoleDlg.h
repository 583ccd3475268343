#pragma once

#include "controls/DialogRunner.h"

#include <QDialog>

#include <map>

class CQrDoc;
class CSchedulePage;
class QMenu;
class QPushButton;
class QTabWidget;

// The scheduling console: one tab per page over the same 26 weeks. Pages
// are added in tab order by whoever opens the console, so pages it does
// not know can join. OK and Apply write history.dat and special.dat once;
// "İptal" and Esc reload both, so every change since they were last written
// goes; after a change they ask first. Enter on a list acts on its row as a
// double-click does and never closes the console; Ctrl+Tab, Ctrl+PgDn and
// Ctrl+PgUp change pages from anywhere. The window frame cannot close it. Its "Düzenle" menu opens
// the congregation and brother lists (when given a runner for them).
class CConsoleDlg : public QDialog {
  Q_OBJECT
  // The size kept between runs stays under the name the console had when
  // it was first kept (app/DialogSizes.cpp).
  Q_CLASSINFO("sizeKey", "CTabSchedule")
public:
  explicit CConsoleDlg(CQrDoc &doc, DialogRunner runner = {}, QWidget *parent = nullptr);

  // Adds a page under its index (the commands' start pages); the tabs
  // follow the indices, so a page may be added before its neighbours exist.
  // A short caption fits seven tabs into a narrow window; the page's full
  // name is the tab's tool tip.
  void AddPage(int index, CSchedulePage *page, const QString &caption,
               const QString &fullName = QString());
  int PageCount() const { return int(pages.size()); }
  // The page under an index; null when no page has it.
  CSchedulePage *Page(int index) const;
  // Shows the page (building it on its first showing).
  void SetActivePage(int index);
  // The summary grid's request: show the page, then select the row.
  void GoToPageAndRow(int index, int row);

  // Every page built so far shows the document again (after the options
  // changed).
  void RefreshBuiltPages() { RefreshSiblings(nullptr); }

  // Writes both files once any page that edits was built; true when both
  // were written or there was nothing to write. The console stays open.
  bool Apply();
  // A page changed something since the console opened or the last Apply.
  bool HasChanges() const { return changed; }
  // The next or previous page, wrapping around.
  void StepPage(int step);

  void accept() override;
  void reject() override;

  QTabWidget *tabs = nullptr;
  QPushButton *okButton = nullptr;
  QPushButton *cancelButton = nullptr;
  QPushButton *applyButton = nullptr;
  QPushButton *editButton = nullptr;
  QMenu *editMenu = nullptr;

protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  void TabShown(int tab);
  void RefreshSiblings(CSchedulePage *sender);
  // The editors store history.dat themselves (a deleted or moved brother),
  // so the console's changes are written first and every built page is
  // rebuilt from what the editor left.
  void OpenEditor(bool brothers);

  CQrDoc &doc;
  DialogRunner runner;
  std::map<int, CSchedulePage *> pages; // by index, in tab order
  // Set while OK or Cancel closes the console, so the close is not refused.
  bool closing = false;
  bool changed = false;
};
