#pragma once

#include <QList>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

// The action of a command, shared by its menu item and toolbar button.
using ActionOf = std::function<QAction *(int command)>;

// The menu bar: every menu with its items in their order; returns the menus
// made, sub-menus included, so their showing can refresh the states.
QList<QMenu *> BuildMenuBar(QMenuBar *bar, const ActionOf &action);
// The toolbar's buttons in their order, with separators.
void BuildToolBar(QToolBar *bar, const ActionOf &action);
