#pragma once

#include <QString>

class CommandTable;

// The help pages that are made from the command table and the panel, so
// that they name every command as the program shows it: "commands.html"
// (every command with its anchor "c<id>"), "panel.html" (every button with
// its anchor "b<id>") and "keywords.html" (the alphabetical index). An
// empty text for any other name.
QString GeneratedHelpPage(const QString &name, const CommandTable &commands);

// The page and anchor that explain a command or a panel button; the panel
// page for the panel itself, the contents for anything else.
QString HelpPageOfContext(int context, const CommandTable &commands);

// Help context of the main panel as a whole.
constexpr int PanelHelpContext = 143;
