/*
 * Holds the brother being edited and turns the dialog's fields into stored speaker records. Load
 * reads the list's chosen speaker and his linked extra record, or starts blank. Save runs Validate
 * and Collect, then SaveNew or SaveExisting, each of which ends in Settle. Settle marks the
 * document changed, resorts the speakers if the name changed, refills the list and reloads the
 * brother. Fields whose table entry is InExtra go to the extra record, the others to the speaker
 * record. Step and Delete work on the same list.
 */
#include "editors/BrotherEditLogic.h"

#include "editors/BrotherListLogic.h"
#include "store/Prompter.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"
#include "store/Trim.h"

#include <algorithm>

namespace {

namespace Status {
// The low two status bits hold the rank (1 servant, 2 elder) and bit 5 marks a suspension; Collect
// keeps every other bit as it was.
constexpr std::uint8_t RankBits = 0x03;
constexpr std::uint8_t Servant = 1;
constexpr std::uint8_t Elder = 2;
constexpr std::uint8_t Suspended = 1 << 5;
} // namespace Status

QString FullName(const QString &first, const QString &last) { return first + u' ' + last; }

// What a save keeps of a field: a typed text is cut to the field's limit;
// a text left as it was stored is kept whole.
QString Kept(const BrotherFields &typed, const BrotherFieldInfo &info, const SpeakerRecord &rec,
             const SpeakerExtraRecord &extra) {
  const QString &text = typed.*info.text;
  // A text equal to the stored one is kept even when it is longer than maxLength. Any changed text
  // is cut to maxLength characters.
  return text == info.Read(rec, extra) ? text : text.left(info.maxLength);
}

bool HasExtraText(const BrotherFields &f) {
  for (const BrotherFieldInfo &info : BrotherFieldTable)
    if (info.InExtra() && !TrimBoth(f.*info.text).isEmpty())
      return true;
  // Text made only of blanks counts as empty, so such a brother is saved with an empty extra
  // record.
  return !TrimBoth(f.note).isEmpty();
}

} // namespace

CBrotherEditLogic::CBrotherEditLogic(CQrDoc &doc, CBrotherListLogic &list,
                                     std::uint16_t fixedCongregation)
    : doc(doc), list(list), fixedCongregation(fixedCongregation) {}

void CBrotherEditLogic::Load(bool asNew) {
  record = SpeakerRecord{};
  extra = SpeakerExtraRecord{};
  const int i = list.ChosenIndex();
  // When the list has no chosen row (-1), the editor also opens on a new brother.
  newBrother = asNew || i < 0;
  if (!newBrother) {
    doc.Speakers().ReadSpeaker(i, record);
    // A link to a record that is gone or names somebody else is dropped.
    if (record.extraRecord != 0 && !doc.ReadExtraRecord(record.extraRecord, record.key, extra)) {
      extra = SpeakerExtraRecord{};
      record.extraRecord = 0;
    }
  }
  // A fixed congregation, when nonzero, replaces the one in the record.
  congregationKey = fixedCongregation != 0 ? fixedCongregation : record.congregationKey;
  suspended = (record.status & Status::Suspended) != 0;
}

int CBrotherEditLogic::SpeakerIndex() const {
  if (newBrother || record.key == 0)
    return -1;
  const int i = doc.Speakers().SpeakerIndexOfKey(record.key);
  return doc.Speakers().IsValidIndex(i) ? i : -1;
}

BrotherFields CBrotherEditLogic::Fields() const {
  BrotherFields f;
  static_cast<BrotherTexts &>(f) = TextsOf(record, extra);
  f.note = RecordText::Read(extra.note);
  // Rank is compared on both bits, so the value 3 shows neither as elder nor as servant.
  f.elder = (record.status & Status::RankBits) == Status::Elder;
  f.servant = (record.status & Status::RankBits) == Status::Servant;
  return f;
}

QString CBrotherEditLogic::CongregationText() const {
  QString text = LoadText(TextId::Congregation) + QStringLiteral(" - ");
  const int pos = doc.Congregations().FindCongregationByKey(congregationKey);
  // The position is 1-based, with 0 for not found; an unknown key leaves the text ending in " - ".
  if (pos > 0)
    text += doc.Congregations().CongregationDisplayName(pos - 1, false);
  return text;
}

QString CBrotherEditLogic::TalksText() const {
  return LoadText(TextId::ViewOrChooseTalks) + QStringLiteral(" ( %1 )").arg(record.talks.Count());
}

