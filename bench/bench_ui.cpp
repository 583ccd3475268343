// The planning dialogs on each sample set: each run builds the dialog,
// fills its lists, paints it once and changes one filter, which is what a
// user waits for when the dialog opens and when he narrows it.
#include "SampleSets.h"

#include "console/ContactCardDlg.h"
#include "console/MapDlg.h"
#include "controls/HoverListBox.h"
#include "pickers/AvailabilityDlg.h"
#include "pickers/CongregationVisitsDlg.h"
#include "pickers/SpeakerHistoryDlg.h"
#include "pickers/SpeakerPickerDlg.h"
#include "pickers/TalkHistoryDlg.h"
#include "pickers/TalkPickerDlg.h"
#include "pickers/WeekRangeDlg.h"
#include "pickers/WishListDlg.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListView>

#include <cstring>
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

// The pickers of a week four weeks ahead, as the local-talks page opens
// them: the talk picker with the wish list's set and no brother (every
// talk), the speaker picker with the week's brother preselected.
int PlannedWeek(const CQrDoc &doc) { return doc.consoleWeek + 4; }

TalkPickerInput TalkPickerFor(const CQrDoc &doc) {
  TalkPickerInput input;
  input.selectedTalk = doc.GetWeek(PlannedWeek(doc)).talkNumber;
  std::memcpy(input.talkSet.bytes, doc.Wishes().wishList.wanted, sizeof input.talkSet.bytes);
  return input;
}

SpeakerPickerInput SpeakerPickerFor(const CQrDoc &doc) {
  SpeakerPickerInput input;
  input.week = PlannedWeek(doc);
  input.preselectedSpeaker = doc.Speakers().SpeakerKeyAt(MiddleSpeaker(doc));
  return input;
}

const std::pair<const char *, DialogRun> pickers[] = {
    {"ui/talkPicker",
     [](CQrDoc &doc) {
       CTalkPickerDlg dlg(doc, TalkPickerFor(doc), DialogRunner{});
       benchmark::DoNotOptimize(dlg.grab());
     }},
    {"ui/speakerPicker",
     [](CQrDoc &doc) {
       CSpeakerPickerDlg dlg(doc, SpeakerPickerFor(doc), DialogRunner{});
       benchmark::DoNotOptimize(dlg.grab());
     }},
    {"ui/congregationVisits",
     [](CQrDoc &doc) {
       CongregationVisitsInput input;
       input.week = PlannedWeek(doc);
       input.talkFilter = 12;
       CCongregationVisitsDlg dlg(doc, input, DialogRunner{});
       benchmark::DoNotOptimize(dlg.grab());
       dlg.circuitCombo->setCurrentIndex(std::min(1, dlg.circuitCombo->count() - 1));
       emit dlg.circuitCombo->activated(dlg.circuitCombo->currentIndex());
       benchmark::DoNotOptimize(dlg.congregationList->model()->rowCount());
     }},
    {"ui/wishList",
     [](CQrDoc &doc) {
       CWishListDlg dlg(doc, DialogRunner{});
       benchmark::DoNotOptimize(dlg.grab());
     }},
};

// Refilters of an open picker: each run changes a filter and repaints the
// list, what the user waits for after a click on a filter.
void TalkPickerFilter(benchmark::State &state, int size) {
  CQrDoc &doc = *SampleSets::Get(size).doc;
  CTalkPickerDlg dlg(doc, TalkPickerFor(doc), DialogRunner{});
  int run = 0;
  for (auto _ : state) {
    Select(dlg.periodList, run % 2 ? 0 : 3);
    Select(dlg.topicList, run % 3);
    dlg.wishBox->setChecked(run % 4 == 1);
    benchmark::DoNotOptimize(dlg.grid->grab());
    ++run;
  }
}

void SpeakerPickerFilter(benchmark::State &state, int size) {
  CQrDoc &doc = *SampleSets::Get(size).doc;
  CSpeakerPickerDlg dlg(doc, SpeakerPickerFor(doc), DialogRunner{});
  int run = 0;
  for (auto _ : state) {
    const int circuit = std::min(run % 2, dlg.circuitCombo->count() - 1);
    dlg.circuitCombo->setCurrentIndex(circuit);
    emit dlg.circuitCombo->activated(circuit);
    const int congregation = std::min(1, dlg.congregationCombo->count() - 1);
    dlg.congregationCombo->setCurrentIndex(congregation);
    emit dlg.congregationCombo->activated(congregation);
    benchmark::DoNotOptimize(dlg.speakerList->grab());
    ++run;
  }
}

const bool pickersRegistered = [] {
  for (int size = 0; size < SampleSets::Count; ++size) {
    const std::string suffix = std::string("/") + SampleSets::Name(size);
    for (const auto &[name, run] : pickers)
      benchmark::RegisterBenchmark((name + suffix).c_str(), RunDialog, size, run)
          ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ui/talkPickerFilter" + suffix).c_str(), TalkPickerFilter, size)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ui/speakerPickerFilter" + suffix).c_str(), SpeakerPickerFilter,
                                 size)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

} // namespace
