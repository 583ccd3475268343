/*
 * Turns the bytes of a congregations or brothers spreadsheet file into a plan without writing
 * anything. Plan reads the records and checks that the header is of the asked kind. It parses each
 * data row into a CsvCongregation, a CsvBrother or a bad row. PlanCongregations or PlanBrothers
 * then matches each parsed row against the document by folded name and sets it to Add, Change or
 * Same, listing the header texts of the columns that change. CheckKeys comes last and refuses the
 * whole plan when the free keys cannot hold what would be added. Folder keeps every name
 * comparison on one locale, and Members indexes the existing brothers by congregation and folded
 * name for both planners.
 */
#include "exchange/CsvPlan.h"

#include "exchange/FileActions.h"
#include "store/NameMatch.h"
#include "store/QrDoc.h"
#include "store/Trim.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstring>

namespace {

using Action = CsvPlanRow::Action;

// Keys are 16-bit; key 0 is nobody. Circuits take 30001..30999.
constexpr int KeyCount = 65535;
// The number of keys in 30001..30999; CheckKeys compares the circuits a file would create against
// what is left of it.
constexpr int CircuitKeyCount = 999;

// Names compared as the duplicate checks compare them.
class Folder {
public:
  // The locale is taken from the document's collator, so every fold made during planning uses the
  // same locale.
  explicit Folder(const CQrDoc &doc) : locale(doc.Collator().locale()) {}
  QString operator()(const QString &name) const { return FoldedName(locale, name); }
  // A brother within a congregation.
  QString operator()(std::uint16_t congregation, const QString &name) const {
    // The tab keeps the key apart from the name: congregation 1 with "2 Ali" gives "1\t2 Ali",
    // while congregation 12 with "Ali" gives "12\tAli". A brother of no congregation folds under
    // "0".
    return QString::number(congregation) + u'\t' + FoldedName(locale, name);
  }

private:
  QLocale locale;
};

// Every brother by his congregation and name; the first in index order
// answers to a name.
QHash<QString, std::uint16_t> Members(const CQrDoc &doc, const Folder &fold) {
  QHash<QString, std::uint16_t> members;
  for (const SpeakerIndexEntry &entry : doc.Speakers().Entries()) {
    // Both parts are trimmed and joined by one space, so stored padding does not stop a match.
    const QString name = TrimBoth(RecordText::Read(entry.firstName)) + u' ' +
                         TrimBoth(RecordText::Read(entry.lastName));
    const QString key = fold(entry.congregationKey, name);
    if (!members.contains(key))
      members.insert(key, entry.key);
  }
  return members;
}

// Adds the column's header text to the changes when the values differ.
class ChangeList {
public:
  // The header is copied once per list; out is the plan row's changes, filled in header order as
  // columns are visited.
  ChangeList(CsvKind kind, QStringList &out) : header(CsvColumns::Header(kind)), out(out) {}
  // Blanks around a stored text are no difference the file could show.
  void Text(int column, const QString &now, const QString &then) {
    // Only the stored side is trimmed here, because RowReader::Cell has already trimmed the file's
    // cell.
    Mark(column, TrimBoth(now) != then);
  }
  void Mark(int column, bool differs) {
    // header.value gives an empty text for a column outside the header.
    if (differs)
      out << header.value(column);
  }

private:
  const QStringList header;
  QStringList &out;
};

// Whether a cell other than a congregation's text would change what is stored.
bool CellDiffers(const CongregationRecord &rec, const CsvCongregation &c, const CsvPlanRow &row,
                 int column) {
  using namespace CsvColumns;
  // Indexed by role, matching the consecutive EldersCoordinator, TalkCoordinator and Secretary
  // columns that the role index below is computed from.
  const std::uint16_t now[] = {rec.eldersCoordinatorKey, rec.talkCoordinatorKey, rec.secretaryKey};
  switch (column) {
  case Circuit:
    // A circuit the import will create has key 0 on both sides, so naming it still counts as a
    // change even when the stored circuit is also 0.
    return rec.circuitKey != row.circuitKey || (row.circuitKey == 0 && !c.circuit.isEmpty());
  case DayOdd:
    // A day of -1 means the cell was empty and the stored day is kept, so it never differs;
    // otherwise the stored day is turned into 0 = Monday before comparing.
    return c.dayOdd >= 0 && CCongregationTable::DaysAfterMonday(rec.meetingDayOdd) != c.dayOdd;
  case DayEven:
    return c.dayEven >= 0 && CCongregationTable::DaysAfterMonday(rec.meetingDayEven) != c.dayEven;
  case EldersCoordinator:
  case TalkCoordinator:
  case Secretary: {
    const std::size_t role = std::size_t(column - EldersCoordinator);
    // A coordinator to be created is always a change. A blank cell leaves the planned key at 0, so
    // a stored coordinator the file leaves out also counts as a change.
    return row.createCoordinator[role] || now[role] != row.coordinators[role];
  }
  default:
    return false;
  }
}

// Each column is either a stored text read through its field info and compared by member pointer,
// or left to CellDiffers.
void CongregationChanges(const CongregationRecord &rec, const CsvCongregation &c, CsvPlanRow &row) {
  ChangeList changes(CsvKind::Congregations, row.changes);
  for (int column = 0; column < CsvColumns::CongregationColumns; ++column) {
    if (const CongregationFieldInfo *info = CsvColumns::CongregationFieldOfColumn(column))
      changes.Text(column, info->stored.Read(rec), c.*info->text);
    else
      changes.Mark(column, CellDiffers(rec, c, row, column));
  }
}

void BrotherChanges(const CQrDoc &doc, const SpeakerRecord &rec, const CsvBrother &b,
                    CsvPlanRow &row) {
  using namespace CsvColumns;
  SpeakerExtraRecord extra{};
  // The extra record is read only when the brother has one. If the read fails, it is zeroed, so
  // its fields compare as empty texts.
  if (rec.extraRecord != 0 && !doc.ReadExtraRecord(rec.extraRecord, rec.key, extra))
    extra = SpeakerExtraRecord{};
  ChangeList changes(CsvKind::Brothers, row.changes);
  for (int column = 0; column < BrotherColumns; ++column)
    if (const BrotherFieldInfo *info = BrotherFieldOfColumn(column))
      changes.Text(column, info->Read(rec, extra), b.*info->text);
  // The low two bits of status are compared with the file's rank of 0, 1 or 2.
  changes.Mark(Rank, (rec.status & 3) != b.rank);
  // Talk sets are compared byte for byte over the size of the record's set.
  changes.Mark(Talks, std::memcmp(&rec.talks, &b.talks, sizeof rec.talks) != 0);
}

// The header first, then the rows; false (with the refusal) when the file
// is not ours or not of this kind.
bool ReadRecords(CsvKind kind, QByteArrayView bytes, std::vector<CsvRecord> &records,
                 QString &refusal) {
  // Parse fills the refusal itself when the bytes cannot be split into records.
  if (!CsvFile::Parse(bytes, records, &refusal))
    return false;
  if (records.empty()) {
    refusal = QStringLiteral("Dosya boş: başlık satırı da yok.");
    return false;
  }
  // An unrecognized header gives no kind, and comparing an empty optional with kind is false.
  const std::optional<CsvKind> found = CsvColumns::KindOfHeader(records.front().fields);
  if (found == kind)
    return true;
  // A header of the other kind gets a refusal naming the mix-up; an unknown header gets one that
  // lists the expected columns.
  if (found)
    refusal = kind == CsvKind::Congregations
                  ? QStringLiteral("Bu bir biraderler dosyası; cemaatler olarak alınmaz.")
                  : QStringLiteral("Bu bir cemaatler dosyası; biraderler olarak alınmaz.");
  else
    refusal = QStringLiteral("Dosyanın başlık satırı tanınmıyor; yalnız Quoril'in yazdığı "
                             "sütunlarla bir dosya alınır:\n") +
              CsvColumns::Header(kind).join(QStringLiteral(", "));
  return false;
}

} // namespace

