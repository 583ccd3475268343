// The planning dialogs on each sample set: each run builds the dialog,
// fills its lists, paints it once and changes one filter, which is what a
// user waits for when the dialog opens and when he narrows it.
#include "SampleSets.h"

#include "controls/HoverListBox.h"
#include "controls/TypeAheadListBox.h"
#include "editors/BrotherDlg.h"
#include "editors/BrotherListDlg.h"
#include "editors/CircuitListDlg.h"
#include "editors/CongregationDlg.h"
#include "editors/CongregationListDlg.h"
#include "editors/DutyListDlg.h"
#include "editors/HistoryEditDlg.h"
#include "editors/MapDlg.h"
#include "editors/TalkListDlg.h"
#include "pickers/AvailabilityDlg.h"
#include "pickers/CongregationVisitsDlg.h"
#include "pickers/ContactCardDlg.h"
#include "pickers/SpeakerHistoryDlg.h"
#include "pickers/SpeakerPickerDlg.h"
#include "pickers/TalkHistoryDlg.h"
#include "pickers/TalkPickerDlg.h"
#include "pickers/WeekRangeDlg.h"
#include "pickers/WishListDlg.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <cstring>
#include <functional>

namespace {

using DialogRun = std::function<void(CQrDoc &)>;

// Clamps the row to the list's last row: row 12 on a five-row list selects row 4, and an empty
// list gets row -1, for which the model returns an invalid index, clearing the current item.
void Select(QListView *list, int row) {
  list->setCurrentIndex(list->model()->index(std::min(row, list->model()->rowCount() - 1), 0));
}

// One document is shared by every dialog benchmark of that size and is passed non-const because
// some runs change it; each run builds its dialog inside the timed loop.
void RunDialog(benchmark::State &state, int size, const DialogRun &run) {
  CQrDoc &doc = *SampleSets::Get(size).doc;
  for (auto _ : state)
    run(doc);
}

// A brother in the middle of the index, with his key.
int MiddleSpeaker(const CQrDoc &doc) { return doc.Speakers().Count() / 2; }

// Each entry builds a dialog, paints it once with grab(), then changes one selection or filter and
// reads back a figure, so the work cannot be dropped.
const std::pair<const char *, DialogRun> dialogs[] = {
    {"ui/talkHistory",
     [](CQrDoc &doc) {
       TalkHistoryInput input;
       input.plannedWeek = doc.TodayWeek();
       CTalkHistoryDlg dlg(doc, input, DialogRunner{});
       benchmark::DoNotOptimize(dlg.grab());
       // Picks row 12 of the talk list, or its last row when it is shorter; the row count of
       // rowList is read afterwards.
       Select(dlg.talkList, 12);
       benchmark::DoNotOptimize(dlg.rowList->model()->rowCount());
     }},
    {"ui/outgoingHistory",
     [](CQrDoc &doc) {
       TalkHistoryInput input;
       input.outgoing = true;
       input.plannedWeek = doc.TodayWeek();
       CTalkHistoryDlg dlg(doc, input, DialogRunner{});
       benchmark::DoNotOptimize(dlg.grab());
       // min(1, count - 1) picks the second brother, or the first when the combo holds only one;
       // an empty combo gets -1 and no selection.
       dlg.brotherCombo->setCurrentIndex(std::min(1, dlg.brotherCombo->count() - 1));
       benchmark::DoNotOptimize(dlg.rowList->model()->rowCount());
     }},
    {"ui/speakerHistory",
     [](CQrDoc &doc) {
       CSpeakerHistoryDlg dlg(doc, MiddleSpeaker(doc), doc.TodayWeek());
       benchmark::DoNotOptimize(dlg.grab());
       // The circuit is set first and the congregation second, each with the same clamp to the
       // combo's size.
       dlg.circuitCombo->setCurrentIndex(std::min(1, dlg.circuitCombo->count() - 1));
       dlg.congregationCombo->setCurrentIndex(std::min(1, dlg.congregationCombo->count() - 1));
       benchmark::DoNotOptimize(dlg.speakerList->model()->rowCount());
     }},
    {"ui/availability",
     [](CQrDoc &doc) {
       const std::uint16_t key = doc.Speakers().SpeakerKeyAt(MiddleSpeaker(doc));
       CAvailabilityDlg dlg(doc, key, false, false);
       benchmark::DoNotOptimize(dlg.grab());
       // Toggle flips row 10's selection once on a dialog that is new each run, so every run
       // starts from the same marks.
       dlg.weekList->selectionModel()->select(dlg.weekList->model()->index(10, 0),
                                              QItemSelectionModel::Toggle);
       benchmark::DoNotOptimize(dlg.Changes());
     }},
    {"ui/weekRange",
     [](CQrDoc &doc) {
       // Differs from localTalkForm only in this second argument.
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
       // Only opens and paints the card; nothing is changed.
       CContactCardDlg dlg(doc, entry.key, 0);
       benchmark::DoNotOptimize(dlg.grab());
     }},
    {"ui/map",
     [](CQrDoc &doc) {
       CMapDlg dlg(doc, QString(), DialogRunner{});
       benchmark::DoNotOptimize(dlg.grab());
     }},
    // The history editor on the week before today's, then the next week.
    {"ui/historyEditor",
     [](CQrDoc &doc) {
       CHistoryEditDlg dlg(doc, DialogRunner{});
       benchmark::DoNotOptimize(dlg.grab());
       dlg.nextButton->click();
       benchmark::DoNotOptimize(dlg.grab());
     }},
    // The talks list for editing, then "Yeni bir Konuşma Ekle" (all 256
    // slots listed again).
    {"ui/talkList",
     [](CQrDoc &doc) {
       CTalkListDlg dlg(doc, TalkListInput{}, DialogRunner{});
       benchmark::DoNotOptimize(dlg.grab());
       dlg.toggleButton->click();
       benchmark::DoNotOptimize(dlg.Logic().Rows());
     }},
    // The circuit chooser with the last circuit chosen, and the hosts.
    {"ui/circuitList",
     [](CQrDoc &doc) {
       const int count = doc.Circuits().Count();
       // An empty circuit list passes key 0 instead of reading a circuit.
       const int key = count ? doc.Circuits().At(count - 1)->key : 0;
       // Two choosers are built and painted per run, and their costs are timed together.
       CCircuitListDlg circuits(doc, {false, true, key});
       benchmark::DoNotOptimize(circuits.grab());
       CCircuitListDlg hosts(doc, {true, false, 0});
       benchmark::DoNotOptimize(hosts.grab());
     }},
    // The reader chooser for a week (availability marks), then its edit list.
    {"ui/dutyList",
     [](CQrDoc &doc) {
       CDutyListDlg dlg(doc, {4, true, 0, doc.TodayWeek() + 3, false});
       benchmark::DoNotOptimize(dlg.grab());
       dlg.toggleButton->click();
       benchmark::DoNotOptimize(dlg.Logic().Rows());
     }},
};

// Benchmark names read "<dialog>/<set name>", and every dialog is registered once for each sample
// size.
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
int ChosenWeek(const CQrDoc &doc) { return doc.todayWeek + 4; }

TalkPickerInput TalkPickerFor(const CQrDoc &doc) {
  TalkPickerInput input;
  input.plannedWeek = doc.TodayWeek();
  // selectedTalk is the talk already planned for the chosen week.
  input.selectedTalk = doc.GetWeek(CQrDoc::OfIndex(ChosenWeek(doc))).talkNumber;
  // Copies exactly sizeof talkSet.bytes from the wish list's wanted set, so wanted must be at
  // least that large.
  std::memcpy(input.talkSet.bytes, doc.Wishes().wishList.wanted, sizeof input.talkSet.bytes);
  return input;
}

SpeakerPickerInput SpeakerPickerFor(const CQrDoc &doc) {
  SpeakerPickerInput input;
  input.plannedWeek = doc.TodayWeek();
  input.week = CQrDoc::OfIndex(ChosenWeek(doc));
  // Preselects the key of the brother at the middle position of the speaker index.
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
       input.plannedWeek = doc.TodayWeek();
       input.week = CQrDoc::OfIndex(ChosenWeek(doc));
       input.talkFilter = 12;
       CCongregationVisitsDlg dlg(doc, input, DialogRunner{});
       benchmark::DoNotOptimize(dlg.grab());
       dlg.circuitCombo->setCurrentIndex(std::min(1, dlg.circuitCombo->count() - 1));
       // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice,
       // so it is emitted here to run the dialog's refill.
       emit dlg.circuitCombo->activated(dlg.circuitCombo->currentIndex());
       benchmark::DoNotOptimize(dlg.congregationList->model()->rowCount());
     }},
    {"ui/wishList",
     [](CQrDoc &doc) {
       CWishListDlg dlg(doc, doc.TodayWeek(), DialogRunner{});
       benchmark::DoNotOptimize(dlg.grab());
     }},
};

