#pragma once

#include "app/CommandRules.h"

#include <QHash>
#include <QWidget>

class CCommandTable;
class QMenu;
class QPushButton;

// The main panel: three groups of command buttons, three of which open a
// pop-up menu of commands. The panel only asks for commands; the frame
// runs them.
class CMainPanel : public QWidget {
  Q_OBJECT
public:
  explicit CMainPanel(const CCommandTable &commands, QWidget *parent = nullptr);

  // Null for an unknown id.
  QPushButton *Button(int id) const { return buttons.value(id); }
  QMenu *Popup(int buttonId) const { return popups.value(buttonId); }

  // Enables every button by its own rule and every pop-up item by its
  // command's rule; a command without a handler stays disabled.
  void UpdateStates(const CCommandTable &commands, const CommandState &state);

signals:
  // A button ran its command under the button's rule.
  void ButtonCommand(int command, EnableRule rule);
  // A pop-up item chose a command.
  void MenuCommand(int command);
  // A pop-up menu is about to open, or the panel is shown: states are due.
  void StatesDue();

protected:
  void showEvent(QShowEvent *event) override;

private:
  QWidget *BuildGroup(const struct PanelGroup &group, const CCommandTable &commands);
  QPushButton *BuildButton(const struct PanelButton &entry, const CCommandTable &commands);
  QMenu *BuildPopup(const struct PanelButton &entry, QPushButton *button);

  QHash<int, QPushButton *> buttons;
  QHash<int, QMenu *> popups;
};
