#include "store/DutyRotation.h"

#include "store/QrDoc.h"

#include <algorithm>

namespace {

// Keeps the candidate whose last turn lies furthest back; a candidate who
// never served ends the search.
struct Best {
  std::uint16_t key = 0;
  WeekNumber last = 0;
  bool done = false;

  void Offer(std::uint16_t candidate, WeekNumber turn) {
    if (turn == 0) {
      key = candidate;
      done = true;
    } else if (key == 0 || turn < last) {
      key = candidate;
      last = turn;
    }
  }
};

} // namespace

WeekNumber CDutyRotation::LastTurn(std::uint16_t key, WeekDuty duty, int weekIndex) const {
  if (key == 0)
    return 0;
  const CWeekIndex &index = doc.Weeks().Index();
  const CSlotLists &lists = duty == WeekDuty::Chairman ? index.Chairmen()
                            : duty == WeekDuty::Reader ? index.Readers()
                                                       : index.Hosts();
  const int first = doc.windowFirst;
  const int low = std::max(FirstCountedWeek - 1 - first, 0);
  const int high = std::min(weekIndex - 1 - first, CWeekTable::WindowWeeks - 1);
  if (high < low)
    return 0;
  const int slot = lists.Latest(key, low, high);
  return slot < 0 ? 0 : WeekNumber(first + 1 + slot);
}

bool CDutyRotation::EligibleBrother(int entry, int role, int weekIndex) const {
  const std::uint16_t key = doc.LocalSpeakers().Entries()[std::size_t(entry)].speakerKey;
  return key != 0 && doc.LocalSpeakers().HasRole(entry, role) && !doc.Speakers().IsSuspended(key) &&
         doc.IsAvailable(key, WeekNumber(weekIndex + 1)) &&
         doc.AssignmentOf(key, weekIndex, Duty::None) == Duty::None;
}

std::uint16_t CDutyRotation::AutoChooseBrother(int weekIndex, WeekDuty duty) const {
  const int role = WeekDuties::Role(duty);
  if (role == 0 || !WeekDuties::TakesPlace(doc.GetWeek(weekIndex), duty))
    return 0;
  Best best;
  const CLocalSpeakerList &locals = doc.LocalSpeakers();
  for (int entry = 0; entry < locals.Count() && !best.done; ++entry) {
    if (!EligibleBrother(entry, role, weekIndex))
      continue;
    const std::uint16_t key = locals.Entries()[std::size_t(entry)].speakerKey;
    best.Offer(key, LastTurn(key, duty, weekIndex));
  }
  return best.key;
}

std::uint16_t CDutyRotation::AutoChooseHost(int weekIndex) const {
  if (!WeekDuties::TakesPlace(doc.GetWeek(weekIndex), WeekDuty::Host))
    return 0;
  Best best;
  const CHostTable &hosts = doc.Hosts();
  for (int pos = 0; pos < hosts.Count() && !best.done; ++pos) {
    const HostRecord *host = hosts.At(pos);
    if (!host || host->key == 0 || hosts.IsMarkedHost(pos))
      continue;
    best.Offer(host->key, LastTurn(host->key, WeekDuty::Host, weekIndex));
  }
  return best.key;
}
