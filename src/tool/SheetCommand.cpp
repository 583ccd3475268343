/*
 * Runs the sheet command through RunExchangeCommand, which gets the usage, the dry-run flag and
 * two callbacks. RunImport reads the sheet's JSON from the PDF, plans it against the document and
 * preselects rows. It checks that selection, then passes FinishImport a JSON view of the plan and
 * a closure that applies it. WriteExport draws the congregation's speaker sheet into PDF bytes. It
 * then writes those bytes out with the sheet data through SheetPdf::WriteSheet.
 */
#include "tool/SheetCommand.h"

#include "exchange/PackageExport.h"
#include "exchange/SheetExport.h"
#include "exchange/SheetImport.h"
#include "exchange/SheetPdf.h"
#include "reports/ReportOutput.h"
#include "reports/SpeakerSheetReport.h"
#include "store/QrDoc.h"
#include "tool/ExchangeCommand.h"
#include "tool/ToolDocument.h"
#include "tool/ToolOptions.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cstdio>

namespace {

const char usage[] =
    "usage: sheet import FILE [--dir DIR] [--today YYYY-MM-DD] [--dry-run]\n"
    "       sheet export --congregation KEY --out FILE.pdf [--dir DIR] [--today YYYY-MM-DD]";

int Refuse(const QString &text) { return RefuseCommand("sheet", text); }

QString KindName(PackageRow::Kind kind) {
  switch (kind) {
  case PackageRow::Kind::New:
    return QStringLiteral("new");
  case PackageRow::Kind::Matched:
    return QStringLiteral("matched");
  case PackageRow::Kind::Namesake:
    return QStringLiteral("namesake");
  case PackageRow::Kind::Repeated:
    break;
  }
  // Repeated is returned after the switch so the function returns on every path, even for a kind
  // value outside the listed ones.
  return QStringLiteral("repeated");
}

// Builds one congregation object and one brother entry per plan row; the row's brother index picks
// its SheetBrother, so rows need not follow the sheet's order.
QJsonObject PlanJson(const CQrDoc &doc, const SheetPlan &plan, const std::vector<bool> &selection) {
  const PackagePlan &m = plan.match;
  QJsonObject congregation{
      {QStringLiteral("name"), m.name},
      {QStringLiteral("key"), int(m.congregationKey)},
      {QStringLiteral("new"), m.IsNewCongregation()},
      {QStringLiteral("circuitKey"), int(m.circuitKey)},
      {QStringLiteral("circuit"), doc.Circuits().CircuitNameByKey(m.circuitKey)},
      {QStringLiteral("circuitMissing"), m.circuitMissing},
      {QStringLiteral("sheetCircuit"), m.circuitName},
      {QStringLiteral("meetingTime"), plan.meetingTime},
      {QStringLiteral("sheetMeetingTime"), plan.sheetMeetingTime},
  };
  // With no address there are no hall fields at all; hallAddress2 appears only when the sheet has
  // two lines.
  if (plan.hasAddress) {
    congregation.insert(QStringLiteral("hallAddress1"), plan.hallAddress1);
    if (plan.twoAddressLines)
      congregation.insert(QStringLiteral("hallAddress2"), plan.hallAddress2);
  }
  QJsonArray brothers;
  for (std::size_t r = 0; r < m.rows.size(); ++r) {
    const PackageRow &row = m.rows[r];
    const SheetBrother &b = plan.brothers[std::size_t(row.brother)];
    QJsonArray talks;
    // Known talks are written as the document's number text; talks the document did not recognise
    // go separately under unknownTalks.
    for (int talk : b.talks.Numbers())
      talks.append(doc.TalkNumberText(talk));
    // A row past the end of selection is written as not selected instead of being read out of
    // range.
    QJsonObject o{{QStringLiteral("firstName"), b.firstName},
                  {QStringLiteral("lastName"), b.lastName},
                  {QStringLiteral("kind"), KindName(row.kind)},
                  {QStringLiteral("selected"), r < selection.size() && selection[r]},
                  {QStringLiteral("speaker"), b.speaker},
                  {QStringLiteral("phone"), b.phone},
                  {QStringLiteral("email"), b.email},
                  {QStringLiteral("talks"), talks},
                  {QStringLiteral("unknownTalks"), QJsonArray::fromStringList(b.unknownTalks)},
                  {QStringLiteral("eldersCoordinator"), b.eldersCoordinator},
                  {QStringLiteral("talkCoordinator"), b.talkCoordinator}};
    // A zero speaker key is left out of the object, and elsewhere appears only on namesake rows.
    if (row.speakerKey != 0)
      o.insert(QStringLiteral("speakerKey"), int(row.speakerKey));
    if (row.kind == PackageRow::Kind::Namesake)
      o.insert(QStringLiteral("elsewhere"), row.elsewhere);
    brothers.append(o);
  }
  return {{QStringLiteral("congregation"), congregation},
          {QStringLiteral("brothers"), brothers},
          {QStringLiteral("languages"), QJsonArray::fromStringList(plan.languages)},
          {QStringLiteral("notes"), QJsonArray::fromStringList(plan.notes)}};
}

// Applies every row, as the import dialog preselects them.
int RunImport(const ToolOptions &options) {
  DataOptions data;
  QString error;
  // --today and --dir are checked before the sheet file is opened.
  if (!ReadDataOptions(options, data, &error))
    return Refuse(error);
  QByteArray json;
  SpeakerSheet sheet;
  // A file that cannot be read and JSON that cannot be parsed are both refusals with exit code 2.
  if (!SheetPdf::ReadMetaFile(options.words.value(1), &json, &error) ||
      !SheetJson::Parse(json, sheet, &error))
    return Refuse(error);
  CQrDoc doc(ToolDocumentSetup(data.dir, data.today));
  const SheetPlan plan = CSheetPlanner::Plan(doc, sheet);
  // The planner's refusal stops the import before any selection is made.
  if (!plan.refusal.isEmpty())
    return Refuse(plan.refusal);
  const std::vector<bool> selection = plan.Preselection();
  // A non-empty message means the preselected rows cannot be applied together.
  const QString keys = CSheetPlanner::CheckSelection(doc, plan, selection);
  if (!keys.isEmpty())
    return Refuse(keys);
  // The closure does the actual apply and captures doc, plan and selection by reference;
  // FinishImport gets it with the plan JSON and the --dry-run flag.
  return FinishImport(
      "sheet", PlanJson(doc, plan, selection), options.Flag(QStringLiteral("dry-run")), [&] {
        const SheetImportResult result = CSheetImport(doc, plan).Apply(selection);
        return AppliedImport{result.applied, result.refusal,
                             QJsonObject{{QStringLiteral("added"), result.added},
                                         {QStringLiteral("updated"), result.updated},
                                         {QStringLiteral("unreadable"), result.unreadable}}};
      });
}

int WriteExport(CQrDoc &doc, const CongregationExport &request) {
  const int key = request.key;
  // A key of 0 or below is refused before the lookup; a lookup result of 0 means no such
  // congregation.
  if (key <= 0 || doc.Congregations().FindCongregationByKey(key) == 0)
    return Refuse(QStringLiteral("no congregation has the key %1").arg(key));
  doc.ReadFonts(false);
  CSpeakerSheetReport report(doc, key, CPackageExport::Brothers(doc, key));
  QByteArray pages;
  // A drawing failure is a run failure with exit 1, not a refusal.
  if (!ReportPdfBytes(report, request.data.today, &pages)) {
    std::fprintf(stderr, "quoril-tool sheet: the pages could not be drawn\n");
    return 1;
  }
  // ExportStatus turns the outcome of writing the sheet into the exit code.
  return ExportStatus("sheet", SheetPdf::WriteSheet(doc, key, pages, request.out), request);
}

} // namespace

int RunSheet(const QStringList &arguments) {
  return RunExchangeCommand(arguments,
                            {"sheet", usage, {QStringLiteral("dry-run")}, WriteExport, RunImport});
}
