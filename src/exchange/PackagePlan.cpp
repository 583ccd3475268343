/*
 * Works out, without changing the document, what importing a package would do. Plan trims the
 * chosen name and cuts it to the stored width, then PlanCongregation finds an existing
 * congregation of that name and settles the circuit, and PlanBrothers sorts every package brother
 * into a row and lists the congregation's brothers to take out. A refusal from either earlier step
 * ends planning there, so a refused plan may have no rows. Preselection, Count and CheckSelection
 * read a selection vector whose entries follow the rows by position.
 */
#include "exchange/PackagePlan.h"

#include "store/QrDoc.h"
#include "store/Trim.h"

#include <QHash>
#include <QSet>

#include <unordered_set>

namespace {

// Keys are 16-bit; key 0 is nobody.
constexpr int KeyCount = 65535;

// Folds names to lower case by the collator's locale, so members and package brothers whose names
// differ only in case compare equal; both sides must go through the same fold.
class NameFolder {
public:
  explicit NameFolder(const CQrDoc &doc) : locale(doc.Collator().locale()) {}
  QString operator()(const QString &name) const { return locale.toLower(name); }

private:
  QLocale locale;
};

} // namespace

// One entry per row, in row order: Repeated rows and namesakes of our own congregation are never
// preselected. For rows New, Namesake (not ours), Repeated with withNamesakes false the result is
// true, false, false.
std::vector<bool> PackagePlan::Preselection(bool withNamesakes) const {
  std::vector<bool> selection;
  selection.reserve(rows.size());
  for (const PackageRow &row : rows)
    selection.push_back(row.Preselected() &&
                        (withNamesakes || row.kind != PackageRow::Kind::Namesake));
  return selection;
}

// Stops at the shorter of rows and selection, so rows past the end of a short selection count as
// not chosen.
int PackagePlan::Count(const std::vector<bool> &selection, PackageRow::Kind kind) const {
  int count = 0;
  for (std::size_t r = 0; r < rows.size() && r < selection.size(); ++r)
    count += selection[r] && rows[r].kind == kind;
  return count;
}

PackagePlan CPackagePlanner::Plan(const CQrDoc &doc, const Package &package, const QString &name,
                                  int circuitKey) {
  PackagePlan plan;
  plan.name = TrimBoth(name.isEmpty() ? package.congregation.name : name)
                  .left(PackageWidth::CongregationName);
  // An empty name is refused before any lookup, so the plan has no congregation key and no rows.
  if (plan.name.isEmpty()) {
    plan.refusal = QStringLiteral("Cemaatin adı boş.");
    return plan;
  }
  PlanCongregation(doc, package, plan, circuitKey);
  if (!plan.refusal.isEmpty())
    return plan;
  PlanBrothers(doc, package, plan);
  return plan;
}

void CPackagePlanner::PlanCongregation(const CQrDoc &doc, const Package &package, PackagePlan &plan,
                                       int circuitKey) {
  const CCongregationTable &congregations = doc.Congregations();
  // The table answers with a one-based position and 0 for no match, hence the minus one; entry is
  // tested for null before any use.
  const int pos =
      congregations.FindCongregationByName(plan.name, false, CCongregationTable::QuietCheck) - 1;
  const CongregationIndexEntry *entry = congregations.EntryAt(pos);
  // A zero ourCongregationKey means none is set, so it never refuses a congregation.
  if (entry && doc.ourCongregationKey != 0 && entry->key == doc.ourCongregationKey) {
    plan.refusal = QStringLiteral("Bu paket kendi cemaatimizin (%1) verilerini taşıyor; "
                                  "kendi cemaatimiz paketten alınmaz.")
                       .arg(RecordText::Read(entry->name));
    return;
  }
  plan.congregationKey = entry ? entry->key : 0;
  plan.circuitName = package.congregation.circuitName;
  // A caller's circuit wins when it is 0 (no circuit) or a key the circuit table knows; a -1 or
  // unknown key falls back to the existing congregation's circuit, and for a new congregation to
  // the package's circuit looked up by name.
  if (circuitKey >= 0 && (circuitKey == 0 || doc.Circuits().CircuitPositionOfKey(circuitKey) > 0))
    plan.circuitKey = std::uint16_t(circuitKey);
  else if (entry)
    plan.circuitKey = entry->circuitKey;
  else
    plan.circuitKey = doc.Circuits().CircuitKeyOfName(plan.circuitName);
  // Set only when nothing settled the circuit: a new congregation, no circuit from the caller, a
  // named circuit and a lookup that gave 0.
  plan.circuitMissing =
      !entry && circuitKey < 0 && plan.circuitKey == 0 && !plan.circuitName.isEmpty();
}

