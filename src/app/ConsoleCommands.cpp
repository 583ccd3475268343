/*
 * Wires the console commands: each handler moves planning to today's week, builds a console dialog
 * with the pages the settings call for, opens it on the tab its command maps to and runs it. Both
 * the added pages and the start tab take their indices from ConsolePages::Index with the same
 * settings, so they agree when optional tabs are left out.
 */
#include "app/ConsoleCommands.h"

#include "app/CommandIds.h"
#include "app/ConsoleStartPage.h"
#include "app/MainFrame.h"
#include "console/ConsoleDlg.h"
#include "console/ConsolePages.h"
#include "console/DutyPage.h"
#include "console/EventsPage.h"
#include "console/LocalTalksPage.h"
#include "console/OutgoingPage.h"
#include "console/SummaryPage.h"
#include "store/QrDoc.h"

void AddConsolePages(CConsoleDlg &sheet, CQrDoc &doc, CPlanningWeek &planning,
                     DialogRunner runner) {
  using namespace ConsolePages;
  const Settings &settings = doc.settings;
  // Short tab captions (the commands' menu texts where they are short), so
  // that all seven tabs fit a 1024-pixel screen; the full names are the
  // tabs' tool tips.
  sheet.AddPage(Index(Summary, settings), new CSummaryPage(doc, planning), QStringLiteral("Özet"));
  sheet.AddPage(Index(LocalTalks, settings), new CLocalTalksPage(doc, planning, runner),
                QStringLiteral("Yerel Konuşmalar"));
  sheet.AddPage(Index(Chairmen, settings), new CDutyPage(doc, planning, WeekDuty::Chairman, runner),
                QStringLiteral("Başkanlar"), QStringLiteral("Başkanlık Edenler"));
  // Hospitality and readers tabs exist only with their options; Index, given the same settings,
  // shifts the later tabs to match.
  if (settings.scheduleHosts)
    sheet.AddPage(Index(Hospitality, settings),
                  new CDutyPage(doc, planning, WeekDuty::Host, runner),
                  QStringLiteral("Kalacak Yer"));
  if (settings.assignReaders)
    sheet.AddPage(Index(Readers, settings), new CDutyPage(doc, planning, WeekDuty::Reader, runner),
                  QStringLiteral("Okuyucular"), QStringLiteral("Gözcü Kulesi Okuyucuları"));
  sheet.AddPage(Index(Outgoing, settings), new COutgoingPage(doc, planning, runner),
                QStringLiteral("Giden Konuşmacılar"), QStringLiteral("Dışarı Giden Konuşmacılar"));
  sheet.AddPage(Index(Events, settings), new CEventsPage(doc, runner),
                QStringLiteral("Toplantılar ve Ziyaretler"),
                QStringLiteral("Büyük Toplantılar, ÇG Ziyaretleri, vs."));
}

void SetConsoleOpener(CMainFrame &frame, std::function<void(int startPage)> opener) {
  const Settings &settings = frame.Document().settings;
  // These six ids are exactly the ones ConsoleStartPage maps; the events page has no command here.
  for (const int id : {Cmd::Summary, Cmd::LocalTalks, Cmd::Chairmen, Cmd::Hospitality, Cmd::Readers,
                       Cmd::Outgoing})
    frame.SetHandler(id, opener ? std::function<void()>([&settings, id, opener] {
                       opener(ConsoleStartPage(id, settings));
                     })
                                : std::function<void()>());
}

void InstallConsoleCommands(CMainFrame &frame, CQrDoc &doc, DialogRunner runner) {
  SetConsoleOpener(frame, [&frame, &doc, runner](int startPage) {
    // Every console opens on the current week.
    frame.Planning().MoveTo(doc.TodayWeek());
    CConsoleDlg sheet(doc, runner, &frame);
    AddConsolePages(sheet, doc, frame.Planning(), runner);
    sheet.SetActivePage(startPage);
    // Option changes while the console is open rebuild its pages; Qt drops this connection when
    // sheet is destroyed at the end of the lambda.
    QObject::connect(&frame, &CMainFrame::SettingsChanged, &sheet, &CConsoleDlg::RefreshBuiltPages);
    runner.run(sheet);
  });
}