QString CBrotherEditLogic::AvailabilityText() const {
  if (suspended)
    return LoadText(TextId::Suspended);
  // A brother with key 0, such as one not yet stored, is never looked up and shows as always
  // available.
  const bool someWeeks = record.key != 0 && !doc.UnavailableWeeks(record.key, 0).empty();
  return LoadText(someWeeks ? TextId::ClickForUnavailableDates : TextId::AlwaysAvailable);
}

bool CBrotherEditLogic::Validate(const BrotherFields &f) const {
  for (const BrotherFieldInfo &info : BrotherFieldTable)
    if (!info.Fits(f.*info.text))
      return false;
  if (!RecordText::Fits(f.note, sizeof extra.note))
    return false;
  // The first space-separated word of the last name must be non-empty. An empty last name fails,
  // and so does one starting with a space, such as " Yilmaz".
  if (f.lastName.section(u' ', 0, 0).isEmpty())
    return false;
  // A new brother's name is checked later, in SaveNew. An existing one passes only when the name
  // lookup, given his own index, returns 0 or more.
  if (newBrother)
    return true;
  return doc.Speakers().FindSpeakerByName(FullName(f.firstName, f.lastName), false,
                                          SpeakerIndex()) >= 0;
}

void CBrotherEditLogic::Collect(const BrotherFields &f, SpeakerRecord &rec,
                                SpeakerExtraRecord &ext) const {
  for (const BrotherFieldInfo &info : BrotherFieldTable)
    if (!info.InExtra())
      info.Write(rec, ext, Kept(f, info, record, extra));
  // The rank and suspension bits are cleared and set again from the fields; elder wins when both
  // boxes are checked.
  std::uint8_t status = rec.status & ~(Status::RankBits | Status::Suspended);
  if (f.elder)
    status |= Status::Elder;
  else if (f.servant)
    status |= Status::Servant;
  if (suspended)
    status |= Status::Suspended;
  rec.status = status;
  // The extra record is rebuilt from scratch rather than patched.
  ext = SpeakerExtraRecord{};
  if (!HasExtraText(f))
    return;
  for (const BrotherFieldInfo &info : BrotherFieldTable)
    if (info.InExtra())
      info.Write(rec, ext, Kept(f, info, record, extra));
  RecordText::Write(ext.note, f.note);
}

CBrotherEditLogic::SaveResult CBrotherEditLogic::Save(const BrotherFields &fields) {
  if (!Validate(fields))
    return SaveResult::Refused;
  // rec starts as the loaded record, so what the dialog does not show, such as talks and keys,
  // carries over.
  SpeakerRecord rec = record;
  SpeakerExtraRecord ext;
  Collect(fields, rec, ext);
  return newBrother ? SaveNew(rec, ext) : SaveExisting(rec, ext);
}

// A duplicate the user wants replaced takes what was typed; everything the
// dialog does not show (talks, duties, suspension) stays his.
CBrotherEditLogic::SaveResult CBrotherEditLogic::SaveNew(SpeakerRecord &rec,
                                                         const SpeakerExtraRecord &ext) {
  CSpeakerTable &speakers = doc.Speakers();
  const QString name = FullName(RecordText::Read(rec.firstName), RecordText::Read(rec.lastName));
  const int found = speakers.FindSpeakerByName(name, true, 0);
  // A negative result means the save was not made. 0 means no duplicate was found and the brother
  // is added. Any other value is the duplicate's 1-based index.
  if (found < 0)
    return SaveResult::NotStored;
  std::uint16_t key = 0;
  if (found == 0) {
    rec.congregationKey = congregationKey;
    key = doc.AddSpeaker(rec, ext);
  } else {
    SpeakerRecord existing;
    if (speakers.ReadSpeaker(found - 1, existing) == 0)
      return SaveResult::Refused;
    const std::uint16_t oldExtra = existing.extraRecord;
    // Only the rank bits come from the typed fields; the duplicate keeps his suspension and other
    // status bits.
    existing.status =
        std::uint8_t((existing.status & ~Status::RankBits) | (rec.status & Status::RankBits));
    for (const BrotherFieldInfo &info : BrotherFieldTable)
      if (!info.InExtra())
        std::copy_n(info.inRecord.In(rec), info.inRecord.width, info.inRecord.In(existing));
    if (doc.UpdateSpeaker(found - 1, existing, ext)) {
      key = existing.key;
      // When the update leaves him with no extra record, the one he had before is freed.
      if (oldExtra != 0 && existing.extraRecord == 0)
        doc.FreeExtraRecord(oldExtra, key);
      // A congregation chosen here moves him, with what a move clears.
      if (congregationKey != 0 && congregationKey != existing.congregationKey)
        doc.MoveSpeaker(speakers.SpeakerIndexOfKey(key), congregationKey, false);
    }
  }
  if (key == 0)
    return SaveResult::Refused;
  Settle(key, true);
  return SaveResult::Stored;
}