// Refilters of an open picker: each run changes a filter and repaints the
// list, what the user waits for after a click on a filter.
void TalkPickerFilter(benchmark::State &state, int size) {
  CQrDoc &doc = *SampleSets::Get(size).doc;
  // The dialog is built once outside the loop, so only the refilters and the grid's repaint are
  // timed.
  CTalkPickerDlg dlg(doc, TalkPickerFor(doc), DialogRunner{});
  int run = 0;
  for (auto _ : state) {
    // The period switches between 3 and 0 every run, so each run changes at least one filter: run
    // 0 has period 3, topic 0 and the wish box off, and run 1 has period 0, topic 1 and the box
    // on.
    Select(dlg.periodList, run % 2 ? 0 : 3);
    Select(dlg.topicList, run % 3);
    dlg.wishBox->setChecked(run % 4 == 1);
    // Only the grid is painted, the part a refilter redraws.
    benchmark::DoNotOptimize(dlg.grid->grab());
    ++run;
  }
}

void SpeakerPickerFilter(benchmark::State &state, int size) {
  CQrDoc &doc = *SampleSets::Get(size).doc;
  CSpeakerPickerDlg dlg(doc, SpeakerPickerFor(doc), DialogRunner{});
  int run = 0;
  for (auto _ : state) {
    // The circuit alternates between 0 and 1, clamped to what the combo holds.
    const int circuit = std::min(run % 2, dlg.circuitCombo->count() - 1);
    dlg.circuitCombo->setCurrentIndex(circuit);
    emit dlg.circuitCombo->activated(circuit);
    // Chosen after the circuit's activation, so it comes from whatever the congregation combo
    // holds at that point.
    const int congregation = std::min(1, dlg.congregationCombo->count() - 1);
    dlg.congregationCombo->setCurrentIndex(congregation);
    emit dlg.congregationCombo->activated(congregation);
    benchmark::DoNotOptimize(dlg.speakerList->grab());
    ++run;
  }
}

