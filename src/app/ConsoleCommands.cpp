#include "app/ConsoleCommands.h"

#include "app/CommandIds.h"
#include "app/ConsoleStartPage.h"
#include "app/MainFrame.h"
#include "console/Covisit.h"
#include "console/TabPage.h"
#include "console/TabSchedule.h"
#include "store/QrDoc.h"

void AddConsolePages(CTabSchedule &sheet, CQrDoc &doc, DialogRunner runner) {
  sheet.AddPage(ConsoleStartPage(Cmd::LocalTalks, doc.settings), new CTabPage(doc, runner),
                QStringLiteral("Yerel Konuşmalar"));
  // The special events page is always the last tab, after the outgoing
  // speakers.
  sheet.AddPage(ConsoleStartPage(Cmd::Outgoing, doc.settings) + 1, new CCovisit(doc, runner),
                QStringLiteral("Büyük Toplantılar, ÇG Ziyaretleri, vs."));
}

void InstallConsoleCommands(CMainFrame &frame, CQrDoc &doc, DialogRunner runner) {
  frame.SetHandler(Cmd::LocalTalks, [&frame, &doc, runner] {
    // Every console opens on the current week.
    doc.consoleWeek = doc.todayWeek;
    CTabSchedule sheet(doc, runner, &frame);
    AddConsolePages(sheet, doc, runner);
    sheet.SetActivePage(ConsoleStartPage(Cmd::LocalTalks, doc.settings));
    QObject::connect(&frame, &CMainFrame::SettingsChanged, &sheet,
                     &CTabSchedule::RefreshBuiltPages);
    runner.run(sheet);
  });
}
