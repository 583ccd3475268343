/*
 * Edits one week record at a time, as a copy, within a window of rows counted from the document's
 * first week. LoadWeek reads the copy and clears dirty. Most setters change the copy and set
 * dirty, and StoreCopy writes the copy back only when dirty, on a week change and on Ok. Clear
 * writes at once. FillOutgoing keeps the used outgoing slots at the front and outRow within them,
 * and every outgoing setter acts on the slot at outRow.
 */
#include "editors/HistoryEditLogic.h"

#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <algorithm>

namespace {

const QString dash = QStringLiteral(" - ");

} // namespace

CHistoryEditLogic::CHistoryEditLogic(CQrDoc &doc) : doc(doc) {
  // Row r is the window's week r; the list opens on the week before
  // today's and ends 30 weeks after it.
  const auto &table = doc.Weeks().Slots();
  // Finds the first slot whose week lies after today. If today's week is slot 10, that is slot 11,
  // and 11 - 2 = 9 is the week before today's. With no later slot, the search ends at the table
  // size.
  const auto after = std::find_if(table.begin(), table.end(),
                                  [&](const WeekRecord &w) { return w.week > doc.todayWeek; });
  const int firstAfter = int(after - table.begin());
  const int slotCount = int(table.size());
  // An empty table clamps to 0 and gives 0 rows.
  preselected = std::clamp(firstAfter - 2, 0, std::max(slotCount - 1, 0));
  rows = std::min({preselected + RowsAfterPreselected + 1, MaxRows, slotCount});
  // If the row cap cuts the window short, the preselected week moves to the last row.
  preselected = std::min(preselected, std::max(rows - 1, 0));
  weekRow = preselected;
  LoadWeek();
}

// A row maps to a week by offset from the first week.
CWeek CHistoryEditLogic::WeekOfRow(int row) const { return doc.Weeks().FirstWeek() + row; }

QString CHistoryEditLogic::RowText(int row) const {
  return doc.WeekDateText(WeekOfRow(row), DateFormat::ShortMonthDayYear);
}

void CHistoryEditLogic::LoadWeek() {
  copy = doc.GetWeek(WeekOfRow(weekRow));
  // A freshly loaded week starts clean, with the first outgoing row selected and the slots
  // compacted.
  dirty = false;
  outRow = 0;
  FillOutgoing();
}

void CHistoryEditLogic::StoreCopy() {
  // An unchanged copy is not written back.
  if (dirty)
    doc.StoreWeek(copy, WeekOfRow(weekRow));
  dirty = false;
}

void CHistoryEditLogic::SelectWeek(int row) {
  // Out-of-range rows and the current row are ignored, so the copy is neither stored nor reloaded.
  if (row < 0 || row >= rows || row == weekRow)
    return;
  StoreCopy();
  weekRow = row;
  LoadWeek();
}

QString CHistoryEditLogic::Caption() const {
  return RowText(weekRow) + dash +
         doc.Congregations().CongregationNameByKey(doc.ourCongregationKey, false);
}

QString CHistoryEditLogic::RoleText(int stringId, std::uint16_t key) const {
  QString text = LoadText(stringId);
  // Key 0 means nobody holds the role, so only the label is shown.
  if (key != 0)
    text += dash + doc.Speakers().SpeakerNameByKey(key, 0);
  return text;
}

QString CHistoryEditLogic::SpeakerText() const {
  return RoleText(TextId::Speaker, copy.speakerKey);
}
QString CHistoryEditLogic::ChairmanText() const {
  return RoleText(TextId::Chairman, copy.chairmanKey);
}
QString CHistoryEditLogic::ReaderText() const { return RoleText(TextId::Reader, copy.readerKey); }

QString CHistoryEditLogic::HostText() const {
  QString text = LoadText(TextId::Host);
  if (copy.hostKey != 0)
    text += dash + doc.Hosts().HostNameByKey(copy.hostKey);
  return text;
}

QString CHistoryEditLogic::TalkText() const {
  // Talk number 0 means no talk, shown as the plain label.
  if (copy.talkNumber == 0)
    return LoadText(TextId::Talk);
  return doc.TalkDisplayName(copy.talkNumber, CTalkTable::WithNumber);
}

bool CHistoryEditLogic::ReaderShown() const { return doc.settings.assignReaders; }
bool CHistoryEditLogic::HostShown() const { return doc.settings.scheduleHosts; }

