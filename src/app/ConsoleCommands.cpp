#include "app/ConsoleCommands.h"

#include "app/MainFrame.h"
#include "console/ConsolePages.h"
#include "console/Covisit.h"
#include "console/DutyPage.h"
#include "console/Sched.h"
#include "console/TDlg.h"
#include "console/TabPage.h"
#include "console/TabSchedule.h"
#include "store/QrDoc.h"

void AddConsolePages(CTabSchedule &sheet, CQrDoc &doc, DialogRunner runner) {
  using namespace ConsolePages;
  const Settings &settings = doc.settings;
  // Short tab captions (the commands' menu texts where they are short), so
  // that all seven tabs fit a 1024-pixel screen; the full names are the
  // tabs' tool tips.
  sheet.AddPage(Index(Summary, settings), new CTDlg(doc), QStringLiteral("Özet"));
  sheet.AddPage(Index(LocalTalks, settings), new CTabPage(doc, runner),
                QStringLiteral("Yerel Konuşmalar"));
  sheet.AddPage(Index(Chairmen, settings), new CDutyPage(doc, WeekDuty::Chairman, runner),
                QStringLiteral("Başkanlar"), QStringLiteral("Başkanlık Edenler"));
  if (settings.scheduleHosts)
    sheet.AddPage(Index(Hospitality, settings), new CDutyPage(doc, WeekDuty::Host, runner),
                  QStringLiteral("Kalacak Yer"));
  if (settings.assignReaders)
    sheet.AddPage(Index(Readers, settings), new CDutyPage(doc, WeekDuty::Reader, runner),
                  QStringLiteral("Okuyucular"), QStringLiteral("Gözcü Kulesi Okuyucuları"));
  sheet.AddPage(Index(Outgoing, settings), new CSched(doc, runner),
                QStringLiteral("Giden Konuşmacılar"), QStringLiteral("Dışarı Giden Konuşmacılar"));
  sheet.AddPage(Index(Events, settings), new CCovisit(doc, runner),
                QStringLiteral("Toplantılar ve Ziyaretler"),
                QStringLiteral("Büyük Toplantılar, ÇG Ziyaretleri, vs."));
}

void InstallConsoleCommands(CMainFrame &frame, CQrDoc &doc, DialogRunner runner) {
  frame.SetConsoleOpener([&frame, &doc, runner](int startPage) {
    // Every console opens on the current week.
    doc.consoleWeek = doc.todayWeek;
    CTabSchedule sheet(doc, runner, &frame);
    AddConsolePages(sheet, doc, runner);
    sheet.SetActivePage(startPage);
    QObject::connect(&frame, &CMainFrame::SettingsChanged, &sheet,
                     &CTabSchedule::RefreshBuiltPages);
    runner.run(sheet);
  });
}
