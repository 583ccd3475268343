#include "app/ReportCommands.h"

#include "app/CommandIds.h"
#include "app/ExchangeCommands.h"
#include "app/LetterCommands.h"
#include "app/MainFrame.h"
#include "app/QrView.h"
#include "pickers/WeekRangeDlg.h"
#include "reports/CoordinatorsReport.h"
#include "reports/ProgrammeReport.h"
#include "reports/SpeakerTalksReport.h"
#include "reports/TalkSpeakersReport.h"
#include "reports/YearlyTalksReport.h"
#include "store/QrDoc.h"

namespace {

// Font commands, whose numbers are also those of their dialogs' titles.
struct FontCommand {
  int command;
  FontSlot slot;
};
constexpr FontCommand fontCommands[] = {
    {Cmd::TitleFont, FontSlot::Title},         {Cmd::DateFont, FontSlot::Date},
    {Cmd::TalkFont, FontSlot::Talk},           {Cmd::CommentFont, FontSlot::Comment},
    {Cmd::SpeakerFont, FontSlot::Speaker},     {Cmd::TextFont, FontSlot::Text},
    {Cmd::SmallTextFont, FontSlot::SmallText},
};

void InstallReports(CMainFrame &frame, CQrDoc &doc, CQrView *view, DialogRunner runner) {
  frame.SetHandler(Cmd::Programme, [&frame, &doc, view, runner] {
    CWeekRangeDlg dlg(doc, WeekRangeLogic::Programme, &frame);
    ConnectProgrammeExport(dlg, doc);
    if (runner.run(dlg) == QDialog::Accepted)
      view->ShowReport(ReportType::Programme,
                       std::make_unique<CProgrammeReport>(doc, dlg.FirstWeek(), dlg.WeekCount()));
  });
  // The lists that ask nothing first.
  frame.SetHandler(Cmd::LocalSpeakers, [&doc, view] {
    view->ShowReport(ReportType::LocalSpeakers, std::make_unique<CSpeakerTalksReport>(
                                                    doc, CSpeakerTalksReport::LocalChoice(doc)));
  });
  frame.SetHandler(Cmd::TalkSpeakers, [&doc, view] {
    view->ShowReport(ReportType::TalkSpeakers, std::make_unique<CTalkSpeakersReport>(doc));
  });
  frame.SetHandler(Cmd::YearlyTalks, [&doc, view] {
    view->ShowReport(ReportType::YearlyTalks, std::make_unique<CYearlyTalksReport>(doc));
  });
  frame.SetHandler(Cmd::Coordinators, [&doc, view] {
    view->ShowReport(ReportType::Coordinators, std::make_unique<CCoordinatorsReport>(doc));
  });
}

void InstallPrinting(CMainFrame &frame, CQrView *view) {
  frame.SetHandler(Cmd::Print, [view] { view->Print(); });
  frame.SetHandler(Cmd::PrintPreview, [view] { view->Preview(); });
  frame.SetHandler(Cmd::PrintSetup, [view] { view->PrinterSetup(); });
  frame.SetHandler(Cmd::SaveAsPdf, [view] { view->SaveAsPdfAsked(); });
}

void InstallFonts(CMainFrame &frame, CQrView *view) {
  for (const FontCommand &font : fontCommands)
    frame.SetHandler(font.command, [view, font] { view->ChooseFont(font.slot, font.command); });
  frame.SetHandler(Cmd::ResetFonts, [view] { view->ResetFonts(); });
}

} // namespace

CQrView *InstallReportCommands(CMainFrame &frame, CQrDoc &doc, DialogRunner runner) {
  auto *view = new CQrView(doc, frame, &frame);
  frame.SetReportView(view);
  // Options and fonts change what the open report draws.
  QObject::connect(&frame, &CMainFrame::SettingsChanged, view, &CQrView::Refresh);
  InstallReports(frame, doc, view, runner);
  InstallLetterCommands(frame, doc, view, runner);
  InstallPrinting(frame, view);
  InstallFonts(frame, view);
  return view;
}
