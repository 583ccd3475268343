// The start-up load of each sample size beside the raw read of the same
// files, and the questions lists ask per row, on the loaded document.
#include "SampleRandom.h"
#include "SampleSets.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <vector>

namespace {

void StartupLoad(benchmark::State &state, int size) {
  // The setup is built once outside the loop; each iteration then constructs a whole document and
  // loads it from the set's folder.
  const DocumentSetup setup = SampleSets::Setup(SampleSets::Get(size));
  for (auto _ : state) {
    CQrDoc doc(setup);
    benchmark::DoNotOptimize(doc.Speakers().Count());
  }
}

void RawRead(benchmark::State &state, int size) {
  const QDir dir(SampleSets::Get(size).dir.path());
  // Every file in the set's folder, listed once and by name, so each iteration times only opening
  // and reading them.
  const QStringList names = dir.entryList(QDir::Files, QDir::Name);
  for (auto _ : state) {
    qsizetype total = 0;
    for (const QString &name : names) {
      QFile file(dir.filePath(name));
      if (file.open(QIODevice::ReadOnly))
        total += file.readAll().size();
    }
    benchmark::DoNotOptimize(total);
  }
}

// What the indexes add to the start-up load and to the first question
// after a change: the week index built over the loaded window, the talk
// sets of every congregation gathered from the speaker index.
void WeekIndexBuild(benchmark::State &state, int size) {
  // The set's document is loaded once and shared by every benchmark of that size.
  const CQrDoc &doc = *SampleSets::Get(size).doc;
  // The index is kept across iterations, so each one times Rebuild over the loaded window's slots,
  // not the allocation of a new index.
  CWeekIndex index;
  for (auto _ : state) {
    index.Rebuild(doc.Weeks().Slots());
    benchmark::DoNotOptimize(index.Talks().SlotsOf(1).size());
  }
}

void CongregationTalksBuild(benchmark::State &state, int size) {
  const CQrDoc &doc = *SampleSets::Get(size).doc;
  // Takes the first congregation's key, so the set must hold at least one congregation.
  const std::uint16_t key = doc.Congregations().Entries().front().key;
  for (auto _ : state) {
    // Built anew each iteration from the speaker index, which is the part being timed; a single
    // Count keeps the result in use.
    const CCongregationTalks talks(doc.Speakers());
    benchmark::DoNotOptimize(talks.Count(key, 0));
  }
}

// Questions drawn at random from the loaded set, the same every run.
struct Inputs {
  // Inputs hold Mask + 1 = 4096 draws; Mask must stay one below a power of two for the wrap in
  // RunQuery to cover every draw.
  static constexpr std::size_t Mask = 4095;
  std::vector<std::uint16_t> speakers;
  std::vector<std::uint16_t> congregations;
  std::vector<CWeek> weeks; // the window
  std::vector<int> talks;   // 1..256
  std::vector<int> congregationPositions;
  std::vector<QString> names; // "first last" of existing brothers
};

Inputs MakeInputs(const CQrDoc &doc) {
  Inputs in;
  // With a fixed seed, the same set gives the same draws on every run; each loop round draws in a
  // fixed order, so reordering the calls changes every later input.
  SampleRandom random(99);
  const auto &brothers = doc.Speakers().Entries();
  const auto &congregations = doc.Congregations().Entries();
  // Every round picks positions in the brother and congregation lists, so both lists must be
  // non-empty.
  for (std::size_t i = 0; i <= Inputs::Mask; ++i) {
    const SpeakerIndexEntry &b = brothers[std::size_t(random.Below(int(brothers.size())))];
    in.speakers.push_back(b.key);
    in.names.push_back(SpeakerNameOf(b, 0));
    in.congregations.push_back(
        congregations[std::size_t(random.Below(int(congregations.size())))].key);
    // Weeks fall from FirstWeek up to FirstWeek + WindowWeeks - 1, which keeps every drawn week
    // inside the loaded window.
    in.weeks.push_back(doc.Weeks().FirstWeek() + random.Below(CWeekTable::WindowWeeks));
    in.talks.push_back(1 + random.Below(256));
    in.congregationPositions.push_back(random.Below(int(congregations.size())));
  }
  return in;
}

using Query = std::function<long(const CQrDoc &, const Inputs &, std::size_t)>;

void RunQuery(benchmark::State &state, int size, const Query &query) {
  const CQrDoc &doc = *SampleSets::Get(size).doc;
  // The inputs are drawn before the loop, so only the query itself is timed.
  const Inputs in = MakeInputs(doc);
  std::size_t i = 0;
  // i++ & Mask cycles through 0..4095, so iteration 4097 reuses draw 0.
  for (auto _ : state)
    benchmark::DoNotOptimize(query(doc, in, i++ & Inputs::Mask));
}

// Each query hands back its result as a long, so all of them share one signature and DoNotOptimize
// can consume it.
const std::pair<const char *, Query> queries[] = {
    {"IsAvailable", [](const CQrDoc &d, const Inputs &in,
                       std::size_t i) { return long(d.IsAvailable(in.speakers[i], in.weeks[i])); }},
    {"AssignmentOf",
     [](const CQrDoc &d, const Inputs &in, std::size_t i) {
       return long(d.AssignmentOf(in.speakers[i], in.weeks[i], 0));
     }},
    {"SpeakerIndexOfKey",
     [](const CQrDoc &d, const Inputs &in, std::size_t i) {
       return long(d.Speakers().SpeakerIndexOfKey(in.speakers[i]));
     }},
    {"LastWeekOfSpeaker",
     [](const CQrDoc &d, const Inputs &in, std::size_t i) {
       // The horizon lies ListWeeksAhead weeks past today, the span the lists look ahead.
       return long(d.LastWeekOfSpeaker(in.speakers[i], d.TodayWeek() + CWeekQueries::ListWeeksAhead)
                       .Number());
     }},
    {"LastWeekFromCongregation",
     [](const CQrDoc &d, const Inputs &in, std::size_t i) {
       return long(d.LastWeekFromCongregation(in.congregations[i], d.TodayWeek()).Number());
     }},
    {"LastWeekOfTalk",
     [](const CQrDoc &d, const Inputs &in, std::size_t i) {
       return long(d.LastWeekOfTalk(in.talks[i], in.weeks[i]).Number());
     }},
    {"TalkUsedNearStartWeek",
     [](const CQrDoc &d, const Inputs &in, std::size_t i) {
       return long(d.TalkUsedNearStartWeek(in.talks[i], d.TodayWeek()));
     }},
    {"TalkUsedSince",
     [](const CQrDoc &d, const Inputs &in, std::size_t i) {
       // i & 511 gives a second argument that runs through 0..511 as the draws cycle.
       return long(d.TalkUsedSince(in.talks[i], int(i & 511), d.TodayWeek()));
     }},
    {"LastOutgoingWeek",
     [](const CQrDoc &d, const Inputs &in, std::size_t i) {
       return long(d.LastOutgoingWeek(in.speakers[i], d.TodayWeek() + CWeekQueries::ListWeeksAhead)
                       .Number());
     }},
    {"CountWeeksOfSpeaker",
     [](const CQrDoc &d, const Inputs &in, std::size_t i) {
       return long(d.CountWeeksOfSpeaker(in.speakers[i], d.TodayWeek()));
     }},
    {"CountCongregationSpeakersWithTalk",
     [](const CQrDoc &d, const Inputs &in, std::size_t i) {
       // Passes a congregation position, not a key, with a talk number in 1..256.
       return long(d.CountCongregationSpeakersWithTalk(in.congregationPositions[i], in.talks[i]));
     }},
    {"WeekDateText",
     [](const CQrDoc &d, const Inputs &in, std::size_t i) {
       return long(d.WeekDateText(in.weeks[i], DateFormat::ShortMonthDayYear).size());
     }},
    {"SpeakerNameByKey",
     [](const CQrDoc &d, const Inputs &in, std::size_t i) {
       return long(d.Speakers().SpeakerNameByKey(in.speakers[i], 1).size());
     }},
    {"CongregationNameByKey",
     [](const CQrDoc &d, const Inputs &in, std::size_t i) {
       return long(d.Congregations().CongregationNameByKey(in.congregations[i], false).size());
     }},
    {"FindSpeakerByName",
     [](const CQrDoc &d, const Inputs &in, std::size_t i) {
       return long(d.Speakers().FindSpeakerByName(in.names[i], false, CSpeakerTable::QuietCheck));
     }},
};

// Sizes first, so that each set is written once and its figures stand
// together.
const bool registered = [] {
  // Runs during static initialisation, before main; the bool only gives the lambda a place to run.
  for (int size = 0; size < SampleSets::Count; ++size) {
    const std::string suffix = std::string("/") + SampleSets::Name(size);
    benchmark::RegisterBenchmark(("load" + suffix).c_str(), StartupLoad, size)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("rawRead" + suffix).c_str(), RawRead, size)
        ->Unit(benchmark::kMillisecond);
    // The query benchmarks keep the library's default time unit.
    for (const auto &[name, query] : queries)
      benchmark::RegisterBenchmark((name + suffix).c_str(), RunQuery, size, query);
    // The index builds report in microseconds, since they are far shorter than a load.
    benchmark::RegisterBenchmark(("weekIndexBuild" + suffix).c_str(), WeekIndexBuild, size)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("congregationTalksBuild" + suffix).c_str(),
                                 CongregationTalksBuild, size)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

} // namespace
