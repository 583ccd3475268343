/*
 * Picks a brother or host for a week's duty by least recent turn. Each candidate who passes the
 * checks is offered to a Best, which keeps the one whose last turn, found through the week index's
 * slot lists, lies earliest. The first candidate who never served stops the loop.
 */
#include "store/DutyRotation.h"

#include "store/QrDoc.h"

#include <algorithm>

namespace {

// Keeps the candidate whose last turn lies furthest back; a candidate who
// never served ends the search.
struct Best {
  std::uint16_t key = 0;
  CWeek last;
  bool done = false;

  // Only a strictly earlier turn replaces the holder, so on equal turns the candidate offered
  // first wins.
  void Offer(std::uint16_t candidate, CWeek turn) {
    if (turn.IsNone()) {
      key = candidate;
      done = true;
    } else if (key == 0 || turn < last) {
      key = candidate;
      last = turn;
    }
  }
};

} // namespace

CWeek CDutyRotation::LastTurn(std::uint16_t key, WeekDuty duty, CWeek week) const {
  if (key == 0)
    return {};
  const CWeekIndex &index = doc.Weeks().Index();
  const CSlotLists &lists = duty == WeekDuty::Chairman ? index.Chairmen()
                            : duty == WeekDuty::Reader ? index.Readers()
                                                       : index.Hosts();
  const CWeekTable &weeks = doc.Weeks();
  // The search covers window slots from FirstCountedWeek up to the week before week, and the max
  // and min keep both ends within slots 0 to WindowWeeks - 1.
  const int low = std::max(weeks.SlotOf(CWeek::OfNumber(FirstCountedWeek)), 0);
  const int high = std::min(weeks.SlotOf(week - 1), CWeekTable::WindowWeeks - 1);
  // An empty range, such as a week at or before FirstCountedWeek's slot, means there is no
  // recorded turn.
  if (high < low)
    return {};
  const int slot = lists.Latest(key, low, high);
  return slot < 0 ? CWeek() : weeks.WeekOfSlot(slot);
}

bool CDutyRotation::EligibleBrother(int entry, int role, CWeek week) const {
  const std::uint16_t key = doc.LocalSpeakers().Entries()[std::size_t(entry)].speakerKey;
  // AssignmentOf returning Duty::None means the brother holds no other duty that week, so nobody
  // gets two duties at once.
  return key != 0 && doc.LocalSpeakers().HasRole(entry, role) && !doc.Speakers().IsSuspended(key) &&
         doc.IsAvailable(key, week) && doc.AssignmentOf(key, week, Duty::None) == Duty::None;
}

std::uint16_t CDutyRotation::AutoChooseBrother(CWeek week, WeekDuty duty) const {
  const int role = WeekDuties::Role(duty);
  if (role == 0 || !WeekDuties::TakesPlace(doc.GetWeek(week), duty))
    return 0;
  Best best;
  const CLocalSpeakerList &locals = doc.LocalSpeakers();
  for (int entry = 0; entry < locals.Count() && !best.done; ++entry) {
    if (!EligibleBrother(entry, role, week))
      continue;
    const std::uint16_t key = locals.Entries()[std::size_t(entry)].speakerKey;
    best.Offer(key, LastTurn(key, duty, week));
  }
  return best.key;
}

std::uint16_t CDutyRotation::AutoChooseHost(CWeek week) const {
  if (!WeekDuties::TakesPlace(doc.GetWeek(week), WeekDuty::Host))
    return 0;
  Best best;
  const CHostTable &hosts = doc.Hosts();
  for (int pos = 0; pos < hosts.Count() && !best.done; ++pos) {
    const HostRecord *host = hosts.At(pos);
    if (!host || host->key == 0 || hosts.IsMarkedHost(pos))
      continue;
    best.Offer(host->key, LastTurn(host->key, WeekDuty::Host, week));
  }
  return best.key;
}
