/*
 * Builds the rows of the talk history from the document's weeks and keeps its own copy of the
 * opener's input, whose filters the user's choices then rewrite. The constructor fills the talk
 * list and brother list only in the modes that offer them, and then fills the rows. ChooseTalk and
 * ChooseBrother change a filter and refill the rows. Each refill selects row 0, which sets the
 * talk line, the speaker filter in the local history, and the history button text that the dialog
 * reads back.
 */
#include "pickers/TalkHistoryLogic.h"

#include "store/QrDoc.h"
#include "store/StringTable.h"

namespace {

// AddWeekRows reads slots 0 to 5 of a week's outgoing arrays, and the slot index goes above bit 16
// of the row value.
constexpr int OutgoingSlots = 6;
// Talks whose stored title is shorter than this many characters stay out of the talk list.
constexpr int ShortestListedTitle = 10;

} // namespace

CTalkHistoryLogic::CTalkHistoryLogic(const CQrDoc &doc, const TalkHistoryInput &input)
    : doc(doc), in(input) {
  if (OffersBrothers())
    FillBrothers();
  if (OffersTalks())
    FillTalks();
  FillRows();
}

QString CTalkHistoryLogic::Caption() const {
  if (in.choice)
    return LoadText(TextId::ChooseSpeaker);
  return in.outgoing ? LoadText(TextId::OutgoingTalksHistory) : QString();
}

void CTalkHistoryLogic::FillTalks() {
  // Entry 0 stands for every talk. The loop stops at LastListedTalk or at the table's end,
  // whichever comes first, so a 150-talk table lists at most talks 1 to 150.
  talks = {0};
  const auto &table = doc.Talks().Talks();
  for (int t = 1; t <= LastListedTalk && std::size_t(t - 1) < table.size(); ++t)
    if (RecordText::Read(table[std::size_t(t - 1)].title).size() >= ShortestListedTitle)
      talks.push_back(t);
}

QString CTalkHistoryLogic::TalkText(int row) const {
  const int talk = talks[std::size_t(row)];
  return talk == 0 ? LoadText(TextId::All) : doc.TalkNumberText(talk);
}

int CTalkHistoryLogic::TalkRowOfFilter() const {
  for (std::size_t row = 0; row < talks.size(); ++row)
    if (talks[row] == in.talkFilter)
      return int(row);
  return -1;
}

void CTalkHistoryLogic::ChooseTalk(int row) {
  if (row < 0 || row >= TalkRows())
    return;
  // Cleared here because FillRows reselects only when some row exists; with no matching week, the
  // previous row's button text would otherwise remain.
  historyButton.clear();
  in.talkFilter = talks[std::size_t(row)];
  FillRows();
}

void CTalkHistoryLogic::FillBrothers() {
  brothers = {0};
  const CLocalSpeakerList &local = doc.LocalSpeakers();
  for (int e = 0; e < local.Count(); ++e)
    if (local.HasRole(e, LocalRole::Outgoing))
      brothers.push_back(local.Entries()[std::size_t(e)].speakerKey);
}

QString CTalkHistoryLogic::BrotherText(int row) const {
  const std::uint16_t key = brothers[std::size_t(row)];
  return key == 0 ? LoadText(TextId::AllSpeakers) : doc.Speakers().SpeakerNameByKey(key, 0);
}

void CTalkHistoryLogic::ChooseBrother(int row) {
  if (row < 0 || row >= BrotherRows())
    return;
  in.speakerFilter = brothers[std::size_t(row)];
  FillRows();
}

bool CTalkHistoryLogic::TalkMatches(int talk) const {
  // With no talk filter, any week that has a talk matches, so weeks with talk 0 are never listed.
  return in.talkFilter != 0 ? talk == in.talkFilter : talk != 0;
}

// Weeks outside the document's window are skipped. The local history gives one row per matching
// week, and the outgoing history gives one per matching slot: slot 3 of week 500 becomes 3 << 16 |
// 500 = 197108.
void CTalkHistoryLogic::AddWeekRows(CWeek week) {
  if (!doc.Weeks().InWindow(week))
    return;
  const WeekRecord &w = doc.Weeks().At(week);

  if (!in.outgoing) {
    if (TalkMatches(w.talkNumber))
      rows.push_back(week.Stored());
    return;
  }
  for (int k = 0; k < OutgoingSlots; ++k)
    if ((in.speakerFilter == 0 || in.speakerFilter == w.outSpeakerKeys[k]) &&
        TalkMatches(w.outTalkNumbers[k]))
      rows.push_back(std::uint32_t(k) << 16 | week.Stored());
}