// For each size this registers the four pickers, then the two refilter benchmarks.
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

// The brothers' and congregations' lists and editors: opening a list,
// typing into it, saving from an editor.
namespace {

// Each letter goes as a key press with key code 0 and the letter as its text, delivered at once by
// sendEvent; no key release is sent.
void Type(QWidget *widget, const QString &letters) {
  for (const QChar letter : letters) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
    QCoreApplication::sendEvent(widget, &key);
  }
}

// The plain list, then the outgoing-speaker chooser of a week with its
// marks.
void BrotherList(benchmark::State &state, int size) {
  CQrDoc &doc = *SampleSets::Get(size).doc;
  BrotherListInput outgoing;
  // The chooser lists the outgoing speakers of our congregation for the week two weeks ahead of
  // today.
  outgoing.role = CBrotherListLogic::OutgoingSpeaker;
  outgoing.congregationFilter = std::uint16_t(doc.ourCongregationKey);
  outgoing.week = CQrDoc::OfIndex(doc.todayWeek + 2);
  for (auto _ : state) {
    // Both dialogs are built and painted in every run, so the figure covers the plain list and the
    // chooser together.
    CBrotherListDlg plain(doc, {}, DialogRunner::Modal());
    benchmark::DoNotOptimize(plain.grab());
    CBrotherListDlg chooser(doc, outgoing, DialogRunner::Modal());
    benchmark::DoNotOptimize(chooser.grab());
  }
}

