/*
 * Applies a prepared plan to the document. It first adds new circuits, then adds or updates each
 * congregation or brother row whose action is not Same, creating coordinators as the plan marks
 * them, and re-sorts the lists. The four data files are staged before any write, so a failure
 * restores them, reloads the document and returns an empty result.
 */
#include "exchange/CsvImport.h"

#include "exchange/DataFileStage.h"
#include "store/NameMatch.h"
#include "store/QrDoc.h"

namespace {

using Action = CsvPlanRow::Action;

// The texts were checked against these fields when the file was read, so
// every write fits.
template <std::size_t N> void Put(char (&field)[N], const QString &text) {
  RecordText::Write(field, text);
}

// 0 = Monday .. 6 = Sunday as stored: 1..6 Monday..Saturday, 0 Sunday. A
// stored day that already reads as the day is left as it is.
void PutDay(std::uint8_t &stored, int day) {
  // Worked: day 6 (Sunday) is stored as 0 and day 2 (Wednesday) as 3; a negative day leaves the
  // stored value alone.
  if (day >= 0 && CCongregationTable::DaysAfterMonday(stored) != day)
    stored = std::uint8_t(day == 6 ? 0 : day + 1);
}

} // namespace

CsvImportResult CCsvImport::Apply() {
  // Each Apply starts from zero counts.
  result = CsvImportResult{};
  result.refusal = plan.refusal;
  if (!result.refusal.isEmpty())
    return result;
  // Staged before any write so that Restore can put the four files back.
  CDataFileStage stage(doc.Files(), {DataFile::Congregations, DataFile::Speakers, DataFile::Extras,
                                     DataFile::Circuits});
  if (ApplyAll()) {
    result.applied = true;
    return result;
  }
  // Put back what was written before the failure; the write that failed
  // was reported where it happened.
  stage.Restore();
  // Reloaded so the in-memory tables match the restored files.
  doc.ReloadAll();
  // A failure reports nothing applied and zero counts.
  result = CsvImportResult{};
  return result;
}

bool CCsvImport::ApplyAll() {
  // Circuits come first so that congregations naming a new circuit can find its key.
  if (plan.kind == CsvKind::Congregations && !AddCircuits())
    return false;
  for (const CsvPlanRow &row : plan.rows) {
    if (row.action == Action::Same)
      continue;
    if (!(plan.kind == CsvKind::Congregations ? PutCongregation(row) : PutBrother(row)))
      return false;
    // Counted only after the write succeeded.
    ++(row.action == Action::Add ? result.added : result.changed);
  }
  // New and renamed entries stand out of order.
  if (result.added + result.changed == 0)
    return true;
  if (plan.kind == CsvKind::Congregations)
    doc.Congregations().SortCongregations();
  // Brothers are also re-sorted when a congregation import created coordinators.
  if (plan.kind == CsvKind::Brothers || result.brothersAdded > 0)
    doc.SortSpeakers();
  return true;
}

bool CCsvImport::AddCircuits() {
  for (const QString &name : plan.newCircuits) {
    CircuitRecord rec{};
    Put(rec.name, name);
    // A key of 0 means the circuit was not added.
    if (doc.Circuits().AddCircuit(rec) == 0)
      return false;
    ++result.circuitsAdded;
  }
  // The circuit file is saved only when something was added.
  return plan.newCircuits.isEmpty() || doc.Circuits().SaveCircuits();
}

void CCsvImport::FillCongregation(const CsvCongregation &from, const CsvPlanRow &row,
                                  CongregationRecord &rec) const {
  for (const CongregationFieldInfo &info : CongregationFieldTable)
    info.stored.Write(rec, from.*info.text);
  // An empty circuit gives 0; a planner key of 0 for a named circuit means a circuit added by this
  // import, looked up by name now.
  rec.circuitKey = from.circuit.isEmpty() ? 0 : row.circuitKey;
  if (!from.circuit.isEmpty() && rec.circuitKey == 0)
    rec.circuitKey = CCsvPlanner::CircuitKeyOfName(doc, from.circuit);
  PutDay(rec.meetingDayOdd, from.dayOdd);
  PutDay(rec.meetingDayEven, from.dayEven);
}

