/*
 * Creates the report view as a child of the main frame and registers every report, printing and
 * font command on the frame. Each report handler either shows its report at once or first runs a
 * chooser through the runner and shows the report only when the chooser is accepted; ShowReport()
 * takes the new report. The view is connected to the frame's signals so it refreshes after
 * settings change and holds its pages while any command runs. Handlers capture the frame and the
 * document by reference and the view by pointer, so all three must outlive the handlers.
 */
#include "app/ReportCommands.h"

#include "app/CommandIds.h"
#include "app/CongregationChooseDlg.h"
#include "app/ExchangeCommands.h"
#include "app/LetterCommands.h"
#include "app/MainFrame.h"
#include "app/QrView.h"
#include "editors/DutyListDlg.h"
#include "pickers/WeekRangeDlg.h"
#include "reports/BrotherDutiesReport.h"
#include "reports/CoordinatorsReport.h"
#include "reports/ExchangeListReport.h"
#include "reports/IncomingSpeakersReport.h"
#include "reports/LocalTalkFormReport.h"
#include "reports/OpenInvitationsReport.h"
#include "reports/OutgoingSpeakersReport.h"
#include "reports/ProgrammeReport.h"
#include "reports/ReadersReport.h"
#include "reports/SpeakerTalksReport.h"
#include "reports/TalkSpeakersReport.h"
#include "reports/YearlyTalksReport.h"
#include "store/QrDoc.h"
#include "store/TextId.h"