// Letters typed into the full list: a prefix found near the end.
void BrotherTypeAhead(benchmark::State &state, int size) {
  CQrDoc &doc = *SampleSets::Get(size).doc;
  CBrotherListDlg dlg(doc, {}, DialogRunner::Modal());
  // The first three characters of the last row's text; left(3) keeps the whole text when it is
  // shorter.
  const QString last = dlg.brotherList->model()
                           ->index(dlg.brotherList->model()->rowCount() - 1, 0)
                           .data()
                           .toString()
                           .left(3);
  for (auto _ : state) {
    // Focus is set again each run before the letters are sent to the list.
    dlg.brotherList->setFocus();
    Type(dlg.brotherList, last);
    benchmark::DoNotOptimize(dlg.brotherList->currentIndex().row());
  }
}

// Opening the editor on a brother and saving him under a changed name,
// which sorts the index again.
void BrotherEditor(benchmark::State &state, int size) {
  CQrDoc &doc = *SampleSets::Get(size).doc;
  CBrotherListLogic list(doc, {});
  // Filled once; each editor takes this list and works on its selected row.
  list.Fill();
  const std::uint16_t key = doc.Speakers().SpeakerKeyAt(doc.Speakers().Count() / 2);
  bool flip = false;
  for (auto _ : state) {
    // The row is looked up again each run because saving under a new name can move the brother to
    // another row.
    list.SetSelectedRow(list.RowOfKey(key));
    CBrotherDlg editor(doc, list, false, 0, DialogRunner::Modal());
    QString first = editor.firstNameEdit->text();
    // Appends an 'a' and then removes it on the next run, so a name "X" becomes "Xa" and then "X"
    // again, and every run saves a real change.
    first = flip ? first.chopped(1) : first + u'a';
    flip = !flip;
    editor.firstNameEdit->setText(first);
    editor.Ok();
    benchmark::DoNotOptimize(editor.result());
  }
  // After an odd number of runs the name still carries the extra 'a'; this removes it, so later
  // benchmarks on the shared document see the original name.
  if (flip) {
    list.SetSelectedRow(list.RowOfKey(key));
    CBrotherDlg editor(doc, list, false, 0, DialogRunner::Modal());
    editor.firstNameEdit->setText(editor.firstNameEdit->text().chopped(1));
    editor.Ok();
  }
}

void CongregationList(benchmark::State &state, int size) {
  CQrDoc &doc = *SampleSets::Get(size).doc;
  for (auto _ : state) {
    CCongregationListDlg dlg(doc, {}, DialogRunner::Modal());
    benchmark::DoNotOptimize(dlg.grab());
  }
}

// Opening the editor on a congregation with brothers and saving it.
void CongregationEditor(benchmark::State &state, int size) {
  CQrDoc &doc = *SampleSets::Get(size).doc;
  CCongregationListLogic list(
      doc, false, doc.Congregations().FindCongregationByKey(doc.ourCongregationKey) - 1);
  for (auto _ : state) {
    CCongregationDlg editor(doc, list, {}, DialogRunner::Modal());
    benchmark::DoNotOptimize(editor.grab());
    // Saves with nothing changed, so the shared document keeps the same data from one run to the
    // next.
    editor.Ok();
    benchmark::DoNotOptimize(editor.result());
  }
}

const bool editorsRegistered = [] {
  for (int size = 0; size < SampleSets::Count; ++size) {
    const std::string suffix = std::string("/") + SampleSets::Name(size);
    // All five functions share one signature, so they are registered by pointer from a single
    // list.
    for (const auto &[name, run] : {std::pair{"ui/brotherList", &BrotherList},
                                    std::pair{"ui/brotherTypeAhead", &BrotherTypeAhead},
                                    std::pair{"ui/brotherEditor", &BrotherEditor},
                                    std::pair{"ui/congregationList", &CongregationList},
                                    std::pair{"ui/congregationEditor", &CongregationEditor}})
      benchmark::RegisterBenchmark((name + suffix).c_str(), run, size)
          ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

} // namespace