int CsvPlan::Count(CsvPlanRow::Action action) const {
  int count = 0;
  // The bool comparison adds 0 or 1 per row.
  for (const CsvPlanRow &row : rows)
    count += row.action == action;
  return count;
}

bool CsvPlan::HasChanges() const {
  // A refusal blocks applying even when rows would be added.
  return refusal.isEmpty() && (Count(Action::Add) > 0 || Count(Action::Change) > 0);
}

bool CCsvPlanner::ReadFile(const QString &path, QByteArray *bytes, QString *error) {
  // The limit appears in the message in whole megabytes, rounded down by the integer division.
  if (FileActions::Plain().ReadFile(path, CsvFile::MaxBytes, bytes))
    return true;
  *error =
      QStringLiteral("%1 okunamadı: düzenli bir dosya değil, okunamıyor ya da %2 MB'tan büyük.")
          .arg(path)
          .arg(CsvFile::MaxBytes / (1024 * 1024));
  return false;
}

std::uint16_t CCsvPlanner::CircuitKeyOfName(const CQrDoc &doc, const QString &name) {
  const Folder fold(doc);
  const QString wanted = fold(name);
  // Scans the circuits in record order and returns the first match; stored names are trimmed
  // before folding.
  for (const CircuitRecord &rec : doc.Circuits().Records())
    if (fold(TrimBoth(RecordText::Read(rec.name))) == wanted)
      return rec.key;
  return 0;
}

