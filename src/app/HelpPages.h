#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class CCommandTable;
class QWidget;

// The help pages that are made from the command table and the panel, so
// that they name every command as the program shows it: "commands.html"
// (every command with its anchor "c<id>"), "panel.html" (every button with
// its anchor "b<id>") and "keywords.html" (the alphabetical index). An
// empty text for any other name.
QString GeneratedHelpPage(const QString &name, const CCommandTable &commands);

// The page and anchor that explain a command or a panel button; the panel
// page for the panel itself, the contents for anything else.
QString HelpPageOfContext(int context, const CCommandTable &commands);

// Help context of the main panel as a whole.
constexpr int PanelHelpContext = 143;

// Which page explains a window: every dialog, console page and window of
// the program by its class name, with the page (and anchor) that explains
// it. A class not in the table has no page of its own.
struct WindowHelp {
  const char *className;
  const char *page;
};
const std::vector<WindowHelp> &WindowHelpTable();

// The page for F1 in a window: the nearest class of the table from the
// widget with the focus up to the window (so a console page or the welcome
// decides within its window), else the current tab of the window's tab
// sheet, else the window itself; the contents when none is in the table.
QString HelpPageOfWindow(const QWidget *window);

// Every page the help has: the pages of the resources and the generated
// ones.
QStringList HelpPageFiles();
// A page's HTML, from the resources or generated; empty when there is none.
QString HelpPageHtml(const QString &file, const CCommandTable &commands);
// The page's title (its <title>).
QString HelpPageTitle(const QString &html);

// A page where every word of a search occurs, with how often the first does.
struct HelpHit {
  QString page;
  QString title;
  int count = 0;
};
// The pages holding every word (Turkish case folded), most hits first.
std::vector<HelpHit> SearchHelp(const QString &words, const CCommandTable &commands);
