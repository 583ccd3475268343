/*
 * Builds the two week-bound letter reports by name. MakeLetterReport asks Make for the report.
 * Make reads --week through WeekOption and, for the outgoing notice alone, --slot through
 * SlotOption. A bad option leaves its message in error and gives null. A built letter with a map
 * problem is still returned, after one line on stderr.
 */
#include "tool/RenderLetters.h"

#include "reports/IncomingLetterReport.h"
#include "reports/OutgoingNoticeReport.h"
#include "store/WeekCalendar.h"
#include "tool/ToolOptions.h"
#include "tool/WeekWindow.h"

#include <cstdio>

namespace {

// --week YYYY-MM-DD as the week that holds it; no week, with error set,
// when it is not a date of the calendar or of the programme window.
CWeek WeekOption(const ToolOptions &options, const CQrDoc &doc, QString *error) {
  const QString text = options.Value(QStringLiteral("week"));
  const CWeek week = CWeek::OfDate(QDate::fromString(text, QStringLiteral("yyyy-MM-dd")));
  // A text that names no week is refused here, before the programme window is looked at.
  if (week.IsNone()) {
    *error =
        QStringLiteral("--week wants a date from 2000 to 2099 as YYYY-MM-DD, not \"%1\"").arg(text);
    return {};
  }
  *error = WeekWindow::Check(doc, QStringLiteral("--week"), text, week);
  // Any message from the window check turns the result into a none week, so callers need only test
  // IsNone.
  return error->isEmpty() ? week : CWeek();
}

// --slot J, an outgoing slot 0..5; -1 with error set otherwise.
int SlotOption(const ToolOptions &options, QString *error) {
  const QString text = options.Value(QStringLiteral("slot"));
  bool ok = false;
  // toInt fails on empty text, so a missing --slot is refused like a wrong one; "6" parses but is
  // out of range.
  const int slot = text.toInt(&ok);
  if (ok && slot >= 0 && slot <= 5)
    return slot;
  *error = QStringLiteral("--slot wants an outgoing slot from 0 to 5, not \"%1\"").arg(text);
  return -1;
}

std::unique_ptr<CLetterReport> Make(const QString &name, const ToolOptions &options,
                                    const CQrDoc &doc, QString *error) {
  // The week is read first for both names, so a bad --week is reported before a bad --slot.
  const CWeek week = WeekOption(options, doc, error);
  if (week.IsNone())
    return nullptr;
  // Any other name is built as an outgoing notice; Make does not check the name itself.
  if (name == u"incoming-letter")
    return std::make_unique<CIncomingLetterReport>(doc, week);
  const int slot = SlotOption(options, error);
  if (slot < 0)
    return nullptr;
  return std::make_unique<COutgoingNoticeReport>(doc, week, slot);
}

} // namespace

bool IsLetterReport(const QString &name) {
  return name == u"outgoing-notice" || name == u"incoming-letter";
}

std::unique_ptr<CReport> MakeLetterReport(const QString &name, const ToolOptions &options,
                                          const CQrDoc &doc, QString *error) {
  std::unique_ptr<CLetterReport> letter = Make(name, options, doc, error);
  // A null letter skips the check; a map problem only warns, and the letter is drawn without the
  // map.
  if (letter && !letter->MapProblem().isEmpty())
    std::fprintf(stderr, "quoril-tool render: the map is left out: %s\n",
                 qPrintable(letter->MapProblem()));
  return letter;
}