CsvPlan CCsvPlanner::Plan(const CQrDoc &doc, CsvKind kind, QByteArrayView bytes) {
  CsvPlan plan;
  // The kind is set before reading, so even a refused plan tells which file it was.
  plan.kind = kind;
  std::vector<CsvRecord> records;
  if (!ReadRecords(kind, bytes, records, plan.refusal))
    return plan;
  // Record 0 is the header. A row that parses is kept and skips the push below, while a failing
  // row leaves its problem in bad.
  for (std::size_t r = 1; r < records.size(); ++r) {
    CsvBadRow bad;
    if (kind == CsvKind::Congregations) {
      CsvCongregation row;
      if (CsvRows::ReadCongregation(records[r], row, bad)) {
        plan.congregations.push_back(row);
        continue;
      }
    } else {
      CsvBrother row;
      if (CsvRows::ReadBrother(records[r], row, bad)) {
        plan.brothers.push_back(row);
        continue;
      }
    }
    plan.bad.push_back(bad);
  }
  if (kind == CsvKind::Congregations)
    PlanCongregations(doc, plan);
  else
    PlanBrothers(doc, plan);
  // Matching appends Repeated, NoCongregation and Unreadable rows after the parse failures. The
  // stable sort restores line order without reordering entries of the same line.
  std::stable_sort(plan.bad.begin(), plan.bad.end(),
                   [](const CsvBadRow &a, const CsvBadRow &b) { return a.line < b.line; });
  // Runs last because it needs the Add count and the new circuit and brother lists built by the
  // planners.
  CheckKeys(doc, plan);
  return plan;
}

void CCsvPlanner::PlanCongregations(const CQrDoc &doc, CsvPlan &plan) {
  const Folder fold(doc);
  const QHash<QString, std::uint16_t> members = Members(doc, fold);
  const CCongregationTable &congregations = doc.Congregations();
  QHash<QString, std::uint16_t> circuits;
  for (const CircuitRecord &rec : doc.Circuits().Records())
    circuits.insert(fold(TrimBoth(RecordText::Read(rec.name))), rec.key);
  QSet<QString> seen;
  QSet<QString> newCircuits;
  for (std::size_t i = 0; i < plan.congregations.size(); ++i) {
    const CsvCongregation &c = plan.congregations[i];
    // The second and later rows with the same folded name become bad rows pointing at the header's
    // first column; only the first is planned.
    if (seen.contains(fold(c.name))) {
      plan.bad.push_back(
          {c.line, CsvProblem::Repeated, CsvColumns::Header(plan.kind).front(), c.name});
      continue;
    }
    seen.insert(fold(c.name));
    CsvPlanRow row;
    row.line = c.line;
    row.item = int(i);
    row.name = c.name;
    // The position is 1-based with 0 for no match, so pos is -1 for a congregation the import
    // would add.
    const int pos =
        congregations.FindCongregationByName(c.name, false, CCongregationTable::QuietCheck) - 1;
    CongregationRecord rec{};
    // A read result of 0 is a failure, and the row is dropped as Unreadable. For a new
    // congregation rec stays zeroed, so it has no stored coordinators.
    if (pos >= 0 && congregations.ReadCongregation(pos, rec) == 0) {
      plan.bad.push_back({c.line, CsvProblem::Unreadable, QString(), c.name});
      continue;
    }
    // Key 0 leaves the row at its default action, Add.
    row.key = pos >= 0 ? congregations.EntryAt(pos)->key : 0;
    row.circuitKey = c.circuit.isEmpty() ? 0 : circuits.value(fold(c.circuit));
    // An unknown circuit keeps key 0 and is listed once per folded name, using the first spelling
    // met.
    if (!c.circuit.isEmpty() && row.circuitKey == 0 && !newCircuits.contains(fold(c.circuit))) {
      newCircuits.insert(fold(c.circuit));
      plan.newCircuits << c.circuit;
    }
    const std::uint16_t now[] = {rec.eldersCoordinatorKey, rec.talkCoordinatorKey,
                                 rec.secretaryKey};
    for (std::size_t role = 0; role < CsvCongregation::Roles; ++role) {
      const CsvPerson &person = c.coordinators[role];
      if (person.name.isEmpty())
        continue;
      // Among his congregation's brothers, or the one who holds the office
      // now wherever he is.
      std::uint16_t key = row.key ? members.value(fold(row.key, person.name)) : 0;
      // If he is not found among the congregation's brothers, the present holder of the office
      // still matches by simplified name, even when he belongs to another congregation.
      if (key == 0 && now[role] != 0 &&
          fold(doc.Speakers().SpeakerNameByKey(now[role], 0).simplified()) == fold(person.name))
        key = now[role];
      row.coordinators[role] = key;
      row.createCoordinator[role] = key == 0;
    }
    // Within one row, a person named in two roles is listed once, so one name given as elders
    // coordinator and secretary yields one new brother.
    QSet<QString> created;
    for (std::size_t role = 0; role < CsvCongregation::Roles; ++role)
      if (row.createCoordinator[role] && !created.contains(fold(c.coordinators[role].name))) {
        created.insert(fold(c.coordinators[role].name));
        plan.newBrothers << QStringLiteral("%1 (%2)").arg(c.coordinators[role].name, c.name);
      }
    // Only existing congregations get a change list; a new one stays Add with no changes.
    if (row.key != 0) {
      CongregationChanges(rec, c, row);
      row.action = row.changes.isEmpty() ? Action::Same : Action::Change;
    }
    plan.rows.push_back(row);
  }
}