bool CHistoryEditLogic::ClearShown() const {
  // Only outgoing slot 0 is tested: FillOutgoing keeps used slots at the front, so any used slot
  // means slot 0 is used.
  return copy.speakerKey || copy.outSpeakerKeys[0] || copy.chairmanKey || copy.readerKey ||
         copy.hostKey || copy.talkNumber;
}

void CHistoryEditLogic::FillOutgoing() {
  // Used slots move to the front in their order, each with its
  // congregation and talk.
  int used = 0;
  // Example: speaker keys {0,7,0,9} become {7,9,0,0} with outRows 2, and each congregation and
  // talk moves with its speaker.
  for (int s = 0; s < OutSlots; ++s) {
    if (copy.outSpeakerKeys[s] == 0)
      continue;
    copy.outSpeakerKeys[used] = copy.outSpeakerKeys[s];
    copy.outCongregationKeys[used] = copy.outCongregationKeys[s];
    copy.outTalkNumbers[used] = copy.outTalkNumbers[s];
    ++used;
  }
  // Freed slots lose their congregation and talk as well, so no stale values stay behind a cleared
  // speaker.
  for (int s = used; s < OutSlots; ++s)
    copy.outSpeakerKeys[s] = copy.outCongregationKeys[s] = copy.outTalkNumbers[s] = 0;
  outRows = used;
  // Keeps outRow on an existing row, or 0 when there are none.
  outRow = std::clamp(outRow, 0, std::max(outRows - 1, 0));
}

QString CHistoryEditLogic::OutRowText(int row) const {
  if (row < 0 || row >= outRows)
    return QString();
  return doc.Speakers().SpeakerNameByKey(copy.outSpeakerKeys[row], 0);
}

void CHistoryEditLogic::SetOutRow(int row) {
  if (row >= 0 && row < outRows)
    outRow = row;
}

std::uint16_t CHistoryEditLogic::OutSpeakerKey() const {
  // With no outgoing rows, these three getters give 0.
  return outRows ? copy.outSpeakerKeys[outRow] : 0;
}
std::uint16_t CHistoryEditLogic::OutCongregationKey() const {
  return outRows ? copy.outCongregationKeys[outRow] : 0;
}
std::uint16_t CHistoryEditLogic::OutTalk() const {
  return outRows ? copy.outTalkNumbers[outRow] : 0;
}

QString CHistoryEditLogic::OutTalkText() const {
  return doc.TalkDisplayName(OutTalk(), CTalkTable::WithNumber | CTalkTable::WithPrefix);
}

// A key that names no congregation shows as no congregation.
QString CHistoryEditLogic::OutCongregationText() const {
  const QString name = doc.Congregations().CongregationNameByKey(OutCongregationKey(), false);
  return name.isEmpty() ? LoadText(TextId::Congregation)
                        : LoadText(TextId::Congregation) + dash + name;
}

void CHistoryEditLogic::SetSpeaker(int speakerIndex) {
  // dirty is set before the index is checked, so a cancelled chooser (-1) still marks the week,
  // but the copy stays as it was.
  dirty = true;
  if (!doc.Speakers().IsValidIndex(speakerIndex))
    return;
  const SpeakerIndexEntry &entry = doc.Speakers().Entry(speakerIndex);
  copy.speakerKey = entry.key;
  // The speaker's congregation comes with him from the speaker index.
  copy.speakerCongregationKey = entry.congregationKey;
}

void CHistoryEditLogic::SetChairman(int speakerIndex) {
  dirty = true;
  if (doc.Speakers().IsValidIndex(speakerIndex))
    copy.chairmanKey = doc.Speakers().SpeakerKeyAt(speakerIndex);
}

void CHistoryEditLogic::SetReader(int speakerIndex) {
  dirty = true;
  if (doc.Speakers().IsValidIndex(speakerIndex))
    copy.readerKey = doc.Speakers().SpeakerKeyAt(speakerIndex);
}

int CHistoryEditLogic::TalkNumberOfSlot(int slot) const {
  const TalkRecord *talk = doc.Talks().TalkAt(slot);
  // -1 when the slot holds no talk; the talk setters then leave the copy unchanged.
  return talk ? talk->number : -1;
}

