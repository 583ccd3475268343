/*
 * Holds the logic of the brothers list without widgets. Fill walks the speaker index once, keeps
 * the positions that pass the mode's filters in index order, and counts the marks for the labels
 * under the list. Every row query maps a row to a position through NoneRows, which accounts for
 * the optional "(yok)" row at the top. RowText builds each row's text from the index entry plus
 * marks for availability and outgoing assignments in the given week. FindPrefix uses the index's
 * collation order to binary-search the type-ahead prefix when that order matches the shown names,
 * and scans the rows otherwise.
 */
#include "editors/BrotherListLogic.h"

#include "store/NameMatch.h"
#include "store/QrDoc.h"
#include "store/StringTable.h"
#include "store/Trim.h"

#include <algorithm>
#include <cstdlib>

namespace {

// "%1" of the role-mode caption, by role.
constexpr int RoleTexts[] = {0,
                             TextId::ElderBodyCoordinator,
                             TextId::PublicTalkCoordinator,
                             TextId::Secretary,
                             TextId::Speaker,
                             TextId::OutgoingSpeaker,
                             TextId::Chairman,
                             TextId::Reader};
// Outgoing assignments are looked for this many weeks either side.
constexpr int AssignmentReach = 7;
// Date form of the assignment mark and of the label.

} // namespace

CBrotherListLogic::CBrotherListLogic(const CQrDoc &doc, const BrotherListInput &input)
    : doc(doc), input(input) {
  // An out-of-range role becomes NoRole, which keeps RoleTexts[input.role] in Caption within the
  // array. Index 0 of RoleTexts is never read, because NoRole takes another branch.
  if (this->input.role < NoRole || this->input.role > Reader)
    this->input.role = NoRole;
}

bool CBrotherListLogic::Listed(int i, const SpeakerIndexEntry &entry) const {
  if (input.congregationFilter != 0 && entry.congregationKey != input.congregationFilter)
    return false;
  if (input.excludedCongregation != 0 && entry.congregationKey == input.excludedCongregation)
    return false;
  // The outgoing-speaker role lists only local outgoing speakers who have at least one talk.
  if (input.role == OutgoingSpeaker)
    return doc.IsLocalOutgoingSpeaker(i) && entry.talks.Any();
  return true;
}

void CBrotherListLogic::Fill() {
  const CSpeakerTable &speakers = doc.Speakers();
  rows.clear();
  rows.reserve(std::size_t(speakers.Count()));
  markCount = 0;
  suspendedCount = 0;
  bool anyUnavailable = false;
  for (int i = 0; i < speakers.Count(); ++i) {
    const SpeakerIndexEntry &entry = speakers.Entry(i);
    if (!Listed(i, entry))
      continue;
    // Positions are pushed with an increasing i, so rows stays ascending; RowOfSpeakerIndex
    // depends on this for lower_bound.
    rows.push_back(std::uint16_t(i));
    markCount += entry.congregationKey == 0;
    suspendedCount += (entry.flags & SpeakerFlags::Suspended) != 0;
    if (WeekGiven() && !doc.IsAvailable(entry.key, input.week))
      anyUnavailable = true;
  }
  // With a week the label explains the unavailable mark instead.
  if (WeekGiven())
    markCount = anyUnavailable ? 1 : 0;
  // The preselection is applied only in role mode and only when the brother is listed; otherwise
  // the previous selection carries over.
  if (input.role != NoRole && input.preselectedKey != 0) {
    const int row = RowOfKey(input.preselectedKey);
    if (row >= 0)
      selectedRow = row;
  }
  // The selection is clamped into the rows. For example, a selection of 9 with 4 rows becomes 3,
  // and with no rows it becomes 0, which the dialog then replaces with -1.
  selectedRow = std::clamp(selectedRow, 0, std::max(RowCount() - 1, 0));
}

int CBrotherListLogic::SpeakerIndexAt(int row) const {
  const int r = row - NoneRows();
  // With offerNone, row 0 is "(yok)", so row 3 maps to rows[2]; that row and any row past the end
  // give -1.
  return r >= 0 && r < int(rows.size()) ? rows[std::size_t(r)] : -1;
}

int CBrotherListLogic::RowOfSpeakerIndex(int i) const {
  const auto it = std::lower_bound(rows.begin(), rows.end(), i);
  if (it == rows.end() || *it != i)
    return -1;
  return int(it - rows.begin()) + NoneRows();
}

int CBrotherListLogic::RowOfKey(std::uint16_t key) const {
  const int i = doc.Speakers().SpeakerIndexOfKey(key);
  return doc.Speakers().IsValidIndex(i) ? RowOfSpeakerIndex(i) : -1;
}

int CBrotherListLogic::WrappedRow(int row, int step) const {
  const int count = RowCount();
  if (count == 0)
    return 0;
  // Adding count before the second modulo keeps negative steps in range: with 5 rows, row 0 and
  // step -1 give (-1 % 5 + 5) % 5 = 4.
  return ((row + step) % count + count) % count;
}

QString CBrotherListLogic::RowText(int row) const {
  if (input.offerNone && row == 0)
    return QStringLiteral("(yok)");
  const int i = SpeakerIndexAt(row);
  if (i < 0)
    return {};
  const SpeakerIndexEntry &entry = doc.Speakers().Entry(i);
  QString text = doc.Speakers().SpeakerName(i, input.congregationFilter != 0 ? 0 : 1);
  // Each mark is prepended, so the last one added comes first. A brother with no congregation who
  // is suspended and unavailable shows as "* (§) * name".
  if (entry.congregationKey == 0)
    text.prepend(QStringLiteral("* "));
  if (entry.flags & SpeakerFlags::Suspended)
    text.prepend(QStringLiteral("(§) "));
  if (!WeekGiven())
    return text;
  if (!doc.IsAvailable(entry.key, input.week))
    text.prepend(QStringLiteral("* "));
  if (input.role == OutgoingSpeaker) {
    if (entry.flags & SpeakerFlags::Servant)
      text += QStringLiteral(" (") + LoadText(TextId::MinisterialServantMark) + u')';
    // The mark begins with a tab, which the dialog's tab-stop delegate places in a date column.
    text += AssignmentMark(entry.key);
  }
  return text;
}

