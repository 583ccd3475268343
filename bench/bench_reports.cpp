// Benchmarks of the printed programme: a page is laid out while the screen
// paints, so it must fit in a frame; the page breaks of the whole window
// and the PDF of a year are what a print job waits for.

#include "SampleSets.h"

#include "reports/BrotherDutiesReport.h"
#include "reports/CoordinatorsReport.h"
#include "reports/ExchangeListReport.h"
#include "reports/IncomingLetterReport.h"
#include "reports/IncomingSpeakersReport.h"
#include "reports/LocalTalkFormReport.h"
#include "reports/OutgoingNoticeReport.h"
#include "reports/OutgoingSpeakersReport.h"
#include "reports/ProgrammeReport.h"
#include "reports/ReadersReport.h"
#include "reports/ReportOutput.h"
#include "reports/SpeakerTalksReport.h"
#include "reports/TalkSpeakersReport.h"
#include "reports/YearlyTalksReport.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

ReportDevice Paper() {
  ReportDevice device;
  device.dpiX = device.dpiY = 600;
  device.target = ReportDevice::Target::Paper;
  device.printedOn = SampleSets::Today;
  return device;
}

CQrDoc &Doc(int size) {
  CQrDoc &doc = *SampleSets::Get(size).doc;
  doc.ReadFonts(false);
  return doc;
}

// Every page of a year in turn, each laid out from nothing.
void ProgrammePage(benchmark::State &state, int size) {
  CQrDoc &doc = Doc(size);
  CProgrammeReport report(doc, doc.TodayWeek(), 52);
  const int pages = report.Paginate(Paper());
  int page = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(report.LayoutPage(page).items.size());
    page = (page + 1) % pages;
  }
}

// The page breaks of the whole 1000-week window.
void ProgrammePaginate(benchmark::State &state, int size) {
  CQrDoc &doc = Doc(size);
  CProgrammeReport report(doc, CQrDoc::OfIndex(doc.windowFirst), 1000);
  for (auto _ : state)
    benchmark::DoNotOptimize(report.Paginate(Paper()));
  state.counters["pages"] = report.PageCount();
}

void ProgrammePdfYear(benchmark::State &state, int size) {
  CQrDoc &doc = Doc(size);
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath(QStringLiteral("programme.pdf"));
  for (auto _ : state) {
    CProgrammeReport report(doc, doc.TodayWeek(), 52);
    QString error;
    if (!WriteReportPdf(report, path, SampleSets::Today, &error))
      state.SkipWithError(qPrintable(error));
  }
}

// A list's first page laid out, as the screen does on every paint.
template <typename Make> void ListFirstPage(benchmark::State &state, int size, Make make) {
  CQrDoc &doc = Doc(size);
  std::unique_ptr<CReport> report = make(doc);
  report->Paginate(Paper());
  for (auto _ : state)
    benchmark::DoNotOptimize(report->LayoutPage(0).items.size());
}

// A list chosen: made, its data read and its pages counted, before the
// first page can be shown.
template <typename Make> void ListPaginate(benchmark::State &state, int size, Make make) {
  CQrDoc &doc = Doc(size);
  for (auto _ : state) {
    std::unique_ptr<CReport> report = make(doc);
    benchmark::DoNotOptimize(report->Paginate(Paper()));
    state.counters["pages"] = report->PageCount();
  }
}

// The first congregation our brothers go to, and the first chairman, from
// the week of today on: who the duty lists are drawn for.
int FirstHost(const CQrDoc &doc) {
  for (int w = doc.todayWeek - 1; w < doc.todayWeek + 155; ++w)
    for (std::uint16_t key : doc.GetWeek(CQrDoc::OfIndex(w)).outCongregationKeys)
      if (key != 0)
        return key;
  return 0;
}

int FirstChairman(const CQrDoc &doc) {
  for (int w = doc.todayWeek - 1; w < doc.todayWeek + 54; ++w)
    if (const int key = doc.GetWeek(CQrDoc::OfIndex(w)).chairmanKey; key != 0)
      return key;
  return 0;
}

// The first outgoing slot (week index × 8 + slot) and the first week with
// a visiting speaker from today's week on: what the letters are drawn for.
int FirstOutgoing(const CQrDoc &doc) {
  for (int n = doc.todayWeek - 1; n < doc.todayWeek + 104; ++n)
    for (int k = 0; k < 6; ++k)
      if (doc.GetWeek(CQrDoc::OfIndex(n)).outSpeakerKeys[std::size_t(k)] != 0)
        return n * 8 + k;
  return (doc.todayWeek - 1) * 8;
}