void CHistoryEditLogic::SetTalkFromSlot(int slot) {
  dirty = true;
  const int number = TalkNumberOfSlot(slot);
  if (number >= 0)
    copy.talkNumber = std::uint16_t(number);
}

void CHistoryEditLogic::SetHost(int hostKey) {
  dirty = true;
  // The host key is not checked against the host list.
  copy.hostKey = std::uint16_t(hostKey);
}

// A skipSlot of -1 checks every slot.
bool CHistoryEditLogic::HoldsOutSlot(std::uint16_t key, int skipSlot) const {
  for (int s = 0; s < OutSlots; ++s)
    if (s != skipSlot && copy.outSpeakerKeys[s] == key)
      return true;
  return false;
}

bool CHistoryEditLogic::AddOutgoing(int speakerIndex) {
  dirty = true;
  const std::uint16_t key = doc.Speakers().SpeakerKeyAt(speakerIndex);
  // Key 0, a full slot list and a brother already going out this week are refused.
  if (key == 0 || outRows >= OutSlots || HoldsOutSlot(key, -1))
    return false;
  // The new brother takes the first free slot, with no congregation or talk yet.
  copy.outSpeakerKeys[outRows] = key;
  copy.outCongregationKeys[outRows] = 0;
  copy.outTalkNumbers[outRows] = 0;
  FillOutgoing();
  return true;
}

bool CHistoryEditLogic::ChangeOutgoing(int speakerIndex) {
  dirty = true;
  const std::uint16_t key = doc.Speakers().SpeakerKeyAt(speakerIndex);
  // Change refuses the same brother and a brother who already holds another slot.
  if (key == 0 || outRows == 0 || key == copy.outSpeakerKeys[outRow] || HoldsOutSlot(key, outRow))
    return false;
  copy.outSpeakerKeys[outRow] = key;
  copy.outCongregationKeys[outRow] = 0;
  copy.outTalkNumbers[outRow] = 0;
  return true;
}

void CHistoryEditLogic::DeleteOutgoing() {
  if (outRows == 0)
    return;
  dirty = true;
  copy.outSpeakerKeys[outRow] = 0;
  // Zeroing the key lets FillOutgoing drop the slot and move later slots up; deleting the last row
  // selects the new last row.
  FillOutgoing();
}

void CHistoryEditLogic::SetOutTalkFromSlot(int slot) {
  dirty = true;
  const int number = TalkNumberOfSlot(slot);
  if (outRows && number >= 0)
    copy.outTalkNumbers[outRow] = std::uint16_t(number);
}

void CHistoryEditLogic::SetOutCongregation(std::uint16_t key) {
  dirty = true;
  // Only a key the congregation index knows is taken.
  if (outRows && doc.Congregations().FindCongregationByKey(key) > 0)
    copy.outCongregationKeys[outRow] = key;
}

std::uint16_t CHistoryEditLogic::ReadOutBrother(SpeakerRecord &rec) const {
  // The return value is the record number that was read, passed later to WriteOutBrother.
  return doc.Speakers().ReadSpeaker(doc.Speakers().SpeakerIndexOfKey(OutSpeakerKey()), rec);
}

bool CHistoryEditLogic::WriteOutBrother(std::uint16_t recordNumber, const SpeakerRecord &rec) {
  CSpeakerTable &speakers = doc.Speakers();
  const int i = speakers.SpeakerIndexOfKey(OutSpeakerKey());
  // Record 0 stands for a record that could not be read: the table refuses
  // it with its message.
  if (recordNumber == 0 || !speakers.IsValidIndex(i) ||
      speakers.Entry(i).recordNumber != recordNumber)
    return speakers.WriteSpeakerAt(0, rec);
  // The record still matches the brother's entry, so it is rewritten in place.
  return speakers.RewriteSpeaker(i, rec);
}

void CHistoryEditLogic::Clear() {
  const std::uint16_t week = copy.week;
  // Everything in the week is emptied except its week number.
  copy = WeekRecord{};
  copy.week = week;
  // Stored at once, even when nothing was dirty.
  doc.StoreWeek(copy, WeekOfRow(weekRow));
  dirty = false;
  outRow = 0;
  FillOutgoing();
}

bool CHistoryEditLogic::Ok() {
  StoreCopy();
  // saved keeps the result of the last save.
  saved = doc.SaveWeeks();
  return saved;
}
