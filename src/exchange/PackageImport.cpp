#include "exchange/PackageImport.h"

#include "exchange/DataFileStage.h"
#include "exchange/PackageFormat.h"
#include "store/QrDoc.h"
#include "store/Trim.h"

#include <algorithm>
#include <cstring>

namespace {

// The texts were cut to these fields' widths and hold only characters of
// the code page, so every write fits.
template <std::size_t N> void Put(char (&field)[N], const QString &text) {
  RecordText::Write(field, text);
}

// The name is the plan's: a new congregation takes it, a known one keeps its own.
void PutCongregationTexts(const PackageCongregation &from, CongregationRecord &to) {
  for (const CongregationFieldInfo &info : CongregationFieldTable)
    if (info.field != CongregationField::Name)
      info.stored.Write(to, from.*info.text);
}

bool IsName(BrotherField field) {
  return field == BrotherField::FirstName || field == BrotherField::LastName;
}

// The texts of his record but his names, which only a new brother takes.
void PutRecordTexts(const PackageBrother &brother, SpeakerRecord &rec) {
  for (const BrotherFieldInfo &info : BrotherFieldTable)
    if (!info.InExtra() && !IsName(info.field))
      info.inRecord.Write(rec, brother.*info.text, info.room);
}

SpeakerExtraRecord ExtraOf(const PackageBrother &brother) {
  SpeakerExtraRecord extra;
  for (const BrotherFieldInfo &info : BrotherFieldTable)
    if (info.InExtra())
      info.inExtra.Write(extra, brother.*info.text, info.room);
  return extra;
}

constexpr std::uint8_t StatusBits = 0x23;

bool SameTexts(const SpeakerExtraRecord &a, const SpeakerExtraRecord &b) {
  return std::memcmp(a.phone2, b.phone2, sizeof a.phone2) == 0 &&
         std::memcmp(a.phone3, b.phone3, sizeof a.phone3) == 0 &&
         std::memcmp(a.email, b.email, sizeof a.email) == 0 &&
         std::memcmp(a.note, b.note, sizeof a.note) == 0;
}

bool HasText(const SpeakerExtraRecord &extra) { return !SameTexts(extra, SpeakerExtraRecord{}); }

} // namespace

PackageImportResult CPackageImport::Apply(const std::vector<bool> &selection) {
  result = PackageImportResult{};
  result.refusal =
      plan.refusal.isEmpty() ? CPackagePlanner::CheckSelection(doc, plan, selection) : plan.refusal;
  if (!result.refusal.isEmpty())
    return result;
  CDataFileStage stage(doc.Files(),
                       {DataFile::Congregations, DataFile::Speakers, DataFile::Extras,
                        DataFile::Availability, DataFile::Weeks, DataFile::Substitutions});
  if (ApplyAll(selection)) {
    result.applied = true;
    return result;
  }
  // Put back what was written before the failure; the write that failed
  // was reported where it happened.
  stage.Restore();
  doc.ReloadAll();
  doc.availabilityDirty = false;
  const QString refusal = result.refusal;
  result = PackageImportResult{};
  result.refusal = refusal;
  return result;
}

bool CPackageImport::ApplyAll(const std::vector<bool> &selection) {
  if (!PutCongregation())
    return false;
  for (std::size_t r = 0; r < plan.rows.size() && r < selection.size(); ++r)
    if (selection[r] && plan.rows[r].Selectable() && !ImportRow(plan.rows[r]))
      return false;
  CongregationRecord rec;
  CCongregationTable &congregations = doc.Congregations();
  if (congregations.ReadCongregation(congregationPos, rec) == 0)
    return false;
  std::uint16_t *fields[3] = {&rec.eldersCoordinatorKey, &rec.talkCoordinatorKey,
                              &rec.secretaryKey};
  for (int o = 0; o < 3; ++o)
    if (offices[o] != 0)
      *fields[o] = offices[o];
  if (!congregations.UpdateCongregation(congregationPos, rec))
    return false;
  for (std::uint16_t key : plan.takeOut)
    if (!TakeOut(key))
      return false;
  // Only added brothers can stand out of order: the names of the others
  // are kept.
  if (result.added > 0)
    doc.SortSpeakers();
  return doc.SaveAvailability();
}

bool CPackageImport::PutCongregation() {
  CCongregationTable &congregations = doc.Congregations();
  CongregationRecord rec{};
  if (plan.IsNewCongregation()) {
    Put(rec.name, plan.name);
    congregationKey = congregations.AddCongregation(rec);
    if (congregationKey == 0)
      return false;
    congregations.SortCongregations();
  } else {
    congregationKey = plan.congregationKey;
  }
  congregationPos = congregations.FindCongregationByKey(congregationKey) - 1;
  if (congregationPos < 0)
    return false;
  if (congregations.ReadCongregation(congregationPos, rec) == 0) {
    // A damaged record is rebuilt from what the index and the package know.
    rec = CongregationRecord{};
    RecordText::Copy(rec.name, congregations.EntryAt(congregationPos)->name);
  }
  rec.circuitKey = plan.circuitKey;
  PutCongregationTexts(package.congregation, rec);
  return congregations.UpdateCongregation(congregationPos, rec);
}

