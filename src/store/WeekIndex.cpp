/*
 * Keeps one slot list per kind of key in a week record. Rebuild clears all of the lists and enters
 * the whole window again. Update takes a slot's old keys out and puts its new ones in, and does
 * nothing when no indexed key changed.
 */
#include "store/WeekIndex.h"

#include <algorithm>
#include <iterator>

void CWeekIndex::Rebuild(const std::vector<WeekRecord> &window) {
  talks.Clear();
  speakers.Clear();
  outgoing.Clear();
  congregations.Clear();
  chairmen.Clear();
  readers.Clear();
  hosts.Clear();
  for (int slot = 0; slot < int(window.size()); ++slot)
    Enter(slot, window[std::size_t(slot)], true);
}

bool CWeekIndex::SameKeys(const WeekRecord &a, const WeekRecord &b) {
  return a.talkNumber == b.talkNumber && a.speakerKey == b.speakerKey &&
         a.speakerCongregationKey == b.speakerCongregationKey && a.chairmanKey == b.chairmanKey &&
         a.readerKey == b.readerKey && a.hostKey == b.hostKey &&
         std::ranges::equal(a.outSpeakerKeys, b.outSpeakerKeys);
}

void CWeekIndex::Update(int slot, const WeekRecord &before, const WeekRecord &after) {
  // Only the fields Enter indexes are compared, so changes to other fields of the record cost
  // nothing.
  if (SameKeys(before, after))
    return;
  Enter(slot, before, false);
  Enter(slot, after, true);
}

void CWeekIndex::Enter(int slot, const WeekRecord &week, bool add) {
  // Adding and removing share one lambda, so a removal walks exactly the keys that the matching
  // add entered.
  const auto enter = [slot, add](CSlotLists &lists, std::uint16_t key) {
    if (add)
      lists.Add(key, slot);
    else
      lists.Remove(key, slot);
  };
  // Talk numbers above MaxTalk are left out of the talk list. Key 0 is entered like any other key.
  if (week.talkNumber <= MaxTalk)
    enter(talks, week.talkNumber);
  enter(speakers, week.speakerKey);
  enter(congregations, week.speakerCongregationKey);
  enter(chairmen, week.chairmanKey);
  enter(readers, week.readerKey);
  enter(hosts, week.hostKey);
  for (std::uint16_t key : week.outSpeakerKeys)
    enter(outgoing, key);
}
