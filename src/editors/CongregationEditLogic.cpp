/*
 * Keeps one congregation record as a working copy, turns it into the editor's fields and back, and
 * writes it to the congregation table. Load picks the record from the shared list's selected row
 * or from the fixed key. Save validates the typed fields and merges them into a copy of the
 * record. For an existing congregation it then updates that row; for a new one it adds a row or
 * replaces a duplicate. Settle and Step move the list's selection and call Load again. Role,
 * circuit and map choices change only the working copy until the next Save.
 */
#include "editors/CongregationEditLogic.h"

#include "editors/CongregationListLogic.h"
#include "store/Prompter.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"

#include <algorithm>

namespace {

// The day texts lie in order from Monday, so DayText adds the day to this id; day 2, for example,
// gives the Wednesday text.
constexpr int FirstDayText = TextId::Monday; // Monday .. Sunday
// Indexed by Role; slot 0 is unused.
constexpr int RoleTexts[] = {0, TextId::ElderBodyCoordinator, TextId::PublicTalkCoordinator,
                             TextId::Secretary};

// What a save keeps of a field: a typed text is cut to the field's limit;
// a text left as it was stored is kept whole.
QString Kept(const CongregationFields &typed, const CongregationFieldInfo &info,
             const CongregationRecord &stored) {
  const QString &text = typed.*info.text;
  // For example, with a limit of 5 a typed "abcdefg" is kept as "abcde", while a value left as it
  // was stored is written back unchanged even if it is longer than the limit.
  return text == info.stored.Read(stored) ? text : text.left(info.maxLength);
}

} // namespace

CCongregationEditLogic::CCongregationEditLogic(CQrDoc &doc, CCongregationListLogic &list,
                                               bool newCongregation, std::uint16_t fixedKey)
    : doc(doc), list(list), newCongregation(newCongregation), fixedKey(fixedKey) {}

void CCongregationEditLogic::Load() {
  // FindCongregationByKey gives a 1-based position, or 0 when the key is missing, so subtracting
  // one yields -1 for an unknown key.
  position =
      fixedKey != 0 ? doc.Congregations().FindCongregationByKey(fixedKey) - 1 : list.SelectedRow();
  // The record is reset first, so a new congregation starts with empty texts and zero keys.
  record = CongregationRecord{};
  // Any position out of range, including -1 from an empty list or an unknown key, turns the editor
  // into a new-congregation editor.
  if (position < 0 || position >= int(doc.Congregations().Count()))
    newCongregation = true;
  if (!newCongregation)
    doc.Congregations().ReadCongregation(position, record);
  RefreshBrotherCount();
}

int CCongregationEditLogic::ShownDay(std::uint8_t stored) {
  return CCongregationTable::DaysAfterMonday(stored);
}

QString CCongregationEditLogic::DayText(int day) {
  // Days out of range are clamped: 9 shows Sunday and -1 shows Monday.
  return LoadText(FirstDayText + std::clamp(day, 0, 6));
}

CongregationFields CCongregationEditLogic::Fields() const {
  CongregationFields f;
  static_cast<CongregationTexts &>(f) = TextsOf(record);
  // An empty meeting time takes the other one's value; both stay empty when both are empty.
  if (f.meetingTimeOdd.isEmpty())
    f.meetingTimeOdd = f.meetingTimeEven;
  if (f.meetingTimeEven.isEmpty())
    f.meetingTimeEven = f.meetingTimeOdd;
  f.dayOdd = ShownDay(record.meetingDayOdd);
  f.dayEven = ShownDay(record.meetingDayEven);
  return f;
}

void CCongregationEditLogic::RefreshBrotherCount() {
  brotherCount = newCongregation ? 0 : doc.CountSpeakersOfCongregation(record.key);
}

std::array<std::uint16_t, 4> CCongregationEditLogic::StoredRoleKeys() const {
  // This reads the stored index entry, not the working copy. With no entry, all four keys are 0.
  const CongregationIndexEntry *entry =
      doc.Congregations().EntryAt(doc.Congregations().FindCongregationByKey(record.key) - 1);
  if (!entry)
    return {};
  return {0, entry->eldersCoordinatorKey, entry->talkCoordinatorKey, entry->secretaryKey};
}

