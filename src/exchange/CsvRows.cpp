/*
 * Reads one data record of either file into a checked CsvCongregation or CsvBrother, or fills a
 * CsvBadRow with the first problem found. RowReader pairs a record with its kind's header and the
 * caller's bad row: it resets that row on construction, hands out trimmed cells, and funnels every
 * failure through Fail. Fail records the problem, the header text of the column and the cell's
 * text. The checks run in a fixed order (column count, then texts left to right, then days, the
 * name, coordinators or rank, and talks), so the reported problem is the earliest one in that
 * order. ProblemName and Message turn a bad row into a stable identifier or a line for the user.
 */
#include "exchange/CsvRows.h"

#include "exchange/CsvColumns.h"
#include "store/MasterRecords.h"
#include "store/RecordText.h"
#include "store/Trim.h"

#include <QRegularExpression>

namespace {

using RecordText::Room;

// One cell: its text (trimmed), its column and the row it belongs to.
class RowReader {
public:
  RowReader(const CsvRecord &record, CsvKind kind, CsvBadRow &bad)
      : record(record), header(CsvColumns::Header(kind)), bad(bad) {
    // Resetting keeps nothing from a previous row in the caller's bad row.
    bad = CsvBadRow{};
    bad.line = record.line;
  }

  // Every column is there; cells past the header are empty.
  bool Complete() {
    // Fewer cells than the header always fail. Extra cells pass only when blank after trimming: 6
    // cells against a 5-column header pass if the sixth is spaces, and otherwise fail with "6/5".
    bool ok = record.fields.size() >= header.size();
    for (qsizetype c = header.size(); ok && c < record.fields.size(); ++c)
      ok = TrimBoth(record.fields[c]).isEmpty();
    if (!ok)
      Fail(CsvProblem::Columns, -1,
           QStringLiteral("%1/%2").arg(record.fields.size()).arg(header.size()));
    return ok;
  }

  // value gives an empty text for a missing cell.
  QString Cell(int column) const { return TrimBoth(record.fields.value(column)); }

  // A text of the code page with no control characters; width is the
  // record field's, 0 for a text that is only looked up.
  bool Text(int column, QString &out, std::size_t width = 0, Room room = Room::Terminator) {
    out = Cell(column);
    // Any code below 0x20 or DEL fails, such as a line break kept inside a quoted cell.
    for (const QChar c : std::as_const(out))
      if (c.unicode() < 0x20 || c.unicode() == 0x7F)
        return Fail(CsvProblem::ControlChars, column, out);
    bool ok = true;
    (void)RecordText::Encode(out, &ok);
    if (!ok)
      return Fail(CsvProblem::CodePage, column, out);
    // A width of 0 skips the length check, for texts that are only looked up.
    if (width > 0 && !RecordText::Fits(out, width, room))
      return Fail(CsvProblem::TooLong, column, out);
    return true;
  }

  // N is deduced from the record's char array, so the width is that field's size.
  template <std::size_t N>
  bool Field(int column, QString &out, const char (&)[N], Room room = Room::Terminator) {
    return Text(column, out, N, room);
  }

