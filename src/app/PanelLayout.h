#pragma once

#include "app/CommandRules.h"

#include <QString>

#include <vector>

// One item of a panel button's pop-up menu: its text (a string-table
// entry) and the command it sends.
struct PanelMenuItem {
  int textId;
  int command;
};

// One button of the main panel. A button either runs a command, under a
// rule of its own, or opens a pop-up menu of commands.
struct PanelButton {
  int id;
  QString text;
  int command = 0; // 0 for a pop-up button
  EnableRule rule = EnableRule::Always;
  std::vector<PanelMenuItem> menu;
};

struct PanelGroup {
  QString title;
  std::vector<PanelButton> buttons;
};

// The three groups of the main panel with their 21 buttons.
const std::vector<PanelGroup> &PanelGroups();
