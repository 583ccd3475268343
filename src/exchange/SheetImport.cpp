#include "exchange/SheetImport.h"

#include "exchange/DataFileStage.h"
#include "store/QrDoc.h"

#include <cstring>

namespace {

// The plan's texts were mapped to the code page and cut to these fields'
// widths, so every write fits.
template <std::size_t N> void Put(char (&field)[N], const QString &text) {
  RecordText::Write(field, text);
}

} // namespace

SheetImportResult CSheetImport::Apply(const std::vector<bool> &selection) {
  result = SheetImportResult{};
  result.refusal =
      plan.refusal.isEmpty() ? CSheetPlanner::CheckSelection(doc, plan, selection) : plan.refusal;
  if (!result.refusal.isEmpty())
    return result;
  CDataFileStage stage(doc.Files(),
                       {DataFile::Congregations, DataFile::Speakers, DataFile::Extras});
  if (ApplyAll(selection)) {
    result.applied = true;
    return result;
  }
  // Put back what was written before the failure; the write that failed
  // was reported where it happened.
  stage.Restore();
  doc.ReloadAll();
  result = SheetImportResult{};
  return result;
}

bool CSheetImport::ApplyAll(const std::vector<bool> &selection) {
  if (!PutCongregation())
    return false;
  const std::vector<PackageRow> &rows = plan.match.rows;
  for (std::size_t r = 0; r < rows.size() && r < selection.size(); ++r) {
    const PackageRow &row = rows[r];
    if (!selection[r] || !row.Selectable())
      continue;
    const SheetBrother &brother = plan.brothers[std::size_t(row.brother)];
    std::uint16_t key = row.speakerKey;
    // A namesake in another congregation stays there: this is another brother.
    const bool ok = row.kind == PackageRow::Kind::Matched ? UpdateBrother(brother, key)
                                                          : AddBrother(brother, key);
    if (!ok)
      return false;
    if (brother.eldersCoordinator)
      eldersCoordinator = key;
    if (brother.talkCoordinator)
      talkCoordinator = key;
  }
  if (!PutOffices())
    return false;
  if (result.added > 0)
    doc.SortSpeakers();
  return true;
}

bool CSheetImport::PutCongregation() {
  CCongregationTable &congregations = doc.Congregations();
  CongregationRecord rec{};
  if (plan.IsNewCongregation()) {
    Put(rec.name, plan.match.name);
    congregationKey = congregations.AddCongregation(rec);
    if (congregationKey == 0)
      return false;
    congregations.SortCongregations();
  } else {
    congregationKey = plan.match.congregationKey;
  }
  congregationPos = congregations.FindCongregationByKey(congregationKey) - 1;
  if (congregationPos < 0)
    return false;
  if (congregations.ReadCongregation(congregationPos, rec) == 0) {
    // A damaged record is rebuilt from what the index and the sheet know.
    rec = CongregationRecord{};
    RecordText::Copy(rec.name, congregations.EntryAt(congregationPos)->name);
  }
  rec.circuitKey = plan.match.circuitKey;
  if (plan.hasAddress) {
    Put(rec.hallAddress1, plan.hallAddress1);
    if (plan.twoAddressLines)
      Put(rec.hallAddress2, plan.hallAddress2);
  }
  if (!plan.meetingTime.isEmpty()) {
    Put(rec.meetingTimeOdd, plan.meetingTime);
    Put(rec.meetingTimeEven, plan.meetingTime);
  }
  return congregations.UpdateCongregation(congregationPos, rec);
}

bool CSheetImport::AddBrother(const SheetBrother &brother, std::uint16_t &key) {
  SpeakerRecord rec{};
  Put(rec.firstName, brother.firstName);
  Put(rec.lastName, brother.lastName);
  Put(rec.phone1, brother.phone);
  rec.talks = brother.talks;
  rec.congregationKey = congregationKey;
  SpeakerExtraRecord extra{};
  Put(extra.email, brother.email);
  key = doc.AddSpeaker(rec, extra);
  if (key == 0)
    return false;
  ++result.added;
  return true;
}

// His names, addresses, status, roles, other phones and note stay; the
// sheet gives his first phone, his talks when he is listed as a speaker,
// and a coordinator's e-mail.
bool CSheetImport::UpdateBrother(const SheetBrother &brother, std::uint16_t key) {
  CSpeakerTable &speakers = doc.Speakers();
  const int i = speakers.SpeakerIndexOfKey(key);
  SpeakerRecord rec;
  if (speakers.ReadSpeaker(i, rec) == 0) {
    ++result.unreadable;
    return true;
  }
  SpeakerExtraRecord extra{};
  if (rec.extraRecord == 0 || !doc.ReadExtraRecord(rec.extraRecord, key, extra))
    extra = SpeakerExtraRecord{};
  SpeakerRecord updated = rec;
  if (!brother.phone.isEmpty())
    Put(updated.phone1, brother.phone);
  if (brother.speaker)
    updated.talks = brother.talks;
  const bool newEmail = !brother.email.isEmpty() && RecordText::Read(extra.email) != brother.email;
  if (newEmail)
    Put(extra.email, brother.email);
  if (std::memcmp(&updated, &rec, sizeof rec) != 0 || newEmail) {
    if (!doc.UpdateSpeaker(i, updated, extra))
      return false;
  }
  ++result.updated;
  return true;
}

// The two coordinators the sheet names; the secretary is not the sheet's.
bool CSheetImport::PutOffices() {
  if (eldersCoordinator == 0 && talkCoordinator == 0)
    return true;
  CCongregationTable &congregations = doc.Congregations();
  CongregationRecord rec;
  if (congregations.ReadCongregation(congregationPos, rec) == 0)
    return false;
  if (eldersCoordinator != 0)
    rec.eldersCoordinatorKey = eldersCoordinator;
  if (talkCoordinator != 0)
    rec.talkCoordinatorKey = talkCoordinator;
  return congregations.UpdateCongregation(congregationPos, rec);
}