// The chooser lists 21 weeks from the planned week onwards, oldest first. The history runs newest
// first, from the planned week plus 21 (or the last week, if earlier) down to week 2 (or the first
// week, if later). The talk line starts as the filter's talk, and SelectRow replaces it only when
// there is no filter.
void CTalkHistoryLogic::FillRows() {
  talkLine = in.talkFilter != 0 ? doc.TalkDisplayName(in.talkFilter, 1) : QString();
  rows.clear();
  if (in.choice) {
    for (CWeek week = in.plannedWeek; week <= in.plannedWeek + 20; ++week)
      AddWeekRows(week);
  } else {
    const CWeek top = std::min(in.plannedWeek + 21, doc.Weeks().LastWeek());
    const CWeek bottom = std::max(CWeek::OfNumber(2), doc.Weeks().FirstWeek());
    for (CWeek week = top; week >= bottom; --week)
      AddWeekRows(week);
  }
  if (!rows.empty())
    SelectRow(0);
}

QString CTalkHistoryLogic::RowTalkPart(int talk) const {
  // With a talk filter every row has the same talk, so the number is left out.
  if (in.talkFilter != 0)
    return QString();
  return QStringLiteral(" ( ") + doc.TalkNumberText(talk) + QStringLiteral(" )");
}

QString CTalkHistoryLogic::RowText(int row) const {
  const std::uint32_t value = rows[std::size_t(row)];
  // Reads the week's local fields, or in the outgoing history the fields of the value's slot. The
  // columns are tab-separated: date, speaker with talk, congregation.
  const WeekRecord w = doc.GetWeek(WeekOfValue(value));
  const int k = SlotOfValue(value);
  const bool out = in.outgoing;
  const std::uint16_t speaker = out ? w.outSpeakerKeys[k] : w.speakerKey;
  const int talk = out ? w.outTalkNumbers[k] : w.talkNumber;
  const std::uint16_t congregation = out ? w.outCongregationKeys[k] : w.speakerCongregationKey;
  return doc.WeekDateText(w.week, DateFormat::ShortMonthDayYear) + u'\t' +
         doc.Speakers().SpeakerNameByKey(speaker, 0) + RowTalkPart(talk) + u'\t' +
         doc.Congregations().CongregationNameByKey(congregation, false);
}

void CTalkHistoryLogic::SelectRow(int row) {
  if (row < 0 || row >= Rows())
    return;
  const std::uint32_t value = rows[std::size_t(row)];
  const WeekRecord w = doc.GetWeek(WeekOfValue(value));
  if (in.outgoing) {
    if (in.talkFilter == 0)
      talkLine = doc.TalkDisplayName(w.outTalkNumbers[SlotOfValue(value)], 1);
    historyButton.clear();
    return;
  }
  if (in.talkFilter == 0)
    talkLine = doc.TalkDisplayName(w.talkNumber, 1);
  // The selected week's speaker becomes the speaker filter that HistorySpeaker and
  // DoubleClickOpensHistory read.
  in.speakerFilter = w.speakerKey;
  historyButton.clear();
  // The button appears only outside the incoming chooser, and only when the speaker has at least
  // two weeks counted from the planned week.
  if (!in.incoming && doc.CountWeeksOfSpeaker(w.speakerKey, in.plannedWeek) >= 2)
    historyButton =
        FormatText2(doc.Speakers().SpeakerNameByKey(w.speakerKey, 0), TextId::ShowHistoryOfNamed);
}

int CTalkHistoryLogic::HistorySpeaker() const {
  return doc.Speakers().SpeakerIndexOfKey(in.speakerFilter);
}

bool CTalkHistoryLogic::DoubleClickOpensHistory() const {
  return !in.outgoing && !in.incoming && in.speakerFilter != 0 &&
         doc.CountWeeksOfSpeaker(in.speakerFilter, in.plannedWeek) > 1;
}

bool CTalkHistoryLogic::Choose(int row, std::uint32_t &value) const {
  if (rows.empty())
    return false;
  // An out-of-range row falls back to row 0, so with three rows, row -1 gives the first row's
  // value.
  value = rows[std::size_t(row >= 0 && row < Rows() ? row : 0)];
  return true;
}
