#include "store/SpeakerCascades.h"

#include "store/DataFiles.h"
#include "store/Prompter.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"
#include "store/Trim.h"

namespace {

bool NamesInRole(const CongregationIndexEntry &entry, std::uint16_t speakerKey) {
  return entry.eldersCoordinatorKey == speakerKey || entry.talkCoordinatorKey == speakerKey ||
         entry.secretaryKey == speakerKey;
}

template <std::size_t N> bool HasText(const char (&field)[N]) {
  return !TrimBoth(RecordText::Read(field)).isEmpty();
}

bool HasExtraText(const SpeakerExtraRecord &extra) {
  return HasText(extra.phone2) || HasText(extra.phone3) || HasText(extra.email) ||
         HasText(extra.note);
}

} // namespace

std::uint16_t CSpeakerCascades::AddSpeaker(SpeakerRecord &rec, SpeakerExtraRecord extra) {
  CSpeakerTable &speakers = doc.Speakers();
  const std::uint16_t n = speakers.NextFreeRecord();
  if (n == 0)
    return 0;
  rec.key = n;
  rec.extraRecord = 0;
  if (HasExtraText(extra)) {
    extra.speakerKey = n;
    rec.extraRecord = std::uint16_t(doc.AllocateExtraRecord(extra));
    if (rec.extraRecord == 0)
      return 0;
  }
  if (speakers.AppendSpeaker(n, rec))
    return n;
  if (rec.extraRecord)
    doc.FreeExtraRecord(rec.extraRecord, n);
  return 0;
}

// His own extra record is written in place; one that is missing or now
// belongs to somebody else is replaced by a new one.
std::uint32_t CSpeakerCascades::StoreExtra(std::uint32_t current, const SpeakerExtraRecord &extra) {
  SpeakerExtraRecord old;
  if (current != 0 && doc.ReadExtraRecord(current, extra.speakerKey, old))
    return doc.WriteExtraRecord(current, extra);
  return doc.AllocateExtraRecord(extra);
}

bool CSpeakerCascades::UpdateSpeaker(int i, SpeakerRecord &rec, SpeakerExtraRecord extra) {
  CSpeakerTable &speakers = doc.Speakers();
  SpeakerRecord current;
  if (!speakers.ReadSpeaker(i, current))
    return AddSpeaker(rec, extra) != 0;
  rec.key = current.key;
  rec.extraRecord = 0; // emptied texts unlink the old record without freeing it
  if (HasExtraText(extra)) {
    extra.speakerKey = rec.key;
    rec.extraRecord = std::uint16_t(StoreExtra(current.extraRecord, extra));
    if (rec.extraRecord == 0)
      return false;
  }
  if (speakers.RewriteSpeaker(i, rec))
    return true;
  if (rec.extraRecord && rec.extraRecord != current.extraRecord)
    doc.FreeExtraRecord(rec.extraRecord, rec.key);
  return false;
}

bool CSpeakerCascades::MoveSpeaker(int i, std::uint16_t k, bool ask) {
  CSpeakerTable &speakers = doc.Speakers();
  if (!speakers.IsValidIndex(i))
    return false;
  const SpeakerIndexEntry entry = speakers.Entry(i);
  if (ask && entry.congregationKey != 0 &&
      !doc.Prompts().AskYesNo(
          FormatText2(speakers.SpeakerName(i, 0), TextId::ConfirmMoveToCongregation,
                      doc.Congregations().CongregationNameByKey(entry.congregationKey, false))))
    return false;
  SpeakerRecord rec;
  if (!speakers.ReadSpeaker(i, rec))
    return false;
  if (entry.congregationKey != 0 && !DetachSpeaker(i, entry.congregationKey))
    return false;
  rec.congregationKey = k;
  if (!speakers.RewriteSpeaker(i, rec))
    return false;
  return doc.Weeks().SetSpeakerCongregation(entry.key, k) == 0 || doc.SaveWeeks();
}

bool CSpeakerCascades::DetachSpeaker(int i, std::uint16_t k) {
  if (!doc.Speakers().IsValidIndex(i))
    return false;
  const SpeakerIndexEntry entry = doc.Speakers().Entry(i);
  const bool roles = DetachRoles(entry.key, k);
  RemoveLocal(entry.key);
  if (k != 0)
    return roles;
  return DetachEverywhere(entry.key, entry.extraRecord) && roles;
}

