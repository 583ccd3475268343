/*
 * Installs two main-frame commands: the notice to an outgoing speaker and the letter to an
 * incoming one. Each opens the talk history dialog in chooser mode and decodes the chosen row with
 * CTalkHistoryLogic into a week, plus a slot for outgoing. It then builds the report and hands it
 * to the view.
 */
#include "app/LetterCommands.h"

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/QrView.h"
#include "editors/CalendarExport.h"
#include "pickers/TalkHistoryDlg.h"
#include "reports/IncomingLetterReport.h"
#include "reports/OutgoingNoticeReport.h"
#include "store/Prompter.h"
#include "store/QrDoc.h"

#include <optional>

namespace {

// The row the user chose in the talk history's chooser; none when he
// cancelled or there was nothing to choose.
// Beside OK the chooser offers the chosen assignment to a calendar.
std::optional<std::uint32_t> ChooseRow(CMainFrame &frame, CQrDoc &doc, DialogRunner runner,
                                       bool outgoing) {
  TalkHistoryInput input;
  input.outgoing = outgoing;
  input.incoming = !outgoing;
  input.choice = true;
  input.plannedWeek = frame.Planning().Week();
  CTalkHistoryDlg dlg(doc, input, runner, &frame);
  // The export captures the dialog by reference and uses it as parent, so it can only run while
  // the dialog is open.
  dlg.OfferCalendarExport([&doc, runner, &dlg, outgoing](std::uint32_t row) {
    CCalendarExport calendar(doc, runner, &dlg);
    if (outgoing)
      calendar.ExportOutgoing(CTalkHistoryLogic::WeekOfValue(row),
                              CTalkHistoryLogic::SlotOfValue(row));
    else
      calendar.ExportIncoming(CTalkHistoryLogic::WeekOfValue(row));
  });
  if (runner.run(dlg) != QDialog::Accepted)
    return std::nullopt;
  return dlg.Choice();
}

void Show(CQrView *view, const CQrDoc &doc, ReportType type,
          std::unique_ptr<CLetterReport> report) {
  // The problem is read before the report is moved into the view, because afterwards the pointer
  // is empty.
  const QString problem = report->MapProblem();
  view->ShowReport(type, std::move(report));
  if (!problem.isEmpty())
    doc.Prompts().ShowMessage(QStringLiteral("CPicture Error\n") + problem);
}

} // namespace

void InstallLetterCommands(CMainFrame &frame, CQrDoc &doc, CQrView *view, DialogRunner runner) {
  frame.SetHandler(Cmd::OutgoingNotice, [&frame, &doc, view, runner] {
    if (const auto row = ChooseRow(frame, doc, runner, true))
      Show(view, doc, ReportType::OutgoingNotice,
           std::make_unique<COutgoingNoticeReport>(doc, CTalkHistoryLogic::WeekOfValue(*row),
                                                   CTalkHistoryLogic::SlotOfValue(*row)));
  });
  frame.SetHandler(Cmd::IncomingLetter, [&frame, &doc, view, runner] {
    if (const auto row = ChooseRow(frame, doc, runner, false))
      Show(view, doc, ReportType::IncomingLetter,
           std::make_unique<CIncomingLetterReport>(doc, CTalkHistoryLogic::WeekOfValue(*row)));
  });
}
