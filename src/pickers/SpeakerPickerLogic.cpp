/*
 * Keeps the speaker picker's state without widgets. That state is the chosen circuit and
 * congregation rows, the congregation positions those rows map to, the listed speaker index
 * positions, and the chosen brother with any talk picked for him. Every box change runs Refill,
 * which rebuilds the list through Passes, and then clears the choice with Choose(-1). Row texts,
 * button texts and messages are computed from the document on each call, so they follow changes
 * saved by other dialogs.
 */
#include "pickers/SpeakerPickerLogic.h"

#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <algorithm>

CSpeakerPickerLogic::CSpeakerPickerLogic(const CQrDoc &doc, const SpeakerPickerInput &in)
    : doc(doc), input(in) {
  // With a fixed congregation no congregation list is built, and Refill takes the congregation key
  // from the input.
  if (BoxesShown())
    FillCongregations();
  Refill();
  Choose(PreselectedRow());
}

// One row per circuit, plus row 0 for all circuits.
int CSpeakerPickerLogic::CircuitRows() const { return doc.Circuits().Count() + 1; }

QString CSpeakerPickerLogic::CircuitText(int row) const {
  return row == 0 ? LoadText(TextId::AllCircuits) : doc.Circuits().CircuitName(row - 1);
}

void CSpeakerPickerLogic::SetCircuit(int row) {
  // An out-of-range row falls back to all circuits: with three circuits there are four rows, so
  // row 4 or -1 gives 0. The congregation row is reset because its positions change with the
  // circuit.
  circuitRow = row > 0 && row < CircuitRows() ? row : 0;
  congregationRow = 0;
  FillCongregations();
  Refill();
  Choose(-1);
}

void CSpeakerPickerLogic::FillCongregations() {
  congregations.clear();
  const std::vector<CongregationIndexEntry> &entries = doc.Congregations().Entries();
  // Circuit row 0 asks for position -1. Whenever no circuit record comes back, every congregation
  // is listed in index order.
  const CircuitRecord *circuit = doc.Circuits().At(circuitRow - 1);
  for (std::size_t pos = 0; pos < entries.size(); ++pos)
    if (!circuit || entries[pos].circuitKey == circuit->key)
      congregations.push_back(int(pos));
}

QString CSpeakerPickerLogic::CongregationText(int row) const {
  if (row > 0 && row < CongregationRows())
    return doc.Congregations().CongregationDisplayName(congregations[std::size_t(row - 1)], false);
  // Row 0 under a chosen circuit shows the number of its congregations followed by the circuit's
  // formatted text; for example, 4 listed congregations give "4 " and then that text.
  if (circuitRow == 0)
    return LoadText(TextId::AllCongregations);
  return QStringLiteral("%1 %2")
      .arg(congregations.size())
      .arg(FormatText2(doc.Circuits().CircuitName(circuitRow - 1), TextId::CongregationsInCircuit));
}

void CSpeakerPickerLogic::SetCongregation(int row) {
  congregationRow = row > 0 && row < CongregationRows() ? row : 0;
  Refill();
  Choose(-1);
}

// A key of 0 places no limit. A suspended brother, one outside the circuit or congregation, or one
// with no congregation key is left out. The rest pass when their talks hold talkFilter or, with no
// filter, hold any talk.
bool CSpeakerPickerLogic::Passes(int i, std::uint16_t circuitKey,
                                 std::uint16_t congregationKey) const {
  const SpeakerIndexEntry &entry = doc.Speakers().Entry(i);
  if (entry.flags & SpeakerFlags::Suspended)
    return false;
  if (circuitKey != 0 && doc.CircuitOfSpeaker(i) != circuitKey)
    return false;
  if (congregationKey != 0 && entry.congregationKey != congregationKey)
    return false;
  if (entry.congregationKey == 0)
    return false;
  return entry.talks.Has(input.talkFilter) || (input.talkFilter == 0 && entry.talks.Any());
}

void CSpeakerPickerLogic::Refill() {
  rows.clear();
  const CircuitRecord *circuit = doc.Circuits().At(circuitRow - 1);
  const std::uint16_t circuitKey = circuit ? circuit->key : 0;
  std::uint16_t congregationKey = input.fixedCongregation;
  if (congregationRow > 0) {
    const CongregationIndexEntry *entry =
        doc.Congregations().EntryAt(congregations[std::size_t(congregationRow - 1)]);
    congregationKey = entry ? entry->key : 0;
  }
  for (int i = 0; i < doc.Speakers().Count(); ++i)
    if (Passes(i, circuitKey, congregationKey))
      rows.push_back(i);
  // This applies only when the list is not limited to one congregation. The brothers of
  // firstCongregation move to the top, and each group keeps its index order.
  if (input.firstCongregation != 0 && congregationKey == 0)
    std::stable_partition(rows.begin(), rows.end(), [this](int i) {
      return doc.Speakers().Entry(i).congregationKey == input.firstCongregation;
    });
}

// Any row outside the list, including -1, gives -1, which Choose takes as no brother.
int CSpeakerPickerLogic::SpeakerAt(int row) const {
  return row >= 0 && row < Rows() ? rows[std::size_t(row)] : -1;
}

