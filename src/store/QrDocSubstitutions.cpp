// CQrDoc operations on substitute speakers: they change a week and the
// invitation remembered for it together.
#include "store/QrDoc.h"

#include "store/DataFiles.h"

// When the week already has a substitution and the speaker now being stored is not the substitute,
// the invitation is removed first. Otherwise UndoSubstitution would later put the originally
// invited brother back over this newer change.
bool CQrDoc::StoreWeek(const WeekRecord &record, CWeek week) {
  if (const SubstitutionRecord *s = substitutions.OfWeek(weeks, week);
      s && record.speakerKey != s->substituteKey)
    substitutions.Remove(weeks, week);
  return weeks.StoreWeek(record, week);
}

// Substitutions are saved before weeks. If the week save then fails, RestoreFile is asked to take
// back the substitution file that was just saved, and false is returned either way.
bool CQrDoc::SaveWeeks() {
  if (!substitutions.Save(files, weeks))
    return false;
  if (weeks.SaveWeeks(files))
    return true;
  substitutions.RestoreFile(files);
  return false;
}

// An empty result means the substitution is allowed; any other result is the refusal message. The
// week checks run first (window, special event, no speaker, already substituted, damaged
// substitution data), so a negative speakerPos asks only whether the week can take a substitute at
// all, before a brother is chosen.
QString CQrDoc::SubstituteRefusal(CWeek of, int speakerPos) const {
  if (!weeks.InWindow(of))
    return QStringLiteral("Bu hafta programın tuttuğu haftaların dışında.");
  const WeekRecord week = weeks.GetWeek(of);
  if (week.flags & WeekFlag::EventKindBits)
    return QStringLiteral("Bu haftada özel bir etkinlik var.");
  if (week.speakerKey == 0)
    return QStringLiteral("Bu haftanın konuşmacısı yok.");
  if (SubstitutionOfWeek(of))
    return QStringLiteral("Bu haftanın konuşmacısının yerine zaten başka biri konuşuyor.");
  if (substitutions.Damaged() || files.IsUnreadable(DataFile::Substitutions))
    return substitutions.DamagedMessage(files);
  if (speakerPos < 0)
    return QString();
  if (!speakers.IsValidIndex(speakerPos))
    return QStringLiteral("Böyle bir birader yok.");
  // A brother cannot substitute for himself.
  if (speakers.Entry(speakerPos).key == week.speakerKey)
    return QStringLiteral("%1 zaten bu haftanın konuşmacısı.")
        .arg(speakers.SpeakerName(speakerPos, 0));
  return QString();
}

bool CQrDoc::Substitute(CWeek of, int speakerPos, int talk, std::uint16_t stamp) {
  // A talk of 0 keeps the week's talk number. A non-zero talk must be one that TalkNumberText
  // gives text for.
  if (!SubstituteRefusal(of, speakerPos).isEmpty() || speakerPos < 0 || talk < 0 ||
      (talk != 0 && TalkNumberText(talk).isEmpty()))
    return false;
  WeekRecord week = weeks.GetWeek(of);
  // The invitation is a snapshot of the invited speaker, congregation, talk and the three week
  // stamps, taken before the week is changed. UndoSubstitution copies these back.
  SubstitutionRecord invitation;
  invitation.week = week.week;
  invitation.invitedSpeakerKey = week.speakerKey;
  invitation.invitedCongregationKey = week.speakerCongregationKey;
  invitation.talkNumber = week.talkNumber;
  invitation.requestedWeek = week.requestedWeek;
  invitation.confirmedWeek = week.confirmedWeek;
  invitation.reminderWeek = week.reminderWeek;
  const SpeakerIndexEntry &substitute = speakers.Entry(speakerPos);
  invitation.substituteKey = substitute.key;
  week.speakerKey = substitute.key;
  week.speakerCongregationKey = substitute.congregationKey;
  if (talk != 0)
    week.talkNumber = std::uint16_t(talk);
  // The substitute agreed: asked and confirmed now, not yet reminded.
  if (week.requestedWeek == 0)
    week.requestedWeek = stamp;
  week.confirmedWeek = stamp;
  week.reminderWeek = 0;
  // The invitation is put only after the week is stored, because && stops at a failed store.
  return weeks.StoreWeek(week, of) && substitutions.Put(weeks, invitation);
}

bool CQrDoc::UndoSubstitution(CWeek of) {
  const SubstitutionRecord *found = SubstitutionOfWeek(of);
  if (!found)
    return false;
  // The record is copied before Remove, since found points into the substitutions that Remove then
  // changes.
  const SubstitutionRecord invitation = *found;
  WeekRecord week = weeks.GetWeek(of);
  week.speakerKey = invitation.invitedSpeakerKey;
  week.speakerCongregationKey = invitation.invitedCongregationKey;
  week.talkNumber = invitation.talkNumber;
  week.requestedWeek = invitation.requestedWeek;
  week.confirmedWeek = invitation.confirmedWeek;
  week.reminderWeek = invitation.reminderWeek;
  substitutions.Remove(weeks, of);
  return weeks.StoreWeek(week, of);
}

// An invitation is open when it is no more than 52 weeks older than today and its invited brother
// has no later week in the window.
std::vector<SubstitutionRecord> CQrDoc::OpenInvitations() const {
  std::vector<SubstitutionRecord> open;
  const CSlotLists &speakerWeeks = weeks.Index().Speakers();
  for (const SubstitutionRecord &invitation : substitutions.Records(weeks)) {
    if (invitation.Week() < TodayWeek() - 52)
      continue;
    const int slot = weeks.SlotOf(invitation.Week());
    // For an invitation in slot 10 this searches slots 11 to WindowWeeks - 1. Latest gives -1 when
    // the brother has no later week there.
    if (speakerWeeks.Latest(invitation.invitedSpeakerKey, slot + 1, CWeekTable::WindowWeeks - 1) >=
        0)
      continue;
    open.push_back(invitation);
  }
  return open;
}