CBrotherEditLogic::SaveResult CBrotherEditLogic::SaveExisting(SpeakerRecord &rec,
                                                              const SpeakerExtraRecord &ext) {
  const int i = SpeakerIndex();
  SpeakerRecord stored;
  const bool onDisk = i >= 0 && doc.Speakers().ReadSpeaker(i, stored) != 0;
  // The raw fixed-width name arrays are compared byte by byte. Any difference, or a brother not
  // found on disk, counts as a name change and makes Settle resort the speakers.
  const bool nameChanged =
      !onDisk || std::memcmp(stored.firstName, rec.firstName, sizeof rec.firstName) != 0 ||
      std::memcmp(stored.lastName, rec.lastName, sizeof rec.lastName) != 0;
  if (!onDisk) {
    rec.congregationKey = congregationKey;
    const std::uint16_t key = doc.AddSpeaker(rec, ext);
    if (key == 0)
      return SaveResult::Refused;
    Settle(key, true);
    return SaveResult::Stored;
  }
  // The stored congregation is written back unchanged; a new one is applied afterwards through
  // MoveSpeaker.
  rec.congregationKey = stored.congregationKey;
  if (!doc.UpdateSpeaker(i, rec, ext))
    return SaveResult::Refused;
  if (stored.extraRecord != 0 && rec.extraRecord == 0)
    doc.FreeExtraRecord(stored.extraRecord, rec.key);
  // A move takes him off the roles and duties of his old congregation and
  // gives his weeks the new one.
  if (congregationKey != stored.congregationKey)
    doc.MoveSpeaker(i, congregationKey, false);
  Settle(rec.key, nameChanged);
  return SaveResult::Stored;
}

void CBrotherEditLogic::Settle(std::uint16_t key, bool nameChanged) {
  doc.changed = 1;
  if (nameChanged)
    doc.SortSpeakers();
  list.Fill();
  // Sorting and refilling may move him, so his row is found again by key.
  const int row = list.RowOfKey(key);
  if (row >= 0)
    list.SetSelectedRow(row);
  if (row >= 0) {
    Load(false);
    return;
  }
  // Moved out of a filtered list: the editor keeps showing him.
  newBrother = false;
  // Without a row in the list, his record is read again by key, and the logic stays on him as an
  // existing brother.
  doc.Speakers().ReadSpeaker(doc.Speakers().SpeakerIndexOfKey(key), record);
  congregationKey = record.congregationKey;
}

void CBrotherEditLogic::Step(int step) {
  // The current row is found by key; a brother not in the list falls back to the selected row.
  // WrappedRow then applies the step from there.
  int row = record.key != 0 ? list.RowOfKey(record.key) : -1;
  if (row < 0)
    row = list.SelectedRow();
  list.SetSelectedRow(list.WrappedRow(row, step));
  Load(false);
}

bool CBrotherEditLogic::Delete() {
  const int i = SpeakerIndex();
  if (i < 0)
    return false;
  if (!doc.Prompts().AskYesNo(
          FormatText2(doc.Speakers().SpeakerName(i, 0), TextId::ConfirmDeleteNamed)))
    return false;
  const bool deleted = doc.DeleteSpeaker(i);
  // The document is marked changed and the list refilled even when DeleteSpeaker fails.
  doc.changed = 1;
  list.Fill();
  return deleted;
}

bool CBrotherEditLogic::AutoCapApplies(const QString &languageCode, bool autoCap) {
  // Auto-capitalisation is off when the setting is off, and for language codes starting with G, U
  // or f, or equal to rus, turkish or greek.
  if (!autoCap || languageCode.startsWith(u'G') || languageCode.startsWith(u'U') ||
      languageCode.startsWith(u'f'))
    return false;
  return languageCode != QLatin1String("rus") && languageCode != QLatin1String("turkish") &&
         languageCode != QLatin1String("greek");
}

QString CBrotherEditLogic::Capitalised(const QString &text) {
  // Only an ASCII a–z first letter is raised, so "ali" becomes "Ali" while "ömer" stays as typed.
  if (text.isEmpty() || text[0] < u'a' || text[0] > u'z')
    return text;
  return text[0].toUpper() + text.mid(1);
}

QString CBrotherEditLogic::ShortFirstName(const QString &first, const QString &last) {
  // A name within LongName, or an empty first name, is kept. Otherwise "Mehmet" becomes "M.".
  if (first.size() + last.size() <= LongName || first.isEmpty())
    return first;
  return first.left(1) + u'.';
}
