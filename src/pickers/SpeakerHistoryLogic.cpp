/*
 * Keeps the state behind the speaker history: circuit and congregation choices, the congregation
 * and speaker positions they let through, the current speaker and his history rows. Choosing a
 * circuit clears the congregation choice; choosing either one refills the speakers and moves to
 * the first of them. Every speaker change rebuilds the history and selects its first row, which
 * sets the date, talk and place texts. Each history row packs a stored week number in its low 16
 * bits and an outgoing slot number above them, 0 for a talk given here.
 */
#include "pickers/SpeakerHistoryLogic.h"

#include "store/QrDoc.h"
#include "store/StringTable.h"

namespace {

// Each week has six outgoing speaker slots; they are checked only for brothers of our
// congregation.
constexpr int OutgoingSlots = 6;
// How far past the planned week the history reaches (that week included).
constexpr int WeeksAhead = 53;

} // namespace

CSpeakerHistoryLogic::CSpeakerHistoryLogic(const CQrDoc &doc, int speaker, CWeek plannedWeek)
    : doc(doc), plannedWeek(plannedWeek), speaker(speaker) {
  FillCongregations();
  FillSpeakers();
  FillHistory();
}

int CSpeakerHistoryLogic::CircuitRows() const { return doc.Circuits().Count() + 1; }

QString CSpeakerHistoryLogic::CircuitText(int row) const {
  return row == 0 ? LoadText(TextId::AllCircuits) : doc.Circuits().CircuitName(row - 1);
}

void CSpeakerHistoryLogic::ChooseCircuit(int row) {
  if (row < 0 || row >= CircuitRows())
    return;
  // congregationChoice 0 means none chosen; otherwise it holds index position + 1.
  circuitChoice = row;
  congregationChoice = 0;
  FillCongregations();
  FillSpeakers();
  TakeFirstSpeaker();
  FillHistory();
}

void CSpeakerHistoryLogic::FillCongregations() {
  congregations.clear();
  const auto &entries = doc.Congregations().Entries();
  const CircuitRecord *circuit = doc.Circuits().At(circuitChoice - 1);
  // A null circuit, row 0, lets every congregation through.
  for (std::size_t pos = 0; pos < entries.size(); ++pos)
    if (!circuit || entries[pos].circuitKey == circuit->key)
      congregations.push_back(int(pos));
}

QString CSpeakerHistoryLogic::CongregationText(int row) const {
  // Row 0 is a heading and congregation rows start at 1, so row r shows congregations[r - 1].
  if (row > 0)
    return doc.Congregations().CongregationDisplayName(congregations[std::size_t(row - 1)], false);
  if (circuitChoice == 0)
    return LoadText(TextId::AllCongregations);
  // With a circuit chosen, the heading starts with the number of its congregations, for example 5,
  // before the circuit's text.
  return QString::number(congregations.size()) + u' ' +
         FormatText2(doc.Circuits().CircuitName(circuitChoice - 1), TextId::CongregationsInCircuit);
}

void CSpeakerHistoryLogic::ChooseCongregation(int row) {
  if (row < 0 || row >= CongregationRows())
    return;
  // Position + 1 keeps 0 free for none; row 2 over congregations {4, 9} gives 10.
  congregationChoice = row == 0 ? 0 : congregations[std::size_t(row - 1)] + 1;
  FillSpeakers();
  TakeFirstSpeaker();
  FillHistory();
}

// Congregations of the chosen circuit by key, so that a list of every
// brother asks no look-up per row.
std::vector<bool> CSpeakerHistoryLogic::CircuitCongregationKeys() const {
  // One flag for each possible 16-bit key, 65536 in all, indexed directly by congregation key.
  std::vector<bool> keys(65536, false);
  const auto &entries = doc.Congregations().Entries();
  for (int pos : congregations)
    keys[entries[std::size_t(pos)].key] = true;
  return keys;
}

void CSpeakerHistoryLogic::FillSpeakers() {
  speakers.clear();
  // With no congregation chosen this asks for position -1, and a null entry means the circuit
  // decides.
  const CongregationIndexEntry *congregation = doc.Congregations().EntryAt(congregationChoice - 1);
  const std::uint16_t congregationKey = congregation ? congregation->key : 0;
  // Built only when a circuit is chosen; empty means no circuit filter.
  const std::vector<bool> inCircuit =
      circuitChoice != 0 ? CircuitCongregationKeys() : std::vector<bool>();
  const auto &entries = doc.Speakers().Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const SpeakerIndexEntry &entry = entries[i];
    // A chosen congregation wins over the circuit; otherwise the circuit flags decide, and with
    // neither every brother passes.
    if (congregation ? entry.congregationKey != congregationKey
                     : !inCircuit.empty() && !inCircuit[entry.congregationKey])
      continue;
    // Brothers of our own congregation who hold no talk are left out.
    if (entry.congregationKey == doc.ourCongregationKey && !entry.talks.Any())
      continue;
    speakers.push_back(int(i));
  }
}

