/*
 * Builds the main panel from the static PanelGroups layout, with one group box per group in a row
 * and one button per entry. A plain button emits ButtonCommand with its entry's rule, while a
 * button with menu items gets a pop-up whose items emit MenuCommand. Buttons and pop-ups are kept
 * by entry id, so UpdateStates can walk the same layout again and set their enabled state and
 * tips. StatesDue is emitted when the panel shows and before a pop-up opens, and its receiver is
 * expected to call UpdateStates.
 */
#include "app/MainPanel.h"

#include "app/CommandTable.h"
#include "app/PanelLayout.h"
#include "store/StringTable.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

CMainPanel::CMainPanel(const CCommandTable &commands, QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("mainPanel"));
  auto *layout = new QHBoxLayout(this);
  QList<QWidget *> boxes;
  for (const PanelGroup &group : PanelGroups()) {
    boxes << BuildGroup(group, commands);
    layout->addWidget(boxes.back(), 0, Qt::AlignTop);
  }
  // Three columns of one width, as wide as the widest needs.
  int width = 0;
  // This runs only after every box is filled, so the size hints include all buttons; with hints of
  // 180, 220 and 200 all three boxes get a minimum width of 220.
  for (const QWidget *box : std::as_const(boxes))
    width = std::max(width, box->sizeHint().width());
  for (QWidget *box : std::as_const(boxes))
    box->setMinimumWidth(width);
}

QWidget *CMainPanel::BuildGroup(const PanelGroup &group, const CCommandTable &commands) {
  auto *box = new QGroupBox(group.title, this);
  auto *column = new QVBoxLayout(box);
  for (const PanelButton &entry : group.buttons)
    column->addWidget(BuildButton(entry, commands));
  return box;
}

QPushButton *CMainPanel::BuildButton(const PanelButton &entry, const CCommandTable &commands) {
  auto *button = new QPushButton(entry.text, this);
  // The name comes from the entry id, so entry 117 becomes "button117".
  button->setObjectName(QStringLiteral("button%1").arg(entry.id));
  // Tall enough to be an easy target, in step with the font.
  button->setMinimumHeight(button->fontMetrics().height() * 2 + 4);
  buttons.insert(entry.id, button);
  // A pop-up button gets no clicked connection because the menu set on it opens on click; its
  // What's This text lists the item texts instead of a command's help.
  if (!entry.menu.empty()) {
    QMenu *menu = BuildPopup(entry, button);
    QStringList items;
    for (const QAction *action : menu->actions())
      items << action->text();
    button->setWhatsThis(items.join(QStringLiteral(", ")));
    return button;
  }
  // A command that the table cannot find leaves the button without What's This text.
  if (const Command *command = commands.Find(entry.command))
    button->setWhatsThis(command->whatsThis);
  // The command and rule are captured by value, so the signal carries the entry's values as they
  // were when the button was built.
  connect(button, &QPushButton::clicked, this, [this, command = entry.command, rule = entry.rule] {
    emit ButtonCommand(command, rule);
  });
  return button;
}

QMenu *CMainPanel::BuildPopup(const PanelButton &entry, QPushButton *button) {
  auto *menu = new QMenu(button);
  menu->setToolTipsVisible(true);
  menu->setObjectName(QStringLiteral("popup%1").arg(entry.id));
  for (const PanelMenuItem &item : entry.menu) {
    QAction *action = menu->addAction(LoadText(item.textId));
    // The command id is kept in the action's data so UpdateStates can recover it from the menu
    // alone.
    action->setData(item.command);
    connect(action, &QAction::triggered, this,
            [this, command = item.command] { emit MenuCommand(command); });
  }
  // Refreshing just before opening means the items show the states current at that moment, not
  // those from the last update.
  connect(menu, &QMenu::aboutToShow, this, &CMainPanel::StatesDue);
  button->setMenu(menu);
  popups.insert(entry.id, menu);
  return menu;
}

// This relies on the layout being the same as at construction, because buttons.value(entry.id)
// must find the button built for each entry.
void CMainPanel::UpdateStates(const CCommandTable &commands, const CommandState &state) {
  for (const PanelGroup &group : PanelGroups())
    for (const PanelButton &entry : group.buttons) {
      // A pop-up button itself is never disabled here; only its items are.
      if (!entry.menu.empty())
        continue;
      QPushButton *button = buttons.value(entry.id);
      button->setEnabled(commands.IsEnabled(entry.command, entry.rule, state));
      // A disabled button says what has to come first.
      const QString missing = commands.Missing(entry.command, entry.rule, state);
      button->setToolTip(missing);
      button->setStatusTip(missing);
    }
  for (QMenu *menu : std::as_const(popups))
    for (QAction *action : menu->actions()) {
      const int command = action->data().toInt();
      // Pop-up items are judged by their command's own rule, unlike buttons, which carry a rule
      // from the layout.
      action->setEnabled(commands.IsEnabled(command, state));
      const QString missing = commands.Missing(command, state);
      action->setStatusTip(missing);
      action->setToolTip(missing);
    }
}

// The base class handles the event first, then the owner is asked for fresh states each time the
// panel is shown.
void CMainPanel::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  emit StatesDue();
}