int FirstVisit(const CQrDoc &doc) {
  for (int n = doc.todayWeek - 1; n < doc.todayWeek + 104; ++n)
    if (doc.GetWeek(CQrDoc::OfIndex(n)).speakerKey != 0 &&
        doc.GetWeek(CQrDoc::OfIndex(n)).talkNumber != 0)
      return n;
  return doc.todayWeek - 1;
}

void RegisterLists(int size, const std::string &suffix) {
  using Maker = std::unique_ptr<CReport> (*)(CQrDoc &);
  const std::pair<const char *, Maker> lists[] = {
      {"coordinators",
       [](CQrDoc &doc) -> std::unique_ptr<CReport> {
         return std::make_unique<CCoordinatorsReport>(doc);
       }},
      {"localSpeakers",
       [](CQrDoc &doc) -> std::unique_ptr<CReport> {
         return std::make_unique<CSpeakerTalksReport>(doc, CSpeakerTalksReport::LocalChoice(doc));
       }},
      {"speakerTalks",
       [](CQrDoc &doc) -> std::unique_ptr<CReport> {
         return std::make_unique<CSpeakerTalksReport>(doc, CSpeakerTalksReport::Choice{});
       }},
      {"talkSpeakers",
       [](CQrDoc &doc) -> std::unique_ptr<CReport> {
         return std::make_unique<CTalkSpeakersReport>(doc);
       }},
      {"yearlyTalks",
       [](CQrDoc &doc) -> std::unique_ptr<CReport> {
         return std::make_unique<CYearlyTalksReport>(doc);
       }},
      {"exchangeList",
       [](CQrDoc &doc) -> std::unique_ptr<CReport> {
         return std::make_unique<CExchangeListReport>(doc, FirstHost(doc));
       }},
      {"brotherDuties",
       [](CQrDoc &doc) -> std::unique_ptr<CReport> {
         return std::make_unique<CBrotherDutiesReport>(doc, FirstChairman(doc));
       }},
      {"outgoingSpeakers",
       [](CQrDoc &doc) -> std::unique_ptr<CReport> {
         return std::make_unique<COutgoingSpeakersReport>(doc);
       }},
      {"localTalkForm",
       [](CQrDoc &doc) -> std::unique_ptr<CReport> {
         return std::make_unique<CLocalTalkFormReport>(doc, doc.TodayWeek(),
                                                       CLocalTalkFormReport::MaxWeeks);
       }},
      {"readers",
       [](CQrDoc &doc) -> std::unique_ptr<CReport> {
         return std::make_unique<CReadersReport>(doc);
       }},
      {"incomingSpeakers",
       [](CQrDoc &doc) -> std::unique_ptr<CReport> {
         return std::make_unique<CIncomingSpeakersReport>(doc, doc.TodayWeek(),
                                                          CIncomingSpeakersReport::MaxWeeks);
       }},
      {"outgoingNotice",
       [](CQrDoc &doc) -> std::unique_ptr<CReport> {
         const int slot = FirstOutgoing(doc);
         return std::make_unique<COutgoingNoticeReport>(doc, CQrDoc::OfIndex(slot / 8), slot % 8);
       }},
      {"incomingLetter",
       [](CQrDoc &doc) -> std::unique_ptr<CReport> {
         return std::make_unique<CIncomingLetterReport>(doc, CQrDoc::OfIndex(FirstVisit(doc)));
       }},
  };
  for (const auto &[name, make] : lists) {
    benchmark::RegisterBenchmark(("report/anyPage/" + std::string(name) + suffix).c_str(),
                                 ListFirstPage<Maker>, size, make)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("report/listPaginate/" + std::string(name) + suffix).c_str(),
                                 ListPaginate<Maker>, size, make)
        ->Unit(benchmark::kMillisecond);
  }
}

const bool reportsRegistered = [] {
  for (int size = 0; size < SampleSets::Count; ++size) {
    const std::string suffix = std::string("/") + SampleSets::Name(size);
    benchmark::RegisterBenchmark(("report/programmePage" + suffix).c_str(), ProgrammePage, size)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("report/programmePaginate" + suffix).c_str(), ProgrammePaginate,
                                 size)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("report/programmePdfYear" + suffix).c_str(), ProgrammePdfYear,
                                 size)
        ->Unit(benchmark::kMillisecond);
    RegisterLists(size, suffix);
  }
  return true;
}();

} // namespace
