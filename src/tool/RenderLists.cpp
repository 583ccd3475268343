/*
 * Turns a list name into its report. MakeListReport compares the name with fixed names and builds
 * the reports that need no options directly. It hands speaker-talks and the two key-bound lists to
 * helpers, which read keys through KeyOption. KeyOption checks each key against the document with
 * a predicate function. Any failure leaves a message in error and gives null.
 */
#include "tool/RenderLists.h"

#include "reports/BrotherDutiesReport.h"
#include "reports/CoordinatorsReport.h"
#include "reports/ExchangeListReport.h"
#include "reports/OutgoingSpeakersReport.h"
#include "reports/SpeakerTalksReport.h"
#include "reports/TalkSpeakersReport.h"
#include "reports/YearlyTalksReport.h"
#include "store/QrDoc.h"
#include "tool/ToolOptions.h"

namespace {

// --NAME KEY: 0 when absent; -1 with error set when it is not a key the
// document knows.
int KeyOption(const ToolOptions &options, const QString &name, bool (*known)(const CQrDoc &, int),
              const CQrDoc &doc, QString *error) {
  const QString text = options.Value(name);
  // 0 stands for no key chosen; ChosenList refuses an empty value before calling here, so only
  // SpeakerTalks sees 0.
  if (text.isEmpty())
    return 0;
  bool ok = false;
  const int key = text.toInt(&ok);
  // Parse, range 1..65535, then presence in the document: "abc", "0" and "70000" all give the same
  // message, such as "--circuit: no circuit has the key "70000"".
  if (ok && key >= 1 && key <= 65535 && known(doc, key))
    return key;
  *error = QStringLiteral("--%1: no %1 has the key \"%2\"").arg(name, text);
  return -1;
}

bool KnownCongregation(const CQrDoc &doc, int key) {
  // A result above 0 counts as found.
  return doc.Congregations().FindCongregationByKey(key) > 0;
}

bool KnownCircuit(const CQrDoc &doc, int key) {
  return doc.Circuits().CircuitPositionOfKey(key) > 0;
}

std::unique_ptr<CReport> SpeakerTalks(const ToolOptions &options, const CQrDoc &doc,
                                      QString *error) {
  CSpeakerTalksReport::Choice choice;
  choice.congregationKey =
      KeyOption(options, QStringLiteral("congregation"), KnownCongregation, doc, error);
  // The circuit is read only after a good congregation key, so error keeps the first failure and
  // is not overwritten.
  if (choice.congregationKey >= 0)
    choice.circuitKey = KeyOption(options, QStringLiteral("circuit"), KnownCircuit, doc, error);
  if (choice.congregationKey < 0 || choice.circuitKey < 0)
    return nullptr;
  return std::make_unique<CSpeakerTalksReport>(doc, choice);
}

bool KnownBrother(const CQrDoc &doc, int key) {
  // An unknown key gives an index that IsValidIndex rejects.
  return doc.Speakers().IsValidIndex(doc.Speakers().SpeakerIndexOfKey(key));
}

// The exchange with one congregation and one brother's duties: the key is
// needed.
std::unique_ptr<CReport> ChosenList(const QString &name, const ToolOptions &options,
                                    const CQrDoc &doc, QString *error) {
  // Only exchange-list and brother-duties come here; any other name is handled as brother-duties.
  const bool exchange = name == u"exchange-list";
  const QString option = exchange ? QStringLiteral("congregation") : QStringLiteral("brother");
  // A missing key is refused here with its own message, because KeyOption would take it as 0 and
  // accept it.
  if (options.Value(option).isEmpty()) {
    *error = QStringLiteral("%1 needs --%2 KEY").arg(name, option);
    return nullptr;
  }
  const int key =
      KeyOption(options, option, exchange ? KnownCongregation : KnownBrother, doc, error);
  if (key < 0)
    return nullptr;
  if (exchange)
    return std::make_unique<CExchangeListReport>(doc, key);
  return std::make_unique<CBrotherDutiesReport>(doc, key);
}

} // namespace

// The names must match MakeListReport's branches; a name with no branch there falls through to "no
// report is called".
bool IsListReport(const QString &name) {
  return name == u"local-speakers" || name == u"talk-speakers" || name == u"coordinators" ||
         name == u"speaker-talks" || name == u"yearly-talks" || name == u"exchange-list" ||
         name == u"brother-duties" || name == u"outgoing-speakers";
}

std::unique_ptr<CReport> MakeListReport(const QString &name, const ToolOptions &options,
                                        const CQrDoc &doc, QString *error) {
  // local-speakers reads no options; its choice comes from LocalChoice.
  if (name == u"local-speakers")
    return std::make_unique<CSpeakerTalksReport>(doc, CSpeakerTalksReport::LocalChoice(doc));
  if (name == u"talk-speakers")
    return std::make_unique<CTalkSpeakersReport>(doc);
  if (name == u"coordinators")
    return std::make_unique<CCoordinatorsReport>(doc);
  if (name == u"yearly-talks")
    return std::make_unique<CYearlyTalksReport>(doc);
  if (name == u"speaker-talks")
    return SpeakerTalks(options, doc, error);
  if (name == u"exchange-list" || name == u"brother-duties")
    return ChosenList(name, options, doc, error);
  if (name == u"outgoing-speakers")
    return std::make_unique<COutgoingSpeakersReport>(doc);
  *error = QStringLiteral("no report is called \"%1\"").arg(name);
  return nullptr;
}