  bool Fail(CsvProblem problem, int column, const QString &text) {
    bad.problem = problem;
    // Column -1, used by Complete, names no column.
    bad.column = column >= 0 ? header.value(column) : QString();
    bad.text = text;
    // Always false, so callers can return its result directly.
    return false;
  }

private:
  const CsvRecord &record;
  const QStringList header;
  CsvBadRow &bad;
};

// A full name split at a space so that both parts fit their fields; the
// last space that gives such a split wins (most surnames are one word).
bool SplitName(const QString &name, CsvPerson &out) {
  // Spaces are tried from the right: "Ali Veli Can" first gives "Ali Veli" and "Can", and falls
  // back to "Ali" and "Veli Can" if a part does not fit. A space at position 0 is never used.
  for (qsizetype at = name.lastIndexOf(u' '); at > 0; at = name.lastIndexOf(u' ', at - 1)) {
    const QString first = TrimBoth(name.left(at));
    const QString last = TrimBoth(name.mid(at + 1));
    if (!first.isEmpty() && !last.isEmpty() && FieldInfo(BrotherField::FirstName).Fits(first) &&
        FieldInfo(BrotherField::LastName).Fits(last)) {
      out = {first + u' ' + last, first, last};
      return true;
    }
  }
  return false;
}

// The texts and the circuit are checked left to right, before the days.
bool ReadCongregationTexts(RowReader &row, CsvCongregation &out) {
  // A default record serves only to size the circuit field.
  const CircuitRecord circuit{};
  for (int column = 0; column < CsvColumns::CongregationColumns; ++column) {
    if (column == CsvColumns::Circuit && !row.Field(column, out.circuit, circuit.name))
      return false;
    const CongregationFieldInfo *info = CsvColumns::CongregationFieldOfColumn(column);
    if (info && !row.Text(column, out.*info->text, info->stored.width))
      return false;
  }
  return true;
}

// The texts and the congregation are checked left to right.
bool ReadBrotherTexts(RowReader &row, CsvBrother &out) {
  for (int column = 0; column < CsvColumns::BrotherColumns; ++column) {
    // The congregation is only looked up, so no width applies.
    if (column == CsvColumns::BrotherCongregation && !row.Text(column, out.congregation))
      return false;
    const BrotherFieldInfo *info = CsvColumns::BrotherFieldOfColumn(column);
    if (info && !row.Text(column, out.*info->text, info->Width(), info->room))
      return false;
  }
  return true;
}

bool ReadDay(RowReader &row, int column, int &day) {
  const QString text = row.Cell(column);
  // An empty cell gives -1, meaning the day is kept. A text DayOfName does not know gives a
  // negative day and a Weekday failure.
  day = text.isEmpty() ? -1 : CsvColumns::DayOfName(text);
  return !text.isEmpty() && day < 0 ? row.Fail(CsvProblem::Weekday, column, text) : true;
}

bool ReadTalks(RowReader &row, TalkSet &talks) {
  // Runs of blanks, commas or semicolons separate numbers: "3, 17;45" gives 3, 17 and 45.
  static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
  const QString text = row.Cell(CsvColumns::Talks);
  for (const QString &word : text.split(separators, Qt::SkipEmptyParts)) {
    bool ok = false;
    const int talk = word.toInt(&ok);
    // toInt accepts a leading plus, so it is refused separately; "0" and "257" fail the range.
    if (!ok || talk < 1 || talk > 256 || word.startsWith(u'+'))
      return row.Fail(CsvProblem::Talk, CsvColumns::Talks, word);
    talks.Set(talk, true);
  }
  return true;
}

} // namespace

namespace CsvRows {

bool ReadCongregation(const CsvRecord &record, CsvCongregation &out, CsvBadRow &bad) {
  using namespace CsvColumns;
  RowReader row(record, CsvKind::Congregations, bad);
  out = CsvCongregation{};
  out.line = record.line;
  // Length and code page faults in any text are reported before a missing name or a bad day.
  if (!row.Complete() || !ReadCongregationTexts(row, out) || !ReadDay(row, DayOdd, out.dayOdd) ||
      !ReadDay(row, DayEven, out.dayEven))
    return false;
  if (out.name.isEmpty())
    return row.Fail(CsvProblem::NoName, CongregationName, out.name);
  const int roleColumns[] = {EldersCoordinator, TalkCoordinator, Secretary};
  for (int role = 0; role < CsvCongregation::Roles; ++role) {
    QString name;
    if (!row.Text(roleColumns[role], name))
      return false;
    // The name is simplified first, collapsing inner runs of blanks. A single word such as "Ali"
    // has no split and fails as PersonName.
    if (!name.isEmpty() && !SplitName(name.simplified(), out.coordinators[role]))
      return row.Fail(CsvProblem::PersonName, roleColumns[role], name);
  }
  return true;
}

bool ReadBrother(const CsvRecord &record, CsvBrother &out, CsvBadRow &bad) {
  using namespace CsvColumns;
  RowReader row(record, CsvKind::Brothers, bad);
  out = CsvBrother{};
  out.line = record.line;
  if (!row.Complete() || !ReadBrotherTexts(row, out))
    return false;
  if (out.firstName.isEmpty() || out.lastName.isEmpty())
    return row.Fail(CsvProblem::NoName, out.firstName.isEmpty() ? FirstName : LastName, QString());
  // RankOfName gives a negative value for a text it does not know.
  out.rank = RankOfName(row.Cell(Rank));
  if (out.rank < 0)
    return row.Fail(CsvProblem::Rank, Rank, row.Cell(Rank));
  // Talks are checked last, so any earlier fault is reported instead.
  return ReadTalks(row, out.talks);
}

} // namespace CsvRows

