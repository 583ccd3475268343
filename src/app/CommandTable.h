#pragma once

#include "app/CommandRules.h"

#include <QKeySequence>
#include <QString>

#include <functional>
#include <vector>

// One command: its menu text (with its mnemonic), shortcut, enabling rule,
// what's-this text and handler. A command without a handler is shown but
// disabled: its feature is not there yet.
struct Command {
  int id = 0;
  QString text;
  QKeySequence shortcut;
  EnableRule rule = EnableRule::Always;
  QString whatsThis;
  std::function<void()> handler;
};

// Every command of the program, in one place; the menus, the toolbar, the
// accelerators and the main panel are built from it.
class CCommandTable {
public:
  CCommandTable();

  const std::vector<Command> &All() const { return commands; }
  // Null for an unknown id.
  const Command *Find(int id) const;
  // False for an unknown id.
  bool SetHandler(int id, std::function<void()> handler);

  bool IsEnabled(int id, const CommandState &state) const;
  // The same with a rule of the caller's: a panel button may follow another
  // rule than the menu item of its command.
  bool IsEnabled(int id, EnableRule rule, const CommandState &state) const;
  // What is missing for a command that its rule (or the caller's) holds
  // back now; empty when it is enabled or has no handler.
  QString Missing(int id, const CommandState &state) const;
  QString Missing(int id, EnableRule rule, const CommandState &state) const;
  // Runs the handler when the command is enabled; false otherwise.
  bool Run(int id, const CommandState &state) const;
  bool Run(int id, EnableRule rule, const CommandState &state) const;

  // The menu text without its mnemonic marker, for tool tips and lists.
  static QString PlainText(const QString &menuText);

private:
  std::vector<Command> commands;
};
