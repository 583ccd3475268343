/*
 * Keeps a copy of each local speaker entry's role bits and two lists of entry numbers over them.
 * editRows holds the entries whose trimmed name is not empty, and rows holds the subset shown in
 * the result list. Edits change only the copy. FillRows rebuilds rows at construction and on each
 * mode toggle. Ok records the chosen brother's speaker index + 1, and ApplyTo writes the copied
 * roles into a target document and saves them.
 */
#include "editors/DutyListLogic.h"

#include "store/BitHelpers.h"
#include "store/QrDoc.h"
#include "store/Trim.h"

CDutyListLogic::CDutyListLogic(const CQrDoc &doc, const DutyListInput &input)
    : doc(doc), in(input) {
  const auto &entries = doc.LocalSpeakers().Entries();
  // roles is indexed by entry number and has a slot even for unnamed entries, so ApplyTo can match
  // it to the list entry by entry.
  roles.reserve(entries.size());
  for (std::size_t e = 0; e < entries.size(); ++e) {
    roles.push_back(entries[e].roles);
    if (!NameOf(int(e)).isEmpty())
      editRows.push_back(int(e));
  }
  FillRows();
}

QString CDutyListLogic::NameOf(int entry) const {
  const int index = doc.LocalSpeakers().Entries()[std::size_t(entry)].speakerIndex;
  // Trimmed at both ends; an empty result keeps the entry out of the edit list.
  return TrimBoth(doc.Speakers().SpeakerName(index, 0));
}

QString CDutyListLogic::Caption() const {
  if (in.dutyReport)
    return QStringLiteral("Seç");
  // Role 2 is chairman and 4 is reader; every other value captions as outgoing speakers.
  switch (in.role) {
  case 2:
    return QStringLiteral("Başkanlar");
  case 4:
    return QStringLiteral("Okuyucular");
  default:
    return QStringLiteral("Dışarı Giden Konuşmacılar");
  }
}

QString CDutyListLogic::ToggleText() const {
  return editMode ? QStringLiteral("Listeyi Görüntüle") : QStringLiteral("Listeyi Düzenle");
}

QString CDutyListLogic::OkText() const {
  return in.chooser ? QStringLiteral("Seç") : QStringLiteral("&Tamam");
}

void CDutyListLogic::ToggleEditMode() {
  editMode = !editMode;
  FillRows();
}

QString CDutyListLogic::EditText(int row) const {
  const int entry = editRows[std::size_t(row)];
  QString text = NameOf(entry);
  const int index = doc.LocalSpeakers().Entries()[std::size_t(entry)].speakerIndex;
  if (doc.Speakers().Entry(index).flags & SpeakerFlags::Suspended)
    text += QStringLiteral(" (Askıya alındı)");
  return text;
}

bool CDutyListLogic::EditSelected(int row) const {
  // Edit row to entry number to that entry's bit for the input role in the copy.
  return TestFlag(roles[std::size_t(editRows[std::size_t(row)])], in.role);
}

void CDutyListLogic::SetEditSelection(const std::vector<int> &selectedRows) {
  // Every edit row is rewritten, so rows missing from selectedRows lose the role. For example,
  // editRows {0,2,5} with selection {1} sets the flag on entry 2 and clears it on entries 0 and 5;
  // out-of-range rows are ignored.
  std::vector<bool> on(editRows.size(), false);
  for (int row : selectedRows)
    if (row >= 0 && row < EditRows())
      on[std::size_t(row)] = true;
  for (std::size_t row = 0; row < editRows.size(); ++row) {
    SetFlag(roles[std::size_t(editRows[row])], in.role, on[row]);
  }
}

bool CDutyListLogic::Unavailable(int entry) const {
  // With no week given, no brother is marked unavailable.
  if (in.week.IsNone())
    return false;
  const std::uint16_t key = doc.LocalSpeakers().Entries()[std::size_t(entry)].speakerKey;
  return !doc.IsAvailable(key, in.week);
}

void CDutyListLogic::FillRows() {
  rows.clear();
  anyUnavailable = false;
  for (int entry : editRows) {
    // A duty report shows brothers with at least one duty ahead, whatever their roles; otherwise
    // the copied role flag decides.
    const bool shown = in.dutyReport
                           ? doc.CountDutiesAhead(
                                 doc.LocalSpeakers().Entries()[std::size_t(entry)].speakerKey) != 0
                           : TestFlag(roles[std::size_t(entry)], in.role);
    if (!shown)
      continue;
    rows.push_back(entry);
    // Collected only over shown rows, so the note appears only when a shown name carries a mark.
    anyUnavailable = anyUnavailable || Unavailable(entry);
  }
}

QString CDutyListLogic::RowText(int row) const {
  const int entry = rows[std::size_t(row)];
  // An unavailable brother shows as "* " followed by his name.
  return (Unavailable(entry) ? QStringLiteral("* ") : QString()) + NameOf(entry);
}

int CDutyListLogic::SelectedRow() const {
  for (std::size_t row = 0; row < rows.size(); ++row)
    if (doc.LocalSpeakers().Entries()[std::size_t(rows[row])].speakerIndex + 1 == in.current)
      return int(row);
  return -1;
}

QString CDutyListLogic::UnavailableNote() const {
  if (!anyUnavailable)
    return QString();
  return QStringLiteral("* Uygun Değil - %1")
      .arg(doc.FormatWeek(in.week, DateFormat::MonthDayYear, 0));
}

bool CDutyListLogic::Ok(int selectedRow) {
  chosen = 0;
  // In edit mode nothing is chosen, even with a row selected.
  if (!editMode && selectedRow >= 0 && selectedRow < Rows())
    chosen =
        doc.LocalSpeakers().Entries()[std::size_t(rows[std::size_t(selectedRow)])].speakerIndex + 1;
  // Only a duty report needs a choice; the other uses end as OK even with chosen at 0.
  return !(in.dutyReport && chosen == 0);
}

bool CDutyListLogic::ApplyTo(CQrDoc &target) const {
  CLocalSpeakerList &list = target.LocalSpeakers();
  // Bounded by both the target's list count and the copy's size; for each entry, each of the three
  // roles is set from the copied bits.
  for (int e = 0; e < list.Count() && std::size_t(e) < roles.size(); ++e)
    for (int role : {LocalRole::Outgoing, LocalRole::Chairman, LocalRole::Reader})
      list.SetRole(e, role, TestFlag(roles[std::size_t(e)], role));
  // The save result becomes the return value.
  return target.SaveLocalRoles();
}