QString CsvBadRow::ProblemName() const {
  switch (problem) {
  case CsvProblem::Columns:
    return QStringLiteral("columns");
  case CsvProblem::ControlChars:
    return QStringLiteral("controlChars");
  case CsvProblem::CodePage:
    return QStringLiteral("codePage");
  case CsvProblem::TooLong:
    return QStringLiteral("tooLong");
  case CsvProblem::NoName:
    return QStringLiteral("noName");
  case CsvProblem::Talk:
    return QStringLiteral("talk");
  case CsvProblem::Weekday:
    return QStringLiteral("weekday");
  case CsvProblem::Rank:
    return QStringLiteral("rank");
  case CsvProblem::PersonName:
    return QStringLiteral("personName");
  case CsvProblem::Repeated:
    return QStringLiteral("repeated");
  case CsvProblem::NoCongregation:
    return QStringLiteral("noCongregation");
  case CsvProblem::Unreadable:
    return QStringLiteral("unreadable");
  }
  // A value outside the enumeration gives an empty name.
  return {};
}

namespace {

QString ProblemText(CsvProblem problem) {
  switch (problem) {
  case CsvProblem::Columns:
    return QStringLiteral("sütun sayısı başlıkla uyuşmuyor");
  case CsvProblem::ControlChars:
    return QStringLiteral("hücrede satır sonu ya da başka bir denetim karakteri var");
  case CsvProblem::CodePage:
    return QStringLiteral("Türkçe kod sayfasında olmayan bir karakter var");
  case CsvProblem::TooLong:
    return QStringLiteral("kayıttaki alana sığmayacak kadar uzun");
  case CsvProblem::NoName:
    return QStringLiteral("isim boş");
  case CsvProblem::Talk:
    return QStringLiteral("konuşma numarası 1 ile 256 arasında bir sayı olmalı");
  case CsvProblem::Weekday:
    return QStringLiteral("bir haftanın günü değil (Pazartesi … Pazar)");
  case CsvProblem::Rank:
    return QStringLiteral("\"İhtiyar\", \"Hizmet Görevlisi\" ya da boş olmalı");
  case CsvProblem::PersonName:
    return QStringLiteral("ad ve soyad olarak kayda sığmıyor");
  case CsvProblem::Repeated:
    return QStringLiteral("aynı isim dosyanın önceki bir satırında var");
  case CsvProblem::NoCongregation:
    return QStringLiteral("bu isimde bir cemaat yok; önce cemaatler dosyasını alın");
  case CsvProblem::Unreadable:
    return QStringLiteral("buradaki kaydı okunamadı");
  }
  return {};
}

} // namespace

QString CsvBadRow::Message() const {
  // Builds "N. satır", then the column when there is one, then the cell text simplified and cut to
  // 60 characters, before the problem text.
  QString where = QStringLiteral("%1. satır").arg(line);
  if (!column.isEmpty())
    where += QStringLiteral(", %1").arg(column);
  if (!text.isEmpty())
    where += QStringLiteral(" (\"%1\")").arg(text.simplified().left(60));
  return where + QStringLiteral(": ") + ProblemText(problem) + u'.';
}