bool CPackageImport::ImportRow(const PackageRow &row) {
  const PackageBrother &brother = package.brothers[std::size_t(row.brother)];
  switch (row.kind) {
  case PackageRow::Kind::New:
    return AddBrother(brother);
  case PackageRow::Kind::Matched:
    return UpdateBrother(brother, row.speakerKey, false);
  case PackageRow::Kind::Namesake:
    return UpdateBrother(brother, row.speakerKey, true);
  case PackageRow::Kind::Repeated:
    break;
  }
  return true;
}

void CPackageImport::FillRecord(const PackageBrother &brother, SpeakerRecord &rec) const {
  PutRecordTexts(brother, rec);
  rec.talks = brother.talks;
  rec.status = std::uint8_t((rec.status & ~StatusBits) | brother.status);
  rec.localRoles = brother.localRoles;
  rec.congregationKey = congregationKey;
}

bool CPackageImport::AddBrother(const PackageBrother &brother) {
  SpeakerRecord rec{};
  Put(rec.firstName, brother.firstName);
  Put(rec.lastName, brother.lastName);
  FillRecord(brother, rec);
  const std::uint16_t key = doc.AddSpeaker(rec, ExtraOf(brother));
  if (key == 0)
    return false;
  ++result.added;
  NoteOffices(brother, key);
  PutAvailability(brother, key);
  return true;
}

// His names stay as they are here; the rest is the package's. His note is
// kept; an extra record left with nothing in it is freed.
bool CPackageImport::UpdateBrother(const PackageBrother &brother, std::uint16_t key, bool move) {
  CSpeakerTable &speakers = doc.Speakers();
  const int i = speakers.SpeakerIndexOfKey(key);
  SpeakerRecord rec;
  if (speakers.ReadSpeaker(i, rec) == 0) {
    ++result.unreadable;
    return true;
  }
  if (move) {
    if (!doc.MoveSpeaker(i, congregationKey, false) || speakers.ReadSpeaker(i, rec) == 0)
      return false;
    ++result.moved;
  }
  SpeakerExtraRecord extra = ExtraOf(brother);
  SpeakerExtraRecord old;
  const std::uint32_t oldExtra = rec.extraRecord;
  const bool hasOld = oldExtra != 0 && doc.ReadExtraRecord(oldExtra, key, old);
  if (hasOld)
    RecordText::Copy(extra.note, old.note);
  SpeakerRecord updated = rec;
  FillRecord(brother, updated);
  // A brother the package leaves as he is costs no write.
  const bool same = std::memcmp(&updated, &rec, sizeof rec) == 0 &&
                    (hasOld ? SameTexts(extra, old) : !HasText(extra));
  if (!same) {
    if (!doc.UpdateSpeaker(i, updated, extra))
      return false;
    if (oldExtra != 0 && updated.extraRecord == 0 && !doc.FreeExtraRecord(oldExtra, key))
      return false;
  }
  ++result.updated;
  NoteOffices(brother, key);
  PutAvailability(brother, key);
  return true;
}

void CPackageImport::NoteOffices(const PackageBrother &brother, std::uint16_t key) {
  const std::uint8_t bits[3] = {PackageFormat::EldersCoordinator, PackageFormat::TalkCoordinator,
                                PackageFormat::Secretary};
  for (int o = 0; o < 3; ++o)
    if (brother.offices & bits[o])
      offices[o] = key;
}

// Weeks from today to his last package week become his package weeks;
// weeks past today and outside the programme window are not taken.
void CPackageImport::PutAvailability(const PackageBrother &brother, std::uint16_t key) {
  const CWeek first = doc.TodayWeek();
  const CWeek last = doc.Weeks().LastWeek();
  std::vector<CWeek> weeks;
  for (WeekNumber stored : brother.unavailableWeeks)
    if (const CWeek w = CWeek::OfNumber(stored); w > first && w <= last)
      weeks.push_back(w);
  if (weeks.empty())
    return;
  const CWeek latest = *std::max_element(weeks.begin(), weeks.end());
  for (CWeek w = first; w < latest; ++w)
    doc.RemoveUnavailable(key, w);
  for (CWeek w : weeks)
    doc.AddUnavailable(key, w);
}

// He leaves the congregation and its offices; his record, history and
// everything else stay.
bool CPackageImport::TakeOut(std::uint16_t key) {
  CSpeakerTable &speakers = doc.Speakers();
  const int i = speakers.SpeakerIndexOfKey(key);
  if (!speakers.IsValidIndex(i))
    return true;
  if (!doc.DetachSpeaker(i, congregationKey))
    return false;
  SpeakerRecord rec;
  if (speakers.ReadSpeaker(i, rec) == 0) {
    speakers.SetCongregationKey(i, 0); // a damaged record is not written over
  } else {
    rec.congregationKey = 0;
    if (!speakers.RewriteSpeaker(i, rec))
      return false;
  }
  ++result.takenOut;
  return true;
}
