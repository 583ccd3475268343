#pragma once

#include "store/WeekRecord.h"

#include <cstdint>

// The three weekly duties one brother (or host) holds for a whole week:
// where each lives in the week record, which event bit keeps it in an
// event week, and which role bit of our brothers' list offers it.
enum class WeekDuty { Chairman, Host, Reader };

namespace WeekDuties {

inline std::uint16_t Holder(const WeekRecord &week, WeekDuty duty) {
  switch (duty) {
  case WeekDuty::Chairman:
    return week.chairmanKey;
  case WeekDuty::Host:
    return week.hostKey;
  case WeekDuty::Reader:
    return week.readerKey;
  }
  return 0;
}

inline void SetHolder(WeekRecord &week, WeekDuty duty, std::uint16_t key) {
  switch (duty) {
  case WeekDuty::Chairman:
    week.chairmanKey = key;
    break;
  case WeekDuty::Host:
    week.hostKey = key;
    break;
  case WeekDuty::Reader:
    week.readerKey = key;
    break;
  }
}

// The flags bit with which an event week keeps the duty.
inline int KeepBit(WeekDuty duty) {
  switch (duty) {
  case WeekDuty::Chairman:
    return WeekFlag::KeepChairman;
  case WeekDuty::Host:
    return WeekFlag::KeepHost;
  case WeekDuty::Reader:
    return WeekFlag::KeepReader;
  }
  return WeekFlag::KeepChairman;
}

// The role value of our brothers' list (LocalRole); 0 for hosts, who come
// from the host table.
inline int Role(WeekDuty duty) {
  return duty == WeekDuty::Chairman ? 2 : duty == WeekDuty::Reader ? 4 : 0;
}

// The role AssignmentOf skips for the duty's holder; hosting is never a
// conflict.
inline int AssignmentRole(WeekDuty duty) {
  return duty == WeekDuty::Chairman ? Duty::Chairman
         : duty == WeekDuty::Reader ? Duty::Reader
                                    : Duty::None;
}

inline bool Has(const WeekRecord &week, int bit) { return (week.flags & (1u << bit)) != 0; }

// The duty takes place in the week: never at an assembly, and in an
// overseer's or other event's week only when the event keeps it.
inline bool TakesPlace(const WeekRecord &week, WeekDuty duty) {
  if (Has(week, WeekFlag::Assembly))
    return false;
  const bool event = Has(week, WeekFlag::OverseerVisit) || Has(week, WeekFlag::OtherEvent);
  return !event || Has(week, KeepBit(duty));
}

// The week needs nobody more for the duty: it has a holder or the duty
// does not take place. The readers' page treats an overseer's week as
// settled whatever its keep bit says.
inline bool Settled(const WeekRecord &week, WeekDuty duty) {
  if (Holder(week, duty) != 0)
    return true;
  if (duty == WeekDuty::Reader && Has(week, WeekFlag::OverseerVisit))
    return true;
  return !TakesPlace(week, duty);
}

} // namespace WeekDuties
