#include "exchange/CsvColumns.h"

#include "store/NameMatch.h"
#include "store/StringTable.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <iterator>

namespace {

constexpr int FirstDayText = TextId::Monday; // Monday .. Sunday

const QLocale &Turkish() {
  static const QLocale locale(QLocale::Turkish, QLocale::Turkey);
  return locale;
}

bool SameText(const QString &a, const QString &b) {
  return SameNameIgnoringCase(Turkish(), a.trimmed(), b.trimmed());
}

QString HeaderOf(CongregationField field) { return QString::fromUtf8(FieldInfo(field).csvHeader); }

// Column by field, found once from the header.
const std::array<int, std::size(CongregationFieldTable)> &Columns() {
  static const auto columns = [] {
    std::array<int, std::size(CongregationFieldTable)> out{};
    const QStringList header = CsvColumns::Header(CsvKind::Congregations);
    for (const CongregationFieldInfo &info : CongregationFieldTable)
      out[std::size_t(info.field)] = int(header.indexOf(HeaderOf(info.field)));
    return out;
  }();
  return columns;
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
  return {QStringLiteral("Ad"),        QStringLiteral("Soyad"),     QStringLiteral("Cemaat"),
          QStringLiteral("Telefon 1"), QStringLiteral("Telefon 2"), QStringLiteral("Telefon 3"),
          QStringLiteral("E-posta"),   QStringLiteral("Adres 1"),   QStringLiteral("Adres 2"),
          QStringLiteral("Görev"),     QStringLiteral("Konuşmalar")};
}

int ColumnOf(CongregationField field) { return Columns()[std::size_t(field)]; }

const CongregationFieldInfo *FieldOfColumn(int column) {
  for (const CongregationFieldInfo &info : CongregationFieldTable)
    if (ColumnOf(info.field) == column)
      return &info;
  return nullptr;
}

std::optional<CsvKind> KindOfHeader(const QStringList &fields) {
  QStringList cells = fields;
  while (!cells.isEmpty() && cells.last().trimmed().isEmpty())
    cells.removeLast();
  for (const CsvKind kind : {CsvKind::Congregations, CsvKind::Brothers}) {
    const QStringList header = Header(kind);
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
  default:
    return {};
  }
}

int RankOfName(const QString &text) {
  for (int rank = 0; rank < 3; ++rank)
    if (SameText(text, RankName(rank)))
      return rank;
  return -1;
}

} // namespace CsvColumns
