/*
 * Grades one week's programme for the summary grid. WeekStatus::Of reads a copy of the week from
 * the document and tries its rules in a fixed order: event weeks, then an empty week, then speaker
 * availability and clashes, then the first outgoing assignment, then the full set of duties, and
 * last an overseer's visit. The helpers only read the record, the document's settings and its
 * availability answers.
 */
#include "store/WeekStatus.h"

#include "store/QrDoc.h"
#include "store/WeekDuty.h"

namespace {

using WeekDuties::Has;

// An overseer's visit counts as content even with no key or talk set, so such a week goes on to
// the later rules instead of returning None.
bool Empty(const WeekRecord &r) {
  return !r.talkNumber && !r.speakerKey && !r.outSpeakerKeys[0] && !r.chairmanKey && !r.hostKey &&
         !r.readerKey && !Has(r, WeekFlag::OverseerVisit);
}

// 3 or 5 when a speaker of the week is away or has another duty; 0 else.
int SpeakerTrouble(const CQrDoc &doc, const WeekRecord &r, CWeek week) {
  if (r.speakerKey) {
    if (!doc.IsAvailable(r.speakerKey, week))
      return WeekStatus::Unavailable;
    // Passing LocalSpeaker as the role to skip means the local talk itself is not counted; any
    // other duty that brother holds that week is a clash.
    if (doc.AssignmentOf(r.speakerKey, week, Duty::LocalSpeaker))
      return WeekStatus::Conflict;
  }
  // Empty outgoing slots (key 0) are passed over; the first brother with trouble decides, and for
  // each one being away is checked before a clash.
  for (std::uint16_t key : r.outSpeakerKeys) {
    if (!key)
      continue;
    if (!doc.IsAvailable(key, week))
      return WeekStatus::Unavailable;
    if (doc.AssignmentOf(key, week, Duty::OutgoingSpeaker))
      return WeekStatus::Conflict;
  }
  return WeekStatus::None;
}

// An overseer's week is complete when the duties it keeps are held; a
// host counts only while hosts are scheduled.
int OverseerWeek(const CQrDoc &doc, const WeekRecord &r) {
  const bool chairmanMissing = Has(r, WeekFlag::KeepChairman) && !r.chairmanKey;
  const bool hostMissing = doc.settings.scheduleHosts && Has(r, WeekFlag::KeepHost) && !r.hostKey;
  return chairmanMissing || hostMissing ? WeekStatus::Incomplete : WeekStatus::Complete;
}

} // namespace

int WeekStatus::Of(const CQrDoc &doc, CWeek week) {
  const WeekRecord r = doc.GetWeek(week);
  // An assembly or other event takes the week, so anyone still sent out is a conflict; the
  // overseer bit is not tested here and falls to the later rules.
  if (Has(r, WeekFlag::Assembly) || Has(r, WeekFlag::OtherEvent))
    return r.outSpeakerKeys[0] ? Conflict : Complete;
  if (Empty(r))
    return None;
  if (const int trouble = SpeakerTrouble(doc, r, week))
    return trouble;
  if (r.outSpeakerKeys[0] && (!r.outTalkNumbers[0] || !r.outCongregationKeys[0]))
    return OutgoingGap;
  const bool hostDone = r.hostKey || !doc.settings.scheduleHosts;
  const bool readerDone = r.readerKey || !doc.settings.assignReaders;
  // Example: talk, speaker, chairman and reader set, no host while scheduleHosts is off:
  // Unconfirmed until confirmedWeek is nonzero.
  if (r.talkNumber && r.speakerKey && r.chairmanKey && hostDone && readerDone)
    return r.confirmedWeek ? Complete : Unconfirmed;
  // Reached only when some duty of the full set is missing.
  if (Has(r, WeekFlag::OverseerVisit))
    return OverseerWeek(doc, r);
  return Incomplete;
}
