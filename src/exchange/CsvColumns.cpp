/*
 * Maps the field tables to CSV column positions and back, builds the two header rows, recognises a
 * header row, and converts days and ranks between numbers and their Turkish text. Every comparison
 * ignores case by Turkish rules and surrounding spaces. The column of each table field is found
 * once per kind, by looking up the field's csvHeader in the header list.
 */
#include "exchange/CsvColumns.h"

#include "store/NameMatch.h"
#include "store/StringTable.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// DayName adds 0..6 to this id, so the seven day names must follow one another in the string table
// starting at Monday.
constexpr int FirstDayText = TextId::Monday; // Monday .. Sunday

const QLocale &Turkish() {
  // Built once on first use and shared by every comparison.
  static const QLocale locale(QLocale::Turkish, QLocale::Turkey);
  return locale;
}

bool SameText(const QString &a, const QString &b) {
  return SameNameIgnoringCase(Turkish(), a.trimmed(), b.trimmed());
}

template <class Field> QString HeaderOf(Field field) {
  return QString::fromUtf8(FieldInfo(field).csvHeader);
}

// Column by field, found once from the header.
template <std::size_t N, class Info>
std::array<int, N> ColumnsOf(CsvKind kind, const Info (&table)[N]) {
  std::array<int, N> out{};
  const QStringList header = CsvColumns::Header(kind);
  for (const Info &info : table)
    out[std::size_t(info.field)] = int(header.indexOf(HeaderOf(info.field)));
  return out;
}

template <std::size_t N, class Info> const Info *FieldAtColumn(const Info (&table)[N], int column) {
  for (const Info &info : table)
    if (CsvColumns::ColumnOf(info.field) == column)
      return &info;
  return nullptr;
}

} // namespace

namespace CsvColumns {

QStringList Header(CsvKind kind) {
  if (kind == CsvKind::Congregations)
    return {HeaderOf(CongregationField::Name),
            QStringLiteral("Çevre"),
            HeaderOf(CongregationField::HallAddress1),
            HeaderOf(CongregationField::HallAddress2),
            HeaderOf(CongregationField::Phone1),
            HeaderOf(CongregationField::Phone2),
            QStringLiteral("Tek Yıllar Günü"),
            HeaderOf(CongregationField::MeetingTimeOdd),
            QStringLiteral("Çift Yıllar Günü"),
            HeaderOf(CongregationField::MeetingTimeEven),
            QStringLiteral("İhtiyarlar Kurulu Koordinatörü"),
            QStringLiteral("Umumi Konuşma Koordinatörü"),
            QStringLiteral("Yazman")};
  return {HeaderOf(BrotherField::FirstName), HeaderOf(BrotherField::LastName),
          QStringLiteral("Cemaat"),          HeaderOf(BrotherField::Phone1),
          HeaderOf(BrotherField::Phone2),    HeaderOf(BrotherField::Phone3),
          HeaderOf(BrotherField::Email),     HeaderOf(BrotherField::Address1),
          HeaderOf(BrotherField::Address2),  QStringLiteral("Görev"),
          QStringLiteral("Konuşmalar")};
}

int ColumnOf(CongregationField field) {
  // Computed on the first call and kept for later ones.
  static const auto columns = ColumnsOf(CsvKind::Congregations, CongregationFieldTable);
  return columns[std::size_t(field)];
}

int ColumnOf(BrotherField field) {
  static const auto columns = ColumnsOf(CsvKind::Brothers, BrotherFieldTable);
  return columns[std::size_t(field)];
}

const CongregationFieldInfo *CongregationFieldOfColumn(int column) {
  return FieldAtColumn(CongregationFieldTable, column);
}

const BrotherFieldInfo *BrotherFieldOfColumn(int column) {
  return FieldAtColumn(BrotherFieldTable, column);
}

std::optional<CsvKind> KindOfHeader(const QStringList &fields) {
  QStringList cells = fields;
  // A row whose cells match the 13 congregation names but end in two empty cells, as spreadsheets
  // often save, still matches.
  while (!cells.isEmpty() && cells.last().trimmed().isEmpty())
    cells.removeLast();
  for (const CsvKind kind : {CsvKind::Congregations, CsvKind::Brothers}) {
    const QStringList header = Header(kind);
    // The count and every cell must match in order; a header with two columns swapped is not
    // recognised.
    bool same = cells.size() == header.size();
    for (qsizetype c = 0; same && c < cells.size(); ++c)
      same = SameText(cells[c], header[c]);
    if (same)
      return kind;
  }
  return std::nullopt;
}

QString KindName(CsvKind kind) {
  return kind == CsvKind::Congregations ? QStringLiteral("congregations")
                                        : QStringLiteral("brothers");
}

// An out-of-range day is clamped: 9 gives Sunday, -1 gives Monday.
QString DayName(int day) { return LoadText(FirstDayText + std::clamp(day, 0, 6)); }

int DayOfName(const QString &text) {
  for (int day = 0; day < 7; ++day)
    if (SameText(text, DayName(day)))
      return day;
  return -1;
}

QString RankName(int rank) {
  switch (rank) {
  case 1:
    return QStringLiteral("Hizmet Görevlisi");
  case 2:
    return QStringLiteral("İhtiyar");
  // Rank 0 gives empty text, so RankOfName reads a blank cell as 0.
  default:
    return {};
  }
}

int RankOfName(const QString &text) {
  // Because RankName(0) is empty, an all-space cell reads as 0 after trimming, while any text that
  // is neither rank name gives -1.
  for (int rank = 0; rank < 3; ++rank)
    if (SameText(text, RankName(rank)))
      return rank;
  return -1;
}

} // namespace CsvColumns
