// The planning dialogs on each sample set: each run builds the dialog,
// fills its lists, paints it once and changes one filter, which is what a
// user waits for when the dialog opens and when he narrows it.
#include "SampleSets.h"

#include "console/ContactCardDlg.h"
#include "console/MapDlg.h"
#include "pickers/AvailabilityDlg.h"
#include "pickers/SpeakerHistoryDlg.h"
#include "pickers/TalkHistoryDlg.h"
#include "pickers/WeekRangeDlg.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QListView>

#include <functional>

namespace {

using DialogRun = std::function<void(CQrDoc &)>;

void Select(QListView *list, int row) {
  list->setCurrentIndex(list->model()->index(std::min(row, list->model()->rowCount() - 1), 0));
}

void RunDialog(benchmark::State &state, int size, const DialogRun &run) {
  CQrDoc &doc = *SampleSets::Get(size).doc;
  for (auto _ : state)
    run(doc);
}

// A brother in the middle of the index, with his key.
int MiddleSpeaker(const CQrDoc &doc) { return doc.Speakers().Count() / 2; }

const std::pair<const char *, DialogRun> dialogs[] = {
    {"ui/talkHistory",
     [](CQrDoc &doc) {
       CTalkHistoryDlg dlg(doc, TalkHistoryInput{}, DialogRunner{});
       benchmark::DoNotOptimize(dlg.grab());
       Select(dlg.talkList, 12);
       benchmark::DoNotOptimize(dlg.rowList->model()->rowCount());
     }},
    {"ui/outgoingHistory",
     [](CQrDoc &doc) {
       TalkHistoryInput input;
       input.outgoing = true;
       CTalkHistoryDlg dlg(doc, input, DialogRunner{});
       benchmark::DoNotOptimize(dlg.grab());
       dlg.brotherCombo->setCurrentIndex(std::min(1, dlg.brotherCombo->count() - 1));
       benchmark::DoNotOptimize(dlg.rowList->model()->rowCount());
     }},
    {"ui/speakerHistory",
     [](CQrDoc &doc) {
       CSpeakerHistoryDlg dlg(doc, MiddleSpeaker(doc));
       benchmark::DoNotOptimize(dlg.grab());
       dlg.circuitCombo->setCurrentIndex(std::min(1, dlg.circuitCombo->count() - 1));
       dlg.congregationCombo->setCurrentIndex(std::min(1, dlg.congregationCombo->count() - 1));
       benchmark::DoNotOptimize(dlg.speakerList->model()->rowCount());
     }},
    {"ui/availability",
     [](CQrDoc &doc) {
       const std::uint16_t key = doc.Speakers().SpeakerKeyAt(MiddleSpeaker(doc));
       CAvailabilityDlg dlg(doc, key, false, false);
       benchmark::DoNotOptimize(dlg.grab());
       dlg.weekList->selectionModel()->select(dlg.weekList->model()->index(10, 0),
                                              QItemSelectionModel::Toggle);
       benchmark::DoNotOptimize(dlg.Changes());
     }},
    {"ui/weekRange",
     [](CQrDoc &doc) {
       CWeekRangeDlg dlg(doc, 0);
       benchmark::DoNotOptimize(dlg.grab());
       Select(dlg.weekList, 8);
       Select(dlg.countList, 5);
       benchmark::DoNotOptimize(dlg.FirstWeek());
     }},
    {"ui/localTalkForm",
     [](CQrDoc &doc) {
       CWeekRangeDlg dlg(doc, 11);
       benchmark::DoNotOptimize(dlg.grab());
       Select(dlg.weekList, 3);
       benchmark::DoNotOptimize(dlg.FirstWeek());
     }},
    {"ui/contactCard",
     [](CQrDoc &doc) {
       const SpeakerIndexEntry &entry = doc.Speakers().Entry(MiddleSpeaker(doc));
       CContactCardDlg dlg(doc, entry.key, 0);
       benchmark::DoNotOptimize(dlg.grab());
     }},
    {"ui/map",
     [](CQrDoc &doc) {
       CMapDlg dlg(doc, QString(), DialogRunner{});
       benchmark::DoNotOptimize(dlg.grab());
     }},
};

const bool registered = [] {
  for (int size = 0; size < SampleSets::Count; ++size)
    for (const auto &[name, run] : dialogs)
      benchmark::RegisterBenchmark((std::string(name) + "/" + SampleSets::Name(size)).c_str(),
                                   RunDialog, size, run)
          ->Unit(benchmark::kMillisecond);
  return true;
}();

} // namespace
