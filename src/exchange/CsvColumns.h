#pragma once

#include "store/BrotherFields.h"
#include "store/CongregationFields.h"

#include <QString>
#include <QStringList>

#include <optional>

// The two kinds of spreadsheet files and their header rows. The columns
// are read by position; the header only tells the kind.
enum class CsvKind { Congregations, Brothers };

namespace CsvColumns {

enum Congregation {
  CongregationName,
  Circuit,
  HallAddress1,
  HallAddress2,
  CongregationPhone1,
  CongregationPhone2,
  DayOdd,
  TimeOdd,
  DayEven,
  TimeEven,
  EldersCoordinator,
  TalkCoordinator,
  Secretary,
  CongregationColumns
};

enum Brother {
  FirstName,
  LastName,
  BrotherCongregation,
  Phone1,
  Phone2,
  Phone3,
  Email,
  Address1,
  Address2,
  Rank,
  Talks,
  BrotherColumns
};

QStringList Header(CsvKind kind);
// The column that holds a congregation's or a brother's text in its file,
// and the text a column holds: none for the circuit, the days and the
// coordinators of a congregation, and a brother's congregation, rank and
// talks.
int ColumnOf(CongregationField field);
int ColumnOf(BrotherField field);
const CongregationFieldInfo *CongregationFieldOfColumn(int column);
const BrotherFieldInfo *BrotherFieldOfColumn(int column);
// The kind whose header this is (trailing empty cells aside); none when
// the row is not one of our headers.
std::optional<CsvKind> KindOfHeader(const QStringList &fields);
// "congregations" or "brothers", as the companion names them.
QString KindName(CsvKind kind);

// "Pazartesi" .. "Pazar" for 0 = Monday .. 6 = Sunday.
QString DayName(int day);
// 0 = Monday .. 6 = Sunday, ignoring case; -1 when the text is no weekday.
int DayOfName(const QString &text);

// The rank column: elder, ministerial servant or neither.
QString RankName(int rank);
// 0 neither (empty), 1 servant, 2 elder, ignoring case; -1 for anything else.
int RankOfName(const QString &text);

} // namespace CsvColumns