// His key is given out again once the record is free, so a role he holds
// must be clearable first: a cong.dat that cannot be written refuses the
// deletion. The record is freed next: when that fails nothing else has
// changed.
bool CSpeakerCascades::DeleteSpeaker(int i) {
  CSpeakerTable &speakers = doc.Speakers();
  if (!speakers.IsValidIndex(i))
    return false;
  const SpeakerIndexEntry entry = speakers.Entry(i);
  if (HoldsRole(entry.key) && !doc.Files().CanWriteRecords(DataFile::Congregations))
    return false;
  if (!speakers.FreeSpeaker(i))
    return false;
  const bool roles = DetachRoles(entry.key, 0);
  RemoveLocal(entry.key);
  doc.LocalSpeakers().RefreshPositions(speakers);
  return DetachEverywhere(entry.key, entry.extraRecord) && roles;
}

void CSpeakerCascades::RemoveLocal(std::uint16_t speakerKey) {
  CLocalSpeakerList &locals = doc.LocalSpeakers();
  locals.RemoveLocalSpeaker(locals.LocalSpeakerPosition(speakerKey) - 1);
}

// Every trace of the key goes, the window's first week included, so a
// brother who gets the key later inherits nothing.
bool CSpeakerCascades::DetachEverywhere(std::uint16_t speakerKey, std::uint16_t extraRecord) {
  bool ok = true;
  if (extraRecord != 0)
    ok = doc.FreeExtraRecord(extraRecord, speakerKey) && ok;
  ok = doc.Availability().RemoveSpeaker(doc.Files(), speakerKey) && ok;
  const bool invited = doc.Substitutions().ClearSpeakerKey(speakerKey) != 0;
  if (doc.Weeks().ClearSpeakerKey(speakerKey) != 0 || invited)
    ok = doc.SaveWeeks() && ok;
  return ok;
}

bool CSpeakerCascades::DetachRoles(std::uint16_t speakerKey, std::uint16_t k) {
  const CCongregationTable &congregations = doc.Congregations();
  if (k != 0)
    return ClearRolesAt(congregations.FindCongregationByKey(k) - 1, speakerKey);
  for (int pos = 0; pos < int(congregations.Count()); ++pos)
    if (!ClearRolesAt(pos, speakerKey))
      return false;
  return true;
}

bool CSpeakerCascades::HoldsRole(std::uint16_t speakerKey) const {
  for (const CongregationIndexEntry &entry : doc.Congregations().Entries())
    if (NamesInRole(entry, speakerKey))
      return true;
  return false;
}

// Coordinator, talk coordinator and secretary of the congregation at pos,
// in its record and its index entry.
bool CSpeakerCascades::ClearRolesAt(int pos, std::uint16_t speakerKey) {
  CCongregationTable &congregations = doc.Congregations();
  const CongregationIndexEntry *entry = congregations.EntryAt(pos);
  if (!entry || !NamesInRole(*entry, speakerKey))
    return true;
  CongregationRecord rec;
  if (!congregations.ReadCongregation(pos, rec)) {
    // A damaged record is not written over; only the entry forgets him.
    congregations.ClearRolesOfEntry(pos, speakerKey);
    return true;
  }
  for (std::uint16_t *role :
       {&rec.eldersCoordinatorKey, &rec.talkCoordinatorKey, &rec.secretaryKey})
    if (*role == speakerKey)
      *role = 0;
  return congregations.UpdateCongregation(pos, rec);
}

bool CSpeakerCascades::DetachBrothersFrom(std::uint16_t k) {
  if (k == 0)
    return true;
  CSpeakerTable &speakers = doc.Speakers();
  SpeakerRecord rec;
  for (int i = 0; i < speakers.Count(); ++i) {
    if (speakers.Entry(i).congregationKey != k)
      continue;
    if (!speakers.ReadSpeaker(i, rec)) {
      speakers.SetCongregationKey(i, 0); // a damaged record is not written over
      continue;
    }
    rec.congregationKey = 0;
    if (!speakers.RewriteSpeaker(i, rec))
      return false; // reported once; the rest keep the key until the next try
  }
  return true;
}