void CCongregationEditLogic::BrothersEditing() {
  // The snapshot is taken before the brothers list can change the store.
  storedRoles = StoredRoleKeys();
  for (int role = EldersCoordinator; role <= Secretary; ++role)
    roleNames[std::size_t(role)] = doc.Speakers().SpeakerNameByKey(RoleKey(role), 0);
}

void CCongregationEditLogic::BrothersEdited() {
  const std::array<std::uint16_t, 4> now = StoredRoleKeys();
  const CSpeakerTable &speakers = doc.Speakers();
  for (int role = EldersCoordinator; role <= Secretary; ++role) {
    const std::size_t r = std::size_t(role);
    const std::uint16_t chosen = RoleKey(role);
    const int i = speakers.SpeakerIndexOfKey(chosen);
    // A role cleared here stays cleared; a brother chosen here stays while
    // he is still the same one of this congregation.
    const bool keep = chosen != storedRoles[r] &&
                      (chosen == 0 || (speakers.IsValidIndex(i) &&
                                       speakers.Entry(i).congregationKey == record.key &&
                                       speakers.SpeakerNameByKey(chosen, 0) == roleNames[r]));
    // For example, say the stored key is 12 and the working copy holds 15. If 15 was deleted and
    // reused for a brother of another congregation, the role takes the store's current key. A role
    // still equal to its stored key always follows the store.
    if (!keep)
      SetRoleKey(role, now[r]);
  }
  RefreshBrotherCount();
}

void CCongregationEditLogic::DropStaleRoles(CongregationRecord &rec) const {
  const CSpeakerTable &speakers = doc.Speakers();
  for (std::uint16_t *role :
       {&rec.eldersCoordinatorKey, &rec.talkCoordinatorKey, &rec.secretaryKey})
    if (*role != 0 && !speakers.IsValidIndex(speakers.SpeakerIndexOfKey(*role)))
      *role = 0;
}

std::uint16_t CCongregationEditLogic::RoleKey(int role) const {
  switch (role) {
  case EldersCoordinator:
    return record.eldersCoordinatorKey;
  case TalkCoordinator:
    return record.talkCoordinatorKey;
  case Secretary:
    return record.secretaryKey;
  default:
    return 0;
  }
}

void CCongregationEditLogic::SetRoleKey(int role, std::uint16_t speakerKey) {
  if (role == EldersCoordinator)
    record.eldersCoordinatorKey = speakerKey;
  else if (role == TalkCoordinator)
    record.talkCoordinatorKey = speakerKey;
  else if (role == Secretary)
    record.secretaryKey = speakerKey;
}

QString CCongregationEditLogic::RoleText(int role) const {
  if (role < EldersCoordinator || role > Secretary)
    return {};
  // A role with key 0 shows only the role's text; with a key, " - " and the brother's name are
  // added.
  QString text = LoadText(RoleTexts[role]);
  const std::uint16_t key = RoleKey(role);
  if (key != 0)
    text += QStringLiteral(" - ") + doc.Speakers().SpeakerNameByKey(key, 0);
  return text;
}

QString CCongregationEditLogic::CircuitText() const {
  QString text = LoadText(TextId::Circuit);
  // CircuitPositionOfKey is 1-based with 0 for none, so a missing circuit shows only the label.
  const int pos = record.circuitKey ? doc.Circuits().CircuitPositionOfKey(record.circuitKey) : 0;
  if (pos > 0)
    text += QStringLiteral(" - ") + doc.Circuits().CircuitName(pos - 1);
  return text;
}

QString CCongregationEditLogic::BrothersText() const {
  // For example, three brothers give the brothers text followed by " ( 3 )".
  return LoadText(TextId::Brothers) + QStringLiteral(" ( %1 )").arg(BrotherCount());
}

bool CCongregationEditLogic::SetMapFile(const QString &fileName) {
  if (RecordText::Write(record.mapFile, fileName))
    return true;
  doc.Prompts().ShowMessage(QStringLiteral("Harita dosyasının adı en çok %1 karakter olabilir: %2")
                                .arg(Widths::MapFile)
                                .arg(fileName));
  return false;
}

