/*
 * Builds the menu bar and the toolbar from static tables of command ids. In these tables a zero is
 * a separator, a negative value is a marker that places a sub-menu from SubMenus, and any other
 * value is a command whose action the caller's ActionOf supplies. FillMenu recurses into sub-menus
 * and collects every QMenu it makes, top-level menus and sub-menus alike, so the caller can
 * refresh states when one opens. A top-level entry without a title puts its single command
 * straight on the bar as an action.
 */
#include "app/MainMenu.h"

#include "app/CommandIds.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <vector>

namespace {

// Command ids must be positive here: FillMenu reads a zero as a separator and any negative value
// as a sub-menu marker.
constexpr int Separator = 0;
constexpr int BackupMenu = -1;
constexpr int DutyListsMenu = -2;
constexpr int CsvMenu = -3;

// Top-level menus need no id because they are placed by their order in TopMenus.
struct MenuGroup {
  int id;            // the marker that places a sub-menu; 0 for a top-level menu
  const char *title; // null: the single command is an item of the bar itself
  std::vector<int> items;
};

// A marker is looked up by value alone, so every marker used in a menu needs exactly one group
// here.
const std::vector<MenuGroup> &SubMenus() {
  static const std::vector<MenuGroup> menus = {
      {BackupMenu, "Ye&dekle ve Geri Yükle", {Cmd::Backup, Cmd::Restore}},
      {CsvMenu,
       "&Tablo Dosyaları (CSV)",
       {Cmd::ExportCongregationsCsv, Cmd::ExportBrothersCsv, Separator, Cmd::ImportCongregationsCsv,
        Cmd::ImportBrothersCsv}},
      {DutyListsMenu,
       "Görev Listeleri",
       {Cmd::OutgoingNotice, Cmd::IncomingLetter, Separator, Cmd::ExchangeList, Cmd::BrotherDuties,
        Cmd::IncomingSpeakers, Cmd::OutgoingSpeakers}},
  };
  return menus;
}

const std::vector<MenuGroup> &TopMenus() {
  static const std::vector<MenuGroup> menus = {
      {0,
       "&Dosya",
       {Cmd::Print, Cmd::PrintPreview, Cmd::SaveAsPdf, Cmd::PrintSetup, Separator,
        Cmd::CreatePackage, Cmd::ReceivePackage, Cmd::SendSheet, Cmd::ReceiveSheet, CsvMenu,
        Separator, BackupMenu, Separator, Cmd::BackToPanel, Separator, Cmd::Exit}},
      {0,
       "Düz&enle",
       {Cmd::Congregations, Cmd::Brothers, Cmd::OurCongregation, Cmd::WishList, Cmd::Circuits,
        Cmd::Talks, Cmd::EditHistory, Cmd::Availability}},
      {0,
       "&Program",
       {Cmd::Summary, Cmd::LocalTalks, Cmd::Chairmen, Cmd::Hospitality, Cmd::Readers,
        Cmd::Outgoing}},
      {0,
       "&Görüntüle",
       {Cmd::Programme, Cmd::SpeakerTalks, Cmd::TalkSpeakers, Cmd::OpenInvitations, Separator,
        Cmd::SpeakerHistory, Cmd::TalkHistory, Cmd::OutgoingHistory, Separator, Cmd::YearlyTalks,
        DutyListsMenu, Cmd::ReadersList, Cmd::LocalTalkForm, Cmd::LocalSpeakers,
        Cmd::Coordinators}},
      {0,
       "Fo&ntlar",
       {Cmd::TitleFont, Cmd::DateFont, Cmd::TalkFont, Cmd::CommentFont, Cmd::SpeakerFont,
        Cmd::TextFont, Cmd::SmallTextFont, Separator, Cmd::ResetFonts}},
      {0, nullptr, {Cmd::Options}},
      {0, "&Yardım", {Cmd::HelpContents, Cmd::HelpIndex, Cmd::WhatsThis, Separator, Cmd::About}},
  };
  return menus;
}

void FillMenu(QMenu *menu, const std::vector<int> &items, const ActionOf &action,
              QList<QMenu *> &made) {
  made << menu;
  for (const int item : items) {
    if (item == Separator) {
      menu->addSeparator();
    } else if (item < 0) {
      // A marker matching no group adds nothing, and two groups with the same marker would each
      // add a sub-menu.
      for (const MenuGroup &sub : SubMenus())
        if (sub.id == item)
          FillMenu(menu->addMenu(QString::fromUtf8(sub.title)), sub.items, action, made);
    } else {
      menu->addAction(action(item));
    }
  }
}

} // namespace

// Top-level menus appear on the bar in table order; the list returned holds top-level menus and
// sub-menus but no bare bar actions.
QList<QMenu *> BuildMenuBar(QMenuBar *bar, const ActionOf &action) {
  QList<QMenu *> made;
  for (const MenuGroup &menu : TopMenus()) {
    // A title-less entry, such as the one holding Options, must have at least one item: front()
    // takes the first one and ignores any others.
    if (!menu.title) {
      bar->addAction(action(menu.items.front()));
      continue;
    }
    FillMenu(bar->addMenu(QString::fromUtf8(menu.title)), menu.items, action, made);
  }
  return made;
}

// The toolbar uses the same separator convention but has no sub-menu markers; each button asks the
// same ActionOf as the menus do.
void BuildToolBar(QToolBar *bar, const ActionOf &action) {
  static const int buttons[] = {
      Cmd::BackToPanel,  Separator,      Cmd::Backup,          Separator,       Cmd::Print,
      Cmd::PrintPreview, Separator,      Cmd::Summary,         Cmd::LocalTalks, Cmd::Chairmen,
      Cmd::Hospitality,  Cmd::Readers,   Cmd::Outgoing,        Separator,       Cmd::Congregations,
      Cmd::Brothers,     Cmd::Talks,     Cmd::OurCongregation, Cmd::WishList,   Separator,
      Cmd::About,        Cmd::WhatsThis,
  };
  for (const int id : buttons) {
    if (id == Separator)
      bar->addSeparator();
    else
      bar->addAction(action(id));
  }
}
