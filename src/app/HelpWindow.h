#pragma once

#include <QTextBrowser>
#include <QWidget>

#include <functional>

class CCommandTable;
class QLineEdit;
class QListWidget;
class QObject;

// Shows the help pages: the contents and the general pages come from the
// program's resources, the command, panel and index pages are made from the
// command table.
class CHelpBrowser : public QTextBrowser {
  Q_OBJECT
public:
  CHelpBrowser(const CCommandTable &commands, QWidget *parent = nullptr);
  QVariant loadResource(int type, const QUrl &name) override;

private:
  const CCommandTable &commands;
};

// The help window, opened at the contents, the index, a context or the
// page of a window, beside the window it belongs to. It stays usable while
// that window is a modal dialog, so the page can be read and scrolled
// beside it. A search field finds the pages that hold every word typed.
// Esc and Ctrl+W close it.
class CHelpWindow : public QWidget {
  Q_OBJECT
public:
  CHelpWindow(const CCommandTable &commands, QWidget *parent = nullptr);

  void ShowContents();
  void ShowIndex();
  // A command id, a panel button id or the panel's context.
  void ShowContext(int context);
  // The page that explains the window (and the part of it with the focus).
  void ShowForWindow(QWidget *window);
  // A page by file name, with an optional "#anchor"; shown beside owner.
  void ShowPage(const QString &page, QWidget *owner = nullptr);
  // Lists the pages holding every word; the first is shown.
  void Search(const QString &words);

  CHelpBrowser *browser = nullptr;
  QLineEdit *searchEdit = nullptr;
  QListWidget *searchResults = nullptr;

private:
  void PlaceBeside(const QWidget *anchor);
  void StayUsableBeside(QWidget *owner);
  void OpenHit(int row);
  const CCommandTable &commands;
  QString searched;
};

// F1 anywhere in the program: the window that has the key decides the
// page. The main window's own F1 command and dialogs run modally alike,
// since this filter sits on the application.
class CHelpKey : public QObject {
  Q_OBJECT
public:
  CHelpKey(std::function<void(QWidget *window)> show, QObject *parent = nullptr);
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  std::function<void(QWidget *window)> show;
};
