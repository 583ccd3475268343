#include "tool/SheetCommand.h"

#include "exchange/PackageExport.h"
#include "exchange/SheetExport.h"
#include "exchange/SheetImport.h"
#include "exchange/SheetPdf.h"
#include "reports/ReportOutput.h"
#include "reports/SpeakerSheetReport.h"
#include "store/QrDoc.h"
#include "tool/StderrPrompter.h"
#include "tool/ToolDocument.h"
#include "tool/ToolOptions.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cstdio>

namespace {

const char usage[] =
    "usage: sheet import FILE [--dir DIR] [--today YYYY-MM-DD] [--dry-run]\n"
    "       sheet export --congregation KEY --out FILE.pdf [--dir DIR] [--today YYYY-MM-DD]";

int Refuse(const QString &text) {
  std::fprintf(stderr, "quoril-tool sheet: %s\n", qPrintable(text));
  return 2;
}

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
  return QStringLiteral("repeated");
}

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
    for (int talk : b.talks.Numbers())
      talks.append(doc.TalkNumberText(talk));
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
  if (!ReadDataOptions(options, data, &error))
    return Refuse(error);
  QByteArray json;
  SpeakerSheet sheet;
  if (!SheetPdf::ReadMetaFile(options.words.value(1), &json, &error) ||
      !SheetJson::Parse(json, sheet, &error))
    return Refuse(error);
  StderrPrompter prompter;
  CQrDoc doc(ToolDocumentSetup(data.dir, data.today, &prompter));
  const SheetPlan plan = CSheetPlanner::Plan(doc, sheet);
  if (!plan.refusal.isEmpty())
    return Refuse(plan.refusal);
  const std::vector<bool> selection = plan.Preselection();
  const QString keys = CSheetPlanner::CheckSelection(doc, plan, selection);
  if (!keys.isEmpty())
    return Refuse(keys);
  QJsonObject out = PlanJson(doc, plan, selection);
  if (options.Flag(QStringLiteral("dry-run"))) {
    out[QStringLiteral("applied")] = false;
    PrintJson(out);
    return 0;
  }
  const SheetImportResult result = CSheetImport(doc, plan).Apply(selection);
  if (!result.applied)
    return result.refusal.isEmpty() ? 1 : Refuse(result.refusal);
  out[QStringLiteral("applied")] = true;
  out[QStringLiteral("result")] = QJsonObject{{QStringLiteral("added"), result.added},
                                              {QStringLiteral("updated"), result.updated},
                                              {QStringLiteral("unreadable"), result.unreadable}};
  PrintJson(out);
  return 0;
}

int RunExport(const ToolOptions &options) {
  DataOptions data;
  QString error;
  if (!ReadDataOptions(options, data, &error))
    return Refuse(error);
  bool ok = false;
  const int key = options.Value(QStringLiteral("congregation")).toInt(&ok);
  const QString out = options.Value(QStringLiteral("out"));
  if (!ok || out.isEmpty())
    return Refuse(QString::fromLatin1(usage));
  StderrPrompter prompter;
  CQrDoc doc(ToolDocumentSetup(data.dir, data.today, &prompter));
  if (key <= 0 || doc.Congregations().FindCongregationByKey(key) == 0)
    return Refuse(QStringLiteral("no congregation has the key %1").arg(key));
  doc.ReadFonts(false);
  CSpeakerSheetReport report(doc, key, CPackageExport::Brothers(doc, key));
  QByteArray pages;
  if (!ReportPdfBytes(report, data.today, &pages)) {
    std::fprintf(stderr, "quoril-tool sheet: the pages could not be drawn\n");
    return 1;
  }
  switch (SheetPdf::WriteSheet(doc, key, pages, out)) {
  case CSheetExport::Outcome::Written:
    return 0;
  case CSheetExport::Outcome::NoCongregation:
    return Refuse(QStringLiteral("no congregation has the key %1").arg(key));
  case CSheetExport::Outcome::Declined:
    return Refuse(QStringLiteral("%1 exists and was left as it is").arg(out));
  case CSheetExport::Outcome::Failed:
    break;
  }
  return 1; // the prompter has said why
}

} // namespace

int RunSheet(const QStringList &arguments) {
  const ToolOptions options =
      ToolOptions::Parse(arguments,
                         {QStringLiteral("dir"), QStringLiteral("today"),
                          QStringLiteral("congregation"), QStringLiteral("out")},
                         {QStringLiteral("dry-run")}, 2);
  if (!options.error.isEmpty())
    return Refuse(options.error);
  const QString verb = options.words.value(0);
  const bool exporting = verb == u"export" && options.words.size() == 1 && options.flags.isEmpty();
  const bool importing = verb == u"import" && options.words.size() == 2 &&
                         !options.values.contains(QStringLiteral("congregation")) &&
                         !options.values.contains(QStringLiteral("out"));
  if (exporting)
    return RunExport(options);
  if (importing)
    return RunImport(options);
  return Refuse(QString::fromLatin1(usage));
}
