/*
 * Builds the rows of the congregation visit list: each congregation index position, limited to one
 * circuit when one is chosen, that has at least one brother for the filter talk, together with
 * that count. The constructor and SetCircuit both rebuild the rows through Refill, so a row number
 * holds only until the next circuit change. Row texts, the speaker button text and the speaker
 * picker input are read from the current rows by row number. Rows out of range give -1 or empty
 * text.
 */
#include "pickers/CongregationVisitsLogic.h"

#include "store/QrDoc.h"
#include "store/StringTable.h"

CCongregationVisitsLogic::CCongregationVisitsLogic(const CQrDoc &doc,
                                                   const CongregationVisitsInput &in)
    : doc(doc), input(in) {
  Refill();
}

// Row 0 is the all-circuits entry, so the document's circuit i sits at row i + 1; with 3 circuits
// there are 4 rows.
int CCongregationVisitsLogic::CircuitRows() const { return doc.Circuits().Count() + 1; }

QString CCongregationVisitsLogic::CircuitText(int row) const {
  return row == 0 ? LoadText(TextId::AllCircuits) : doc.Circuits().CircuitName(row - 1);
}

void CCongregationVisitsLogic::SetCircuit(int row) {
  // Any row out of range, negative ones included, falls back to row 0, which means no circuit
  // filter.
  circuitRow = row > 0 && row < CircuitRows() ? row : 0;
  Refill();
}

void CCongregationVisitsLogic::Refill() {
  rows.clear();
  // Row 0 asks for position -1; a null circuit lets every congregation through the filter below.
  const CircuitRecord *circuit = doc.Circuits().At(circuitRow - 1);
  const std::vector<CongregationIndexEntry> &entries = doc.Congregations().Entries();
  for (std::size_t pos = 0; pos < entries.size(); ++pos) {
    if (circuit && entries[pos].circuitKey != circuit->key)
      continue;
    // Congregations with no brother for the filter talk are left out, so row numbers and index
    // positions differ.
    const int count = doc.CountCongregationSpeakersWithTalk(int(pos), input.talkFilter);
    if (count > 0)
      rows.push_back({int(pos), count});
  }
}

int CCongregationVisitsLogic::CongregationAt(int row) const {
  return row >= 0 && row < Rows() ? rows[std::size_t(row)].position : -1;
}

QString CCongregationVisitsLogic::RowText(int row) const {
  if (row < 0 || row >= Rows())
    return QString();
  const Row &r = rows[std::size_t(row)];
  // The two tabs split the row into three parts: name with brother count, the last visitor with
  // his talk, and the visit date.
  QString text = doc.Congregations().CongregationDisplayName(r.position, false) +
                 QStringLiteral(" ( %1 ) \t").arg(r.speakers);
  const CWeek visit =
      doc.LastWeekFromCongregation(doc.Congregations().EntryAt(r.position)->key, input.plannedWeek);
  // A congregation with no visit found up to the planned week shows only its name and count.
  if (visit.IsNone())
    return text;
  const WeekRecord week = doc.GetWeek(visit);
  text += doc.Speakers().SpeakerNameByKey(week.speakerKey, 0);
  // Talk number 0 is treated as no talk recorded, so no parenthesis is added.
  if (week.talkNumber != 0)
    text += QStringLiteral(" ( ") + doc.TalkNumberText(week.talkNumber) + QStringLiteral(" ) ");
  return text + u'\t' + doc.WeekDateText(visit, DateFormat::ShortMonthDayYear);
}

QString CCongregationVisitsLogic::SpeakerButtonText(int row) const {
  const int pos = CongregationAt(row);
  return pos < 0 ? QString()
                 : LoadText(TextId::ChooseASpeakerPrompt) +
                       doc.Congregations().CongregationDisplayName(pos, false);
}

SpeakerPickerInput CCongregationVisitsLogic::SpeakerPickerFor(int row) const {
  SpeakerPickerInput picker;
  picker.caption = doc.FormatWeek(input.week, DateFormat::MonthDayYear, 0);
  if (input.talkFilter != 0)
    picker.caption += QStringLiteral(" - ") + LoadText(TextId::Talk) + u' ' +
                      doc.TalkNumberText(input.talkFilter);
  const CongregationIndexEntry *entry = doc.Congregations().EntryAt(CongregationAt(row));
  // A row with no congregation entry hands the picker key 0.
  picker.fixedCongregation = entry ? entry->key : 0;
  picker.week = input.week;
  picker.plannedWeek = input.plannedWeek;
  picker.talkFilter = input.talkFilter;
  return picker;
}