QString CSpeakerHistoryLogic::SpeakerText(int row) const {
  const int i = speakers[std::size_t(row)];
  QString text = doc.Speakers().SpeakerName(i, 1);
  if (doc.Speakers().Entry(i).flags & SpeakerFlags::Servant)
    text +=
        QStringLiteral(" ( ") + LoadText(TextId::MinisterialServantMark) + QStringLiteral(" ) ");
  return text;
}

int CSpeakerHistoryLogic::SpeakerRowOfCurrent() const {
  for (std::size_t row = 0; row < speakers.size(); ++row)
    if (speakers[row] == speaker)
      return int(row);
  // 0 when the current speaker is not in the filtered list, so the view selects the first row.
  return 0;
}

void CSpeakerHistoryLogic::TakeFirstSpeaker() {
  // An empty list keeps the old speaker, and FillHistory then shows nothing.
  if (!speakers.empty())
    speaker = speakers.front();
}

void CSpeakerHistoryLogic::ChooseSpeaker(int row) {
  if (row < 0 || row >= SpeakerRows())
    return;
  speaker = speakers[std::size_t(row)];
  FillHistory();
}

void CSpeakerHistoryLogic::FillHistory() {
  history.clear();
  caption.clear();
  dateAndTalk.clear();
  place.clear();
  const std::uint16_t key = doc.Speakers().SpeakerKeyAt(speaker);
  // An empty list or a position without a key leaves caption, labels and history empty.
  if (speakers.empty() || key == 0)
    return;
  const SpeakerIndexEntry &entry = doc.Speakers().Entry(speaker);
  caption =
      LoadText(TextId::History) + QStringLiteral(" - ") + doc.Speakers().SpeakerName(speaker, 0);
  // The result is treated as position + 1, with 0 for not found.
  const int p = doc.Congregations().FindCongregationByKey(entry.congregationKey);
  if (p != 0)
    caption += QStringLiteral(" - ") + doc.Congregations().CongregationDisplayName(p - 1, false);

  const bool ours = entry.congregationKey == doc.ourCongregationKey;
  const CWeekTable &weeks = doc.Weeks();
  // Scans newest first, from plannedWeek + 53 clamped to the table down to week 2 or the table's
  // first week, whichever is later.
  const CWeek top = std::min(plannedWeek + WeeksAhead, weeks.LastWeek());
  const CWeek bottom = std::max(CWeek::OfNumber(2), weeks.FirstWeek());
  for (CWeek week = top; week >= bottom; --week) {
    const WeekRecord &w = weeks.At(week);
    const std::uint32_t n = week.Stored();
    if (w.speakerKey == key)
      history.push_back(n);
    for (int k = 0; ours && k < OutgoingSlots; ++k)
      if (w.outSpeakerKeys[k] == key)
        history.push_back(std::uint32_t(k + 1) << 16 | n);
  }
  if (!history.empty())
    SelectHistoryRow(0);
}

QString CSpeakerHistoryLogic::HistoryText(int row) const {
  const std::uint32_t value = history[std::size_t(row)];
  // The low 16 bits give back the week, the high bits the slot, with 0 meaning the talk given
  // here.
  const WeekRecord w = doc.GetWeek(CWeek::OfNumber(int(value & 0xFFFF)));
  const int j = int(value >> 16);
  QString date = doc.WeekDateText(w.week, DateFormat::ShortMonthDayYear);
  if (j > 0)
    date += LoadText(TextId::OutgoingMark);
  // Outgoing rows take the talk from their own slot; j - 1 turns the slot back to zero-based.
  const int talk = j > 0 ? w.outTalkNumbers[j - 1] : w.talkNumber;
  return date + u'\t' + doc.TalkNumberText(talk);
}

void CSpeakerHistoryLogic::SelectHistoryRow(int row) {
  if (row < 0 || row >= HistoryRows())
    return;
  const std::uint32_t value = history[std::size_t(row)];
  const WeekRecord w = doc.GetWeek(CWeek::OfNumber(int(value & 0xFFFF)));
  const int j = int(value >> 16);
  const int talk = j > 0 ? w.outTalkNumbers[j - 1] : w.talkNumber;
  dateAndTalk.clear();
  place.clear();
  // A local week with talk 0 leaves the date line empty; outgoing rows always show it.
  if (j > 0 || talk != 0)
    dateAndTalk = doc.WeekDateText(w.week, DateFormat::MonthDayYear) + QStringLiteral(" - ") +
                  doc.TalkDisplayName(talk, 1);
  // Only outgoing rows have a place, the congregation the brother went to.
  if (j > 0)
    place = LoadText(TextId::Place) + u' ' +
            doc.Congregations().CongregationNameByKey(w.outCongregationKeys[j - 1], false);
}