namespace {

// A font command, its slot and the title of its font chooser (the small
// text's chooser has none).
struct FontCommand {
  int command;
  FontSlot slot;
  int titleId;
};
// InstallFonts() registers one handler per entry, so a new row here gives a new font command.
constexpr FontCommand fontCommands[] = {
    {Cmd::TitleFont, FontSlot::Title, TextId::FontForProgrammeTitle},
    {Cmd::DateFont, FontSlot::Date, TextId::FontForProgrammeDates},
    {Cmd::TalkFont, FontSlot::Talk, TextId::FontForTalkTitles},
    {Cmd::CommentFont, FontSlot::Comment, TextId::FontForRoleComments},
    {Cmd::SpeakerFont, FontSlot::Speaker, TextId::FontForSpeakerNames},
    {Cmd::TextFont, FontSlot::Text, TextId::FontForNames},
    {Cmd::SmallTextFont, FontSlot::SmallText, 0},
};

void InstallReports(CMainFrame &frame, CQrDoc &doc, CQrView *view, DialogRunner runner) {
  frame.SetHandler(Cmd::Programme, [&frame, &doc, view, runner] {
    CWeekRangeDlg dlg(doc, CWeekRangeLogic::Programme, &frame);
    // Connected before run(), so the connection is in place while the dialog is open.
    ConnectProgrammeExport(dlg, doc);
    // The report covers WeekCount() weeks from FirstWeek(), as the dialog left them.
    if (runner.run(dlg) == QDialog::Accepted)
      view->ShowReport(ReportType::Programme,
                       std::make_unique<CProgrammeReport>(doc, dlg.FirstWeek(), dlg.WeekCount()));
  });
  // The lists that ask nothing first.
  frame.SetHandler(Cmd::LocalSpeakers, [&doc, view] {
    // No dialog: the local choice is taken from the document itself.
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
  frame.SetHandler(Cmd::OpenInvitations, [&doc, view] {
    view->ShowReport(ReportType::OpenInvitations, std::make_unique<COpenInvitationsReport>(doc));
  });
}

// The speakers of a congregation or circuit, the exchange with one
// congregation, one brother's duties and the talks our brothers give
// elsewhere. A cancelled chooser leaves the view as it was.
void InstallChosenLists(CMainFrame &frame, CQrDoc &doc, CQrView *view, DialogRunner runner) {
  frame.SetHandler(Cmd::SpeakerTalks, [&frame, &doc, view, runner] {
    CCongregationChooseDlg dlg(doc, CCongregationChooseLogic::All, &frame);
    if (runner.run(dlg) == QDialog::Accepted)
      view->ShowReport(
          ReportType::SpeakerTalks,
          std::make_unique<CSpeakerTalksReport>(
              doc, CSpeakerTalksReport::Choice{dlg.ChosenKey(), dlg.ChosenCircuitKey(), false}));
  });
  frame.SetHandler(Cmd::ExchangeList, [&frame, &doc, view, runner] {
    // The chooser lists only the exchanged congregations; the report gets the chosen key.
    CCongregationChooseDlg dlg(doc, CCongregationChooseLogic::Exchanged, &frame);
    if (runner.run(dlg) == QDialog::Accepted)
      view->ShowReport(ReportType::ExchangeList,
                       std::make_unique<CExchangeListReport>(doc, dlg.ChosenKey()));
  });
  frame.SetHandler(Cmd::BrotherDuties, [&frame, &doc, view, runner] {
    DutyListInput input;
    input.chooser = true;
    input.dutyReport = true;
    CDutyListDlg dlg(doc, input, &frame);
    // Chosen() is 1-based with 0 for no choice, so a cancel or a zero shows nothing, e.g. the
    // third listed brother is read at index 2.
    if (runner.run(dlg) != QDialog::Accepted || dlg.Chosen() == 0)
      return;
    view->ShowReport(
        ReportType::BrotherDuties,
        std::make_unique<CBrotherDutiesReport>(doc, doc.Speakers().SpeakerKeyAt(dlg.Chosen() - 1)));
  });
  frame.SetHandler(Cmd::OutgoingSpeakers, [&doc, view] {
    view->ShowReport(ReportType::OutgoingSpeakers, std::make_unique<COutgoingSpeakersReport>(doc));
  });
}

// The week lists: a run of weeks from the week range picker, or the
// readers from the week of today's date. A cancelled picker changes nothing.
void InstallWeekLists(CMainFrame &frame, CQrDoc &doc, CQrView *view, DialogRunner runner) {
  frame.SetHandler(Cmd::LocalTalkForm, [&frame, &doc, view, runner] {
    CWeekRangeDlg dlg(doc, CWeekRangeLogic::LocalTalkForm, &frame);
    if (runner.run(dlg) == QDialog::Accepted)
      view->ShowReport(ReportType::LocalTalkForm, std::make_unique<CLocalTalkFormReport>(
                                                      doc, dlg.FirstWeek(), dlg.WeekCount()));
  });
  frame.SetHandler(Cmd::IncomingSpeakers, [&frame, &doc, view, runner] {
    CWeekRangeDlg dlg(doc, CWeekRangeLogic::IncomingSpeakers, &frame);
    if (runner.run(dlg) == QDialog::Accepted)
      view->ShowReport(ReportType::IncomingSpeakers, std::make_unique<CIncomingSpeakersReport>(
                                                         doc, dlg.FirstWeek(), dlg.WeekCount()));
  });
  frame.SetHandler(Cmd::ReadersList, [&doc, view] {
    view->ShowReport(ReportType::Readers, std::make_unique<CReadersReport>(doc));
  });
}

void InstallPrinting(CMainFrame &frame, CQrView *view) {
  // These act on whatever report the view holds; each view method returns at once when there is
  // none.
  frame.SetHandler(Cmd::Print, [view] { view->Print(); });
  frame.SetHandler(Cmd::PrintPreview, [view] { view->Preview(); });
  frame.SetHandler(Cmd::PrintSetup, [view] { view->PrinterSetup(); });
  frame.SetHandler(Cmd::SaveAsPdf, [view] { view->SaveAsPdfAsked(); });
}

void InstallFonts(CMainFrame &frame, CQrView *view) {
  // font is captured by value, so each handler keeps its own slot and title after the loop ends.
  for (const FontCommand &font : fontCommands)
    frame.SetHandler(font.command, [view, font] { view->ChooseFont(font.slot, font.titleId); });
  frame.SetHandler(Cmd::ResetFonts, [view] { view->ResetFonts(); });
}

} // namespace

CQrView *InstallReportCommands(CMainFrame &frame, CQrDoc &doc, DialogRunner runner) {
  auto *view = new CQrView(doc, frame, &frame);
  // The frame gets the view before any handler runs, so it can switch between the view and the
  // panel.
  frame.SetReportView(view);
  // Options and fonts change what the open report draws; any command may
  // have changed the data it lists, so its pages are laid out again.
  QObject::connect(&frame, &CMainFrame::SettingsChanged, view, &CQrView::Refresh);
  // CommandStarting and CommandDone pair up through the view's hold counter, so nested commands
  // release the pages only at the outermost end.
  QObject::connect(&frame, &CMainFrame::CommandStarting, view, &CQrView::HoldPages);
  QObject::connect(&frame, &CMainFrame::CommandDone, view, &CQrView::ReleasePages);
  InstallReports(frame, doc, view, runner);
  InstallChosenLists(frame, doc, view, runner);
  InstallWeekLists(frame, doc, view, runner);
  InstallLetterCommands(frame, doc, view, runner);
  InstallPrinting(frame, view);
  InstallFonts(frame, view);
  // The frame owns the view as its Qt child; the returned pointer is only for the caller's use.
  return view;
}
