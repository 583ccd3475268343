#pragma once

#include <QTextBrowser>
#include <QWidget>

class CommandTable;

// Shows the help pages: the contents and the general pages come from the
// program's resources, the command, panel and index pages are made from the
// command table.
class CHelpBrowser : public QTextBrowser {
  Q_OBJECT
public:
  CHelpBrowser(const CommandTable &commands, QWidget *parent = nullptr);
  QVariant loadResource(int type, const QUrl &name) override;

private:
  const CommandTable &commands;
};

// The help window, opened at the contents, the index or a context, beside
// the window it belongs to. Esc and Ctrl+W close it.
class CHelpWindow : public QWidget {
  Q_OBJECT
public:
  CHelpWindow(const CommandTable &commands, QWidget *parent = nullptr);

  void ShowContents();
  void ShowIndex();
  // A command id, a panel button id or the panel's context.
  void ShowContext(int context);

  CHelpBrowser *browser = nullptr;

private:
  void ShowPage(const QString &page);
  void PlaceBesideParent();
  const CommandTable &commands;
};
