/*
 * Keeps the talk picker's filters and works out which of talks 1 to 200 the grid lists. The
 * constructor turns the speaker and congregation keys into positions once, keeps the preselected
 * talk only in single choice, decides whether the wish filter may start on, and then fills the
 * rows. Every filter setter refills them. Rows are built in ascending talk order, which
 * RowOfTalk's binary search relies on. Marks start as a copy of the input set and are kept apart
 * from it, so the wish filter keeps reading the original set.
 */
#include "pickers/TalkPickerLogic.h"

#include "store/QrDoc.h"
#include "store/RecordText.h"
#include "store/StringTable.h"

namespace {

// String and weeks of each period row.
struct PeriodRow {
  int text;
  int weeks;
};
// The weeks column is passed to TalkUsedSince, and the -1 in row 0 skips that check.
constexpr PeriodRow Periods[CTalkPickerLogic::PeriodCount] = {
    {TextId::AllTalks, -1},          {TextId::NotInCurrentProgramme, 0},
    {TextId::NotInLast6Months, 26},  {TextId::NotInLast12Months, 52},
    {TextId::NotInLast18Months, 78}, {TextId::NotInLast2Years, 104},
    {TextId::NotInLast3Years, 156},  {TextId::NotInLast4Years, 208},
};

} // namespace

CTalkPickerLogic::CTalkPickerLogic(const CQrDoc &doc, const TalkPickerInput &in)
    : doc(doc), input(in), marks(in.talkSet) {
  if (input.speakerKey != 0)
    speakerIndex = doc.Speakers().SpeakerIndexOfKey(input.speakerKey);
  // The found position is one-based, so a result of 0 becomes -1, which Passes treats as a
  // congregation that lists no talks.
  if (input.congregationKey != 0)
    congregationPos = doc.Congregations().FindCongregationByKey(input.congregationKey) - 1;
  selectedTalk = input.singleChoice ? input.selectedTalk : 0;
  // The wish filter starts on only if it is asked for, its box is shown, and at least one wished
  // talk is free, so at least one talk passes the wish check.
  wishFilter = !input.hideWishBox && input.wishFilter && AnyFreeWish();
  Refill();
}

bool CTalkPickerLogic::AnyFreeWish() const {
  for (int talk = 1; talk <= GridTalks; ++talk)
    if (input.talkSet.Has(talk) && !doc.TalkUsedNearStartWeek(talk, input.plannedWeek))
      return true;
  return false;
}

void CTalkPickerLogic::SetWishFilter(bool on) {
  wishFilter = on;
  Refill();
}

int CTalkPickerLogic::TopicRows() const { return int(doc.Topics().Count()) + 1; }

QString CTalkPickerLogic::TopicText(int row) const {
  // Row 0 is every category, and row n shows topic n - 1.
  return row == 0 ? LoadText(TextId::AllCategories) : doc.Topics().TopicName(row - 1);
}

void CTalkPickerLogic::SetTopic(int row) {
  topicRow = row >= 0 && row < TopicRows() ? row : 0;
  Refill();
}

QString CTalkPickerLogic::PeriodText(int row) {
  return row >= 0 && row < PeriodCount ? LoadText(Periods[row].text) : QString();
}

int CTalkPickerLogic::PeriodWeeks(int row) {
  return row >= 0 && row < PeriodCount ? Periods[row].weeks : -1;
}

void CTalkPickerLogic::SetPeriod(int row) {
  periodRow = row >= 0 && row < PeriodCount ? row : 0;
  Refill();
}