void CCsvPlanner::PlanBrothers(const CQrDoc &doc, CsvPlan &plan) {
  const Folder fold(doc);
  const QHash<QString, std::uint16_t> members = Members(doc, fold);
  const CCongregationTable &congregations = doc.Congregations();
  const CSpeakerTable &speakers = doc.Speakers();
  QSet<QString> seen;
  for (std::size_t i = 0; i < plan.brothers.size(); ++i) {
    const CsvBrother &b = plan.brothers[i];
    CsvPlanRow row;
    row.line = b.line;
    row.item = int(i);
    // An empty congregation cell leaves congregationKey 0, a brother of no congregation. A named
    // congregation that is not found makes the row bad.
    if (!b.congregation.isEmpty()) {
      const int pos = congregations.FindCongregationByName(b.congregation, false,
                                                           CCongregationTable::QuietCheck) -
                      1;
      if (pos < 0) {
        plan.bad.push_back({b.line, CsvProblem::NoCongregation,
                            CsvColumns::Header(plan.kind)[CsvColumns::BrotherCongregation],
                            b.congregation});
        continue;
      }
      row.congregationKey = congregations.EntryAt(pos)->key;
    }
    // The key includes the congregation, so the same name in two congregations is two brothers;
    // only a repeat within one congregation is Repeated.
    const QString member = fold(row.congregationKey, b.Name());
    if (seen.contains(member)) {
      plan.bad.push_back({b.line, CsvProblem::Repeated, QString(), b.Name()});
      continue;
    }
    seen.insert(member);
    row.name = b.congregation.isEmpty() ? b.Name() + QStringLiteral(" (cemaatsiz)")
                                        : QStringLiteral("%1 (%2)").arg(b.Name(), b.congregation);
    // No existing brother under this key means 0 and the row stays Add.
    row.key = members.value(member);
    if (row.key != 0) {
      SpeakerRecord rec{};
      // A read result of 0 is a failure.
      if (speakers.ReadSpeaker(speakers.SpeakerIndexOfKey(row.key), rec) == 0) {
        plan.bad.push_back({b.line, CsvProblem::Unreadable, QString(), b.Name()});
        continue;
      }
      BrotherChanges(doc, rec, b, row);
      row.action = row.changes.isEmpty() ? Action::Same : Action::Change;
    }
    plan.rows.push_back(row);
  }
}

void CCsvPlanner::CheckKeys(const CQrDoc &doc, CsvPlan &plan) {
  const int added = plan.Count(Action::Add);
  // New brothers come from Add rows in a brothers file, and from the coordinators to create in a
  // congregations file.
  const int brothers = plan.kind == CsvKind::Brothers ? added : int(plan.newBrothers.size());
  // Free keys are KeyCount minus what exists: with 65530 congregations, 6 additions exceed the 5
  // free keys and refuse the plan. Only the first failing check sets the refusal.
  if (plan.kind == CsvKind::Congregations && added > KeyCount - int(doc.Congregations().Count()))
    plan.refusal =
        QStringLiteral("%1 yeni cemaat eklenemez: bu kadar boş cemaat numarası yok.").arg(added);
  else if (brothers > KeyCount - doc.Speakers().Count())
    plan.refusal = QStringLiteral("%1 yeni birader eklenemez: bu kadar boş birader numarası yok.")
                       .arg(brothers);
  else if (plan.newCircuits.size() > CircuitKeyCount - doc.Circuits().Count())
    plan.refusal = QStringLiteral("%1 yeni çevre eklenemez: bu kadar boş çevre numarası yok.")
                       .arg(plan.newCircuits.size());
}