bool CCongregationEditLogic::Validate(const CongregationFields &f) const {
  for (const CongregationFieldInfo &info : CongregationFieldTable)
    if (!info.stored.Fits(f.*info.text))
      return false;
  if (NameMissing(f.name))
    return false;
  // For an existing congregation, the name lookup skips the congregation's own position, and a
  // negative result refuses the save. New congregations are checked in SaveNew instead.
  return newCongregation ||
         doc.Congregations().FindCongregationByName(
             Kept(f, FieldInfo(CongregationField::Name), record), false, position) >= 0;
}

void CCongregationEditLogic::Collect(const CongregationFields &f, CongregationRecord &rec) const {
  for (const CongregationFieldInfo &info : CongregationFieldTable)
    info.stored.Write(rec, Kept(f, info, record));
  rec.meetingDayOdd = StoredDay(f.dayOdd);
  rec.meetingDayEven = StoredDay(f.dayEven);
}

CCongregationEditLogic::SaveResult CCongregationEditLogic::Save(const CongregationFields &fields) {
  if (!Validate(fields))
    return SaveResult::Refused;
  // The save works on a copy, so a refused update leaves the working copy unchanged.
  CongregationRecord rec = record;
  Collect(fields, rec);
  // Role keys that no longer name a brother are cleared before writing, and only for an existing
  // congregation.
  if (!newCongregation)
    DropStaleRoles(rec);
  if (newCongregation)
    return SaveNew(rec);
  if (!doc.Congregations().UpdateCongregation(position, rec))
    return SaveResult::Refused;
  record = rec;
  doc.changed = 1;
  // Our own congregation's meeting days are also kept by the document, so they are updated after
  // the save.
  if (rec.key == doc.ourCongregationKey)
    doc.SetOurMeetingDays();
  return SaveResult::Stored;
}

// A duplicate the user wants replaced takes what was typed; its circuit,
// coordinators and map stay.
CCongregationEditLogic::SaveResult CCongregationEditLogic::SaveNew(CongregationRecord &rec) {
  CCongregationTable &congregations = doc.Congregations();
  // The result is 0 for no duplicate, a 1-based position of a duplicate to replace, or a negative
  // value for nothing to store.
  const int found = congregations.FindCongregationByName(RecordText::Read(rec.name), true, 0);
  if (found < 0)
    return SaveResult::NotStored;
  std::uint16_t key = 0;
  if (found == 0) {
    key = congregations.AddCongregation(rec);
  } else {
    CongregationRecord existing;
    if (congregations.ReadCongregation(found - 1, existing) == 0)
      return SaveResult::Refused;
    for (const CongregationFieldInfo &info : CongregationFieldTable)
      std::copy_n(info.stored.In(rec), info.stored.width, info.stored.In(existing));
    existing.meetingDayOdd = rec.meetingDayOdd;
    existing.meetingDayEven = rec.meetingDayEven;
    if (congregations.UpdateCongregation(found - 1, existing))
      key = existing.key;
  }
  // A key of 0 means the add or the replacing update failed.
  if (key == 0)
    return SaveResult::Refused;
  Settle(key);
  return SaveResult::Stored;
}

void CCongregationEditLogic::Settle(std::uint16_t key) {
  doc.changed = 1;
  // Sorting moves rows, so the list is refilled and the stored row is found again by key; a key
  // missing from the list selects row 0.
  doc.Congregations().SortCongregations();
  if (key == doc.ourCongregationKey)
    doc.SetOurMeetingDays();
  list.Fill();
  list.SetSelectedRow(std::max(list.RowOfKey(key), 0));
  // This flag is cleared before Load, so the stored record is read back with its key and brother
  // count.
  newCongregation = false;
  Load();
}

void CCongregationEditLogic::Step(int step) {
  list.Fill();
  const int row = list.RowOfKey(record.key);
  // If the key is gone from the list, the step starts from the old position instead.
  list.SetSelectedRow(list.WrappedRow(row >= 0 ? row : position, step));
  Load();
}

bool CCongregationEditLogic::Delete() {
  // New and fixed congregations cannot be deleted.
  if (newCongregation || fixedKey != 0)
    return false;
  const QString name = doc.Congregations().CongregationDisplayName(position, false);
  if (!doc.Prompts().AskYesNo(FormatText2(name, TextId::ConfirmDeleteNamed)))
    return false;
  const bool deleted = doc.DeleteCongregation(position);
  if (deleted)
    doc.changed = 1;
  // The list is refilled even when the deletion failed.
  list.Fill();
  return deleted;
}