bool CTalkPickerLogic::Passes(int talk) const {
  // A talk must pass every active filter and must also have a record with a non-blank title.
  if (wishFilter &&
      (!input.talkSet.Has(talk) || doc.TalkUsedNearStartWeek(talk, input.plannedWeek)))
    return false;
  // A filter whose brother or congregation is gone lists no talks.
  if (input.speakerKey != 0 && !doc.Speakers().SpeakerHasTalk(speakerIndex, talk))
    return false;
  if (input.congregationKey != 0 &&
      (congregationPos < 0 || doc.CountCongregationSpeakersWithTalk(congregationPos, talk) == 0))
    return false;
  // Both the talk and the topic are passed zero-based.
  if (topicRow > 0 && !doc.TalkHasTopic(talk - 1, topicRow - 1))
    return false;
  const int weeks = PeriodWeeks(periodRow);
  if (weeks >= 0 && doc.TalkUsedSince(talk, weeks, input.plannedWeek))
    return false;
  const TalkRecord *record = doc.Talks().TalkAt(talk - 1);
  return record && !RecordText::Read(record->title).trimmed().isEmpty();
}

void CTalkPickerLogic::Refill() {
  rows.clear();
  for (int talk = 1; talk <= GridTalks; ++talk)
    if (Passes(talk))
      rows.push_back(talk);
  // The selection is dropped in multiple choice, or when the filters have hidden the selected
  // talk.
  if (!input.singleChoice || !Listed(selectedTalk))
    selectedTalk = 0;
}

int CTalkPickerLogic::TalkAt(int row) const {
  return row >= 0 && row < Rows() ? rows[std::size_t(row)] : 0;
}

QString CTalkPickerLogic::RowText(int row) const {
  return QStringLiteral("  ") + doc.TalkNumberText(TalkAt(row));
}

int CTalkPickerLogic::RowOfTalk(int talk) const {
  // The binary search works because Refill adds talks in ascending order: with rows 3, 7, 12, talk
  // 7 gives 1 and talk 8 gives -1.
  const auto it = std::lower_bound(rows.begin(), rows.end(), talk);
  return it != rows.end() && *it == talk ? int(it - rows.begin()) : -1;
}

bool CTalkPickerLogic::Listed(int talk) const { return talk != 0 && RowOfTalk(talk) >= 0; }

void CTalkPickerLogic::SelectRow(int row) {
  const int talk = TalkAt(row);
  if (talk != 0)
    selectedTalk = talk;
}

QString CTalkPickerLogic::HistoryButtonText() const {
  // Hidden when nothing is selected or when the talk has no last week seen from the planned week.
  if (selectedTalk == 0 || doc.LastWeekOfTalk(selectedTalk, input.plannedWeek).IsNone())
    return QString();
  return LoadText(TextId::ShowTalkHistory)
      .replace(QStringLiteral("%1"), doc.TalkNumberText(selectedTalk));
}

CTalkPickerLogic::Info CTalkPickerLogic::InfoFor(int talk) const {
  Info info;
  // Talk 0, or any number outside 1 to 200, gives an empty Info, which clears the labels.
  if (talk <= 0 || talk > GridTalks)
    return info;
  info.title = doc.TalkDisplayName(talk, CTalkTable::WithNumber);
  const CWeek last = doc.LastWeekOfTalk(talk, input.plannedWeek);
  if (!last.IsNone()) {
    info.lastGiven =
        LoadText(TextId::MostRecent) + doc.WeekDateText(last, DateFormat::ShortMonthDayYear);
    const int speaker = doc.Speakers().SpeakerIndexOfKey(doc.GetWeek(last).speakerKey);
    // The speaker line, with its congregation suffix, appears only when the last week's speaker
    // key resolves to a valid speaker.
    if (doc.Speakers().IsValidIndex(speaker)) {
      info.lastSpeaker = doc.Speakers().SpeakerName(speaker, 0);
      const int pos =
          doc.Congregations().FindCongregationByKey(doc.Speakers().Entry(speaker).congregationKey);
      if (pos > 0)
        info.lastSpeaker +=
            QStringLiteral(" - ") + doc.Congregations().CongregationDisplayName(pos - 1, false);
    }
  }
  if (wishFilter)
    info.priority = CWishListTable::PriorityText(doc.WishPriority(talk));
  return info;
}

std::optional<int> CTalkPickerLogic::ChosenTalk(int selectedRow) const {
  const int talk = TalkAt(selectedRow);
  return talk != 0 ? std::optional<int>(talk) : std::nullopt;
}
