#pragma once

#include "store/Week.h"

class CQrDoc;

// How complete a week's programme is, as the summary grid colours it.
namespace WeekStatus {

enum Status {
  None = 0,        // nothing planned
  Complete = 1,    // "Tamam"
  Incomplete = 2,  // "Eksik"
  Unavailable = 3, // a speaker is away
  Unconfirmed = 4, // complete, the local talk not confirmed
  Conflict = 5,    // a brother has two duties, or goes out at an event
  OutgoingGap = 6, // the first outgoing assignment lacks talk or congregation
};

// The status of the week; the first rule that applies gives it.
int Of(const CQrDoc &doc, CWeek week);

} // namespace WeekStatus