QString CSpeakerPickerLogic::RowText(int row) const {
  const int i = SpeakerAt(row);
  if (i < 0)
    return QString();
  const SpeakerIndexEntry &entry = doc.Speakers().Entry(i);
  QString text;
  // A leading "* " marks a brother who is not available in the picked week.
  if (!doc.IsAvailable(entry.key, input.week))
    text = QStringLiteral("* ");
  text += doc.Speakers().SpeakerName(i, 0);
  if (entry.flags & SpeakerFlags::Servant)
    text +=
        QStringLiteral(" ( ") + LoadText(TextId::MinisterialServantMark) + QStringLiteral(" ) ");
  // Tabs split the row into the name, congregation and last-visit columns that the dialog's
  // headings match.
  text += u'\t' + doc.Congregations().CongregationNameByKey(entry.congregationKey, false) + u'\t';
  // The last visit is searched up to plannedWeek plus ListWeeksAhead; its talk number is added
  // only when it is nonzero.
  const CWeek last = doc.LastWeekOfSpeaker(entry.key, LastLooked());
  if (!last.IsNone()) {
    text += doc.WeekDateText(last, DateFormat::ShortMonthDayYear);
    const int talk = doc.GetWeek(last).talkNumber;
    if (talk != 0)
      text += QStringLiteral(" ( ") + doc.TalkNumberText(talk) + QStringLiteral(" ) ");
  }
  return text;
}

int CSpeakerPickerLogic::PreselectedRow() const {
  if (input.preselectedSpeaker == 0)
    return -1;
  // Walks the consecutive index entries that carry the preselected key, starting at its first
  // position, and returns the row of the first one that is listed.
  const int first = doc.Speakers().SpeakerIndexOfKey(input.preselectedSpeaker);
  for (int i = first; doc.Speakers().IsValidIndex(i); ++i) {
    if (doc.Speakers().Entry(i).key != input.preselectedSpeaker)
      break;
    const auto it = std::lower_bound(rows.begin(), rows.end(), i);
    if (it != rows.end() && *it == i)
      return int(it - rows.begin());
  }
  return -1;
}

void CSpeakerPickerLogic::Choose(int row) {
  const int speaker = SpeakerAt(row);
  // Only a change of brother drops the picked talk; choosing the same brother again keeps it.
  if (speaker != chosen)
    pickedTalk.reset();
  chosen = speaker;
}

bool CSpeakerPickerLogic::ChosenAvailable() const {
  return chosen >= 0 && doc.IsAvailable(doc.Speakers().Entry(chosen).key, input.week);
}

QString CSpeakerPickerLogic::HistoryButtonText() const {
  // Hidden when no brother is chosen or he has no visit up to LastLooked.
  if (chosen < 0 || doc.LastWeekOfSpeaker(doc.Speakers().Entry(chosen).key, LastLooked()).IsNone())
    return QString();
  return FormatText2(doc.Speakers().SpeakerName(chosen, 0), TextId::ShowHistoryOfNamed);
}

QString CSpeakerPickerLogic::AvailabilityButtonText() const {
  // Shown only for a chosen brother who is not available that week.
  if (chosen < 0 || ChosenAvailable())
    return QString();
  return FormatText2(doc.Speakers().SpeakerName(chosen, 0), TextId::AvailabilityOfNamed);
}

QString CSpeakerPickerLogic::TalkButtonText() const {
  if (chosen < 0 || !TalkButtonOffered())
    return QString();
  // For example, a brother holding 12 talks shows the criteria text, a dash, his name and "( 12
  // )".
  return QStringLiteral("%1 - %2 ( %3 )")
      .arg(LoadText(TextId::TalkChoiceCriteria), doc.Speakers().SpeakerName(chosen, 0))
      .arg(doc.Speakers().Entry(chosen).talks.Count());
}

QString CSpeakerPickerLogic::NoteText() const {
  if (chosen < 0)
    return QString();
  // Leading '!' and space characters are stripped after trimming. So "!! Ask first" becomes " -
  // Ask first -", while a note of only "!!" gives empty text.
  QString note = doc.SpeakerNote(chosen).trimmed();
  qsizetype lead = 0;
  while (lead < note.size() && (note[lead] == u'!' || note[lead] == u' '))
    ++lead;
  note = note.mid(lead);
  return note.isEmpty() ? QString() : QStringLiteral(" - ") + note + QStringLiteral(" -");
}

// This needs a chosen brother, and the dialog calls it only after checking Chosen().
QString CSpeakerPickerLogic::TalkPickerCaption() const {
  return doc.FormatWeek(input.week, DateFormat::MonthDayYear, 0) + QStringLiteral(" - ") +
         doc.Speakers().SpeakerName(chosen, 0);
}

QString CSpeakerPickerLogic::UnavailableText() const {
  return FormatText2(doc.Speakers().SpeakerName(chosen, 0), TextId::NamedNotAvailable) +
         QStringLiteral(" - ") + doc.FormatWeek(input.week, DateFormat::MonthDayYear, 0);
}