bool CCsvImport::PutCongregation(const CsvPlanRow &row) {
  const CsvCongregation &from = plan.congregations[std::size_t(row.item)];
  CCongregationTable &congregations = doc.Congregations();
  CongregationRecord rec{};
  std::uint16_t key = row.key;
  if (row.action == Action::Add) {
    FillCongregation(from, row, rec);
    // An added congregation is written once to get its key, then read back and filled again below
    // together with its coordinators.
    key = congregations.AddCongregation(rec);
    if (key == 0)
      return false;
  }
  // The lookup is 1-based and gives 0 when not found, which becomes -1 here and fails.
  const int pos = congregations.FindCongregationByKey(key) - 1;
  if (pos < 0 || congregations.ReadCongregation(pos, rec) == 0)
    return false;
  FillCongregation(from, row, rec);
  return PutCoordinators(row, key, rec) && congregations.UpdateCongregation(pos, rec);
}

// Coordinators who are not brothers of the congregation yet are added to
// it with their names; the brothers file fills in the rest.
bool CCsvImport::PutCoordinators(const CsvPlanRow &row, std::uint16_t congregationKey,
                                 CongregationRecord &rec) {
  const CsvCongregation &from = plan.congregations[std::size_t(row.item)];
  const QLocale locale = doc.Collator().locale();
  // Brothers created for this row by folded name: one person named as both elders coordinator and
  // secretary is created once and fills both keys.
  QHash<QString, std::uint16_t> created;
  std::uint16_t *fields[] = {&rec.eldersCoordinatorKey, &rec.talkCoordinatorKey, &rec.secretaryKey};
  for (std::size_t role = 0; role < CsvCongregation::Roles; ++role) {
    const CsvPerson &person = from.coordinators[role];
    std::uint16_t key = row.coordinators[role];
    if (row.createCoordinator[role]) {
      const QString folded = FoldedName(locale, person.name);
      key = created.value(folded);
      if (key == 0) {
        SpeakerRecord brother{};
        Put(brother.firstName, person.firstName);
        Put(brother.lastName, person.lastName);
        brother.congregationKey = congregationKey;
        // The new brother has only his names and congregation, with an empty extra record.
        key = doc.AddSpeaker(brother, SpeakerExtraRecord{});
        if (key == 0)
          return false;
        created.insert(folded, key);
        ++result.brothersAdded;
      }
    }
    *fields[role] = key;
  }
  return true;
}

bool CCsvImport::PutBrother(const CsvPlanRow &row) {
  const CsvBrother &from = plan.brothers[std::size_t(row.item)];
  CSpeakerTable &speakers = doc.Speakers();
  SpeakerRecord rec{};
  SpeakerExtraRecord extra{};
  // An added brother has no index and nothing to read.
  const int i = row.action == Action::Add ? -1 : speakers.SpeakerIndexOfKey(row.key);
  if (row.action != Action::Add) {
    if (speakers.ReadSpeaker(i, rec) == 0)
      return false;
    // An extra record that cannot be read is treated as empty.
    if (rec.extraRecord != 0 && !doc.ReadExtraRecord(rec.extraRecord, rec.key, extra))
      extra = SpeakerExtraRecord{};
  }
  // Kept so the old extra record can be freed if the update leaves none.
  const std::uint32_t oldExtra = rec.extraRecord;
  // His note is kept.
  for (const BrotherFieldInfo &info : BrotherFieldTable)
    info.Write(rec, extra, from.*info.text);
  rec.talks = from.talks;
  // The low two bits hold the rank and the other status bits are kept: status 0x14 with rank 2
  // gives 0x16.
  rec.status = std::uint8_t((rec.status & ~3) | from.rank);
  rec.congregationKey = row.congregationKey;
  if (row.action == Action::Add)
    return doc.AddSpeaker(rec, extra) != 0;
  if (!doc.UpdateSpeaker(i, rec, extra))
    return false;
  // An extra record left with nothing in it is freed.
  return oldExtra == 0 || rec.extraRecord != 0 || doc.FreeExtraRecord(oldExtra, row.key);
}