// Matched within the congregation first, by one pass over the index; then
// a namesake anywhere else, who would be moved. Brothers of the
// congregation whose keys were not matched are taken out.
void CPackagePlanner::PlanBrothers(const CQrDoc &doc, const Package &package, PackagePlan &plan) {
  const NameFolder fold(doc);
  const CSpeakerTable &speakers = doc.Speakers();
  QHash<QString, std::uint16_t> members;
  std::vector<std::uint16_t> memberKeys;
  // For a new congregation the member map stays empty, so no row can be Matched and nobody is
  // taken out.
  if (plan.congregationKey != 0)
    for (const SpeakerIndexEntry &entry : speakers.Entries()) {
      if (entry.congregationKey != plan.congregationKey)
        continue;
      memberKeys.push_back(entry.key);
      const QString folded = fold(TrimBoth(RecordText::Read(entry.firstName)) + u' ' +
                                  TrimBoth(RecordText::Read(entry.lastName)));
      // Members sharing a folded name are reached only through the first; the later ones can never
      // be matched, so they end up taken out below.
      if (!members.contains(folded)) // the first in index order answers to the name
        members.insert(folded, entry.key);
    }
  QSet<QString> seen;
  std::unordered_set<std::uint16_t> matched;
  plan.rows.reserve(package.brothers.size());
  for (std::size_t b = 0; b < package.brothers.size(); ++b) {
    PackageRow row;
    row.brother = int(b);
    const QString name = package.brothers[b].Name();
    const QString folded = fold(name);
    // seen holds the folded names of all earlier brothers, matched or not, so a second brother
    // named like an earlier New one is Repeated as well.
    if (seen.contains(folded)) {
      row.kind = PackageRow::Kind::Repeated;
    } else if (const auto it = members.constFind(folded); it != members.constEnd()) {
      row.kind = PackageRow::Kind::Matched;
      row.speakerKey = it.value();
      matched.insert(row.speakerKey);
    } else if (const int i = speakers.FindSpeakerByName(name, false, CSpeakerTable::QuietCheck) - 1;
               i >= 0) {
      row.kind = PackageRow::Kind::Namesake;
      row.speakerKey = speakers.Entry(i).key;
      const std::uint16_t now = speakers.Entry(i).congregationKey;
      row.elsewhere = doc.Congregations().CongregationNameByKey(now, false);
      // True only when our key is set and equal, which keeps the row out of the preselection.
      row.ours = now != 0 && now == doc.ourCongregationKey;
    }
    seen.insert(folded);
    plan.rows.push_back(row);
  }
  for (std::uint16_t key : memberKeys)
    if (!matched.count(key)) {
      plan.takeOut.push_back(key);
      // takeOutWeeks is filled in step with takeOut, so the two vectors share positions.
      plan.takeOutWeeks.push_back(AssignedWeeks(doc, key));
    }
}

// Counts the weeks from the week after today, or from the window's first week when that is later,
// through the window's last week in which the brother has any duty. With today 10 and a window of
// 5 to 14 it looks at weeks 11 to 14, so at most 4.
int CPackagePlanner::AssignedWeeks(const CQrDoc &doc, std::uint16_t key) {
  const CWeekTable &window = doc.Weeks();
  int weeks = 0;
  for (CWeek w = std::max(doc.TodayWeek() + 1, window.FirstWeek()); w <= window.LastWeek(); ++w)
    weeks += doc.AssignmentOf(key, w, Duty::None) != Duty::None;
  return weeks;
}

QString CPackagePlanner::CheckSelection(const CQrDoc &doc, const PackagePlan &plan,
                                        const std::vector<bool> &selection) {
  // Key 0 is nobody, so at most KeyCount congregations fit and a new one needs a free key.
  if (plan.IsNewCongregation() && int(doc.Congregations().Count()) >= KeyCount)
    return QStringLiteral("Yeni cemaat eklenemez: bütün cemaat numaraları kullanılıyor.");
  const int added = plan.Count(selection, PackageRow::Kind::New);
  // Only New rows take keys; Matched and Namesake rows reuse theirs. With 65530 brothers and 7
  // chosen New rows, free is 5 and the selection is refused; a negative free is shown as 0.
  const int free = KeyCount - doc.Speakers().Count();
  if (added > free)
    return QStringLiteral("%1 yeni birader eklenemez: yalnız %2 birader numarası boş.")
        .arg(added)
        .arg(std::max(free, 0));
  return {};
}