// Nearest week first; of two equally near weeks the earlier one.
QString CBrotherListLogic::AssignmentMark(std::uint16_t key) const {
  // No mark is given when the week is fewer than eight weeks after doc.Weeks().FirstWeek().
  if (input.week < doc.Weeks().FirstWeek() + 8)
    return {};
  for (int distance = 0; distance <= AssignmentReach; ++distance) {
    // Distance 0 checks the same week twice. For each distance, week - distance is tried before
    // week + distance, so if he is assigned at week + 2 and week - 2, the earlier date is shown.
    for (CWeek near : {input.week - distance, input.week + distance}) {
      const WeekRecord week = doc.GetWeek(near);
      if (std::find(std::begin(week.outSpeakerKeys), std::end(week.outSpeakerKeys), key) !=
          std::end(week.outSpeakerKeys))
        return QStringLiteral("\t # ") + doc.FormatWeek(near, DateFormat::ShortMonthDay, 0);
    }
  }
  return {};
}

QString CBrotherListLogic::Caption() const {
  if (input.chooseMode)
    return LoadText(TextId::ChooseSpeaker);
  if (input.role != NoRole)
    return FormatText(TextId::ChooseNamed, RoleTexts[input.role]);
  return QStringLiteral("Biraderler");
}

QString CBrotherListLogic::OkText() const {
  // In choosing forms, the loaded text gets a leading '&' so that its first letter becomes the
  // mnemonic.
  return IsChooser() ? u'&' + LoadText(TextId::Choose) : QStringLiteral("&Düzenle...");
}

QString CBrotherListLogic::CancelText() const {
  return IsChooser() ? u'&' + LoadText(TextId::Cancel) : QStringLiteral("&Kapat");
}

QString CBrotherListLogic::AddText() const {
  return IsChooser() ? u'&' + LoadText(TextId::NewSpeaker) : QStringLiteral("Birader &Ekle");
}

bool CBrotherListLogic::AddVisible() const { return !input.hideAddButton && input.role == NoRole; }

QString CBrotherListLogic::MarkLabel() const {
  if (WeekGiven())
    return FormatText2(doc.FormatWeek(input.week, DateFormat::MonthDayYear, 0),
                       TextId::NotAvailableOnWeek);
  // With a week, markCount is only 0 or 1, so this label is shown only when some listed brother is
  // unavailable; without a week, it counts the brothers with no congregation.
  return LoadText(TextId::NoCongregationMark) + QStringLiteral(" ( %1 )").arg(markCount);
}

QString CBrotherListLogic::SuspendedLabel() const {
  if (suspendedCount == 0)
    return {};
  return QStringLiteral("(§) ") + LoadText(TextId::Suspended) +
         QStringLiteral(" ( %1 )").arg(suspendedCount);
}

int CBrotherListLogic::ScanForPrefix(const QString &folded, int from) const {
  for (int row = from; row < RowCount(); ++row)
    if (FoldTurkishCase(RowText(row)).startsWith(folded))
      return row;
  return -1;
}

// Rows that can match show the bare name the index is sorted by (marked
// rows begin with "*" or "(" and never match a letter). With the Turkish
// collation, whose letters are those of the Turkish case folding, every
// name that begins with the prefix collates from the prefix itself up to
// the prefix followed by U+FFFF, which collates after every letter; only
// that run is checked by the plain rule. Other lists (another name order
// than the index's, another collation) are scanned.
int CBrotherListLogic::FindPrefix(const QString &folded) const {
  const int style = input.congregationFilter != 0 ? 0 : 1;
  const int indexStyle = doc.sortByFirstName ? 0 : 1;
  const QCollator &collator = doc.Collator();
  // The scan is used when the prefix is empty, starts with something other than a letter, or when
  // the rows are named in another order than the index is sorted by or the collation is not
  // Turkish.
  if (folded.isEmpty() || !folded[0].isLetter() || style != indexStyle ||
      collator.locale().language() != QLocale::Turkish)
    return ScanForPrefix(folded, 0);
  // A predicate factory: each bound is copied into its predicate, which compares the trimmed
  // index-style name of a position under the document's collator.
  const auto below = [&](const QString &bound) {
    return [&, bound](std::uint16_t i) {
      return collator.compare(TrimBoth(doc.Speakers().SpeakerName(i, style)), bound) < 0;
    };
  };
  const auto first = std::partition_point(rows.begin(), rows.end(), below(folded));
  // first is the first row that does not collate below the prefix, and last is the first row that
  // does not collate below the prefix followed by U+FFFF. Only rows between them can begin with
  // the prefix.
  const auto last = std::partition_point(first, rows.end(), below(folded + QChar(0xFFFF)));
  for (auto it = first; it != last; ++it) {
    const int row = int(it - rows.begin()) + NoneRows();
    // The shown text is checked again, folded, because it may carry marks the collated name lacks.
    // The iterator offset is shifted by NoneRows to give the list row.
    if (FoldTurkishCase(RowText(row)).startsWith(folded))
      return row;
  }
  return -1;
}
