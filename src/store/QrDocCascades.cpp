// CQrDoc operations that read or change more than one table.
#include "store/QrDoc.h"

#include "store/DataFiles.h"
#include "store/Prompter.h"

void CQrDoc::NoteCongregationEntry(const CongregationIndexEntry &entry) {
  if (ourCongregationKey == 0 || entry.key != ourCongregationKey)
    return;
  ourMeetingDayOdd = CCongregationTable::DaysAfterMonday(entry.meetingDayOdd);
  ourMeetingDayEven = CCongregationTable::DaysAfterMonday(entry.meetingDayEven);
}

void CQrDoc::SetOurMeetingDays() {
  ourMeetingDayOdd = ourMeetingDayEven = 6;
  if (const CongregationIndexEntry *ours =
          congregations.EntryAt(congregations.FindCongregationByKey(ourCongregationKey) - 1))
    NoteCongregationEntry(*ours);
}

// Its key is given out again, so no brother and no week may keep naming
// it. Our own congregation is refused: the next congregation added would
// take its key and with it our meeting days and local brothers. Both files are checked before the
// first change, so that a read-only cong.dat cannot leave a congregation without its brothers; the
// brothers then go first, and a congregation that stays never leaves a brother pointing at a freed
// key.
bool CQrDoc::DeleteCongregation(int pos) {
  const CongregationIndexEntry *entry = congregations.EntryAt(pos);
  if (!entry)
    return false;
  const std::uint16_t key = entry->key;
  if (key == ourCongregationKey) {
    prompter.ShowMessage(QStringLiteral("%1 kendi cemaatimiz olduğu için silinemez. Önce "
                                        "\"Cemaatimiz\" ile başka bir cemaati seçin.")
                             .arg(congregations.CongregationDisplayName(pos, false)));
    return false;
  }
  if (!files.CanWriteRecords(DataFile::Congregations) ||
      (CountSpeakersOfCongregation(key) > 0 && !files.CanWriteRecords(DataFile::Speakers)))
    return false;
  if (!speakerCascades.DetachBrothersFrom(key) || !congregations.FreeCongregation(pos))
    return false;
  const bool invited = substitutions.ClearCongregationKey(key) != 0;
  return (weeks.ClearCongregationKey(key) == 0 && !invited) || SaveWeeks();
}

std::uint8_t CQrDoc::MeetingDayOfWeek(int pos, CWeek week) const {
  return congregations.MeetingDayOfPeriod(pos, IsOddPeriod(week));
}

bool CQrDoc::MeetingDayDiffers(int key, CWeek week, std::uint8_t &out) const {
  const bool odd = IsOddPeriod(week);
  const int ours = congregations.FindCongregationByKey(ourCongregationKey) - 1;
  out = ours >= 0 ? congregations.MeetingDayOfPeriod(ours, odd) : 0;
  const int theirs = congregations.FindCongregationByKey(key) - 1;
  if (theirs < 0)
    return false;
  const std::uint8_t ourDay = out;
  out = congregations.MeetingDayOfPeriod(theirs, odd);
  // A stored 7 is an older spelling of Sunday, the same day as 0.
  return CCongregationTable::DaysAfterMonday(out) != CCongregationTable::DaysAfterMonday(ourDay);
}

QString CQrDoc::MeetingTimeOfWeek(int key, CWeek week) const {
  return congregations.MeetingTimeOfPeriod(key, IsOddPeriod(week));
}

// Slots from 26 weeks after the planned week down to the second slot of the
// window; slot 0 is not looked at.
int CQrDoc::LastSlotForVisits(CWeek planned) const {
  return std::min(weeks.SlotOf(planned + 26), CWeekTable::WindowWeeks - 1);
}

std::vector<WeekNumber> CQrDoc::LastWeeksFromCongregations(CWeek planned) const {
  std::vector<WeekNumber> last(65536, 0);
  const std::vector<WeekRecord> &window = weeks.Slots();
  const int top = std::min(LastSlotForVisits(planned), int(window.size()) - 1);
  for (int s = 1; s <= top; ++s) {
    const WeekRecord &week = window[std::size_t(s)];
    if (week.speakerCongregationKey != 0)
      last[week.speakerCongregationKey] = week.week;
  }
  return last;
}

bool CQrDoc::TalkHasTopic(int slot, int topicPos) const {
  const TopicRecord *topic = topics.At(topicPos);
  return topic && talks.TalkHasTopicKey(slot, topic->key);
}

std::vector<WeekListItem> CQrDoc::ListWeeksOfTalk(int number, CWeek planned) const {
  std::vector<WeekListItem> out;
  const CWeek top = std::min(planned + 1, weeks.LastWeek());
  for (CWeek at = top; at > weeks.FirstWeek(); --at) {
    const WeekRecord &week = weeks.At(at);
    if (week.talkNumber == number && number != 0)
      out.push_back({WeekDateText(week.week, DateFormat::ShortMonthDayYear), at});
  }
  return out;
}

// Stops at the first congregation that cannot be written, so that one
// read-only file gives one message; the circuit stays while any
// congregation still names it.
bool CQrDoc::DeleteCircuit(int pos) {
  const CircuitRecord *circuit = circuits.At(pos);
  if (!circuit)
    return false;
  const std::uint16_t key = circuit->key;
  for (int c = 0; key != 0 && c < int(congregations.Count()); ++c)
    if (congregations.Entries()[std::size_t(c)].circuitKey == key &&
        !congregations.SetCircuitKey(c, 0))
      return false;
  return circuits.RemoveCircuit(pos);
}

// Topic keys are given out again, so talk.dat is saved at once.
bool CQrDoc::DeleteTopic(int pos) {
  const TopicRecord *topic = topics.At(pos);
  if (!topic)
    return false;
  const bool saved = talks.RemoveTopicKey(topic->key) == 0 || talks.SaveTalks();
  topics.RemoveTopic(pos);
  return saved;
}

// Host keys are given out again, so no week may keep naming this one.
bool CQrDoc::DeleteHost(int pos) {
  const HostRecord *host = hosts.At(pos);
  if (!host)
    return false;
  const std::uint16_t key = host->key;
  hosts.RemoveHost(pos);
  return weeks.ClearHostKey(key) == 0 || SaveWeeks();
}

int CQrDoc::CountSpeakersOfCongregation(int key) const {
  int count = 0;
  for (const SpeakerIndexEntry &speaker : speakers.Entries())
    count += speaker.congregationKey == key;
  return count;
}

std::vector<int> CQrDoc::CountSpeakersOfCongregations() const {
  std::vector<int> counts(65536, 0);
  for (const SpeakerIndexEntry &speaker : speakers.Entries())
    ++counts[speaker.congregationKey];
  return counts;
}

int CQrDoc::CountCongregationSpeakersWithTalk(int pos, int talk) const {
  const CongregationIndexEntry *entry = congregations.EntryAt(pos);
  return entry ? congregationTalks.Count(entry->key, talk) : 0;
}

int CQrDoc::TalkCoordinatorIndex(int pos) const {
  const CongregationIndexEntry *entry = congregations.EntryAt(pos);
  if (!entry || entry->talkCoordinatorKey == 0)
    return 0;
  const int i = speakers.SpeakerIndexOfKey(entry->talkCoordinatorKey);
  return speakers.IsValidIndex(i) ? i + 1 : 0;
}
