/*
 * Turns a text file of talk numbers and titles into a plan of title changes, then applies that
 * plan to the talk table. Read decodes the whole file and passes each line to ReadLine. ReadLine
 * either rejects the line with a problem, counts it as unchanged, or records a change. Apply
 * writes only the planned changes, so a caller can show the plan before anything changes.
 * ProblemName and ProblemText give each problem a fixed identifier and a message.
 */
#include "store/TalkTitleImport.h"

#include "store/RecordText.h"
#include "store/TalkTable.h"
#include "store/Trim.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// Plain numbers run from 1 to 230. S-31..S-56 map to talks 231..256 by adding 200.
constexpr int LastPlainNumber = 230;
constexpr int FirstSpecial = 31; // "S-31" is talk 231
constexpr int LastSpecial = 56;

// The number word and the rest of the line: up to the first tab when the
// line has one, otherwise up to the first blank.
void SplitLine(const QString &line, QString *word, QString *rest) {
  const QString text = TrimLeft(line);
  qsizetype cut = text.indexOf(QLatin1Char('\t'));
  // Without a tab, the word ends at the first blank: "12 Some title" gives "12" and "Some title".
  // With a tab, "12 x<tab>title" gives the word "12 x", which is no number.
  if (cut < 0) {
    cut = 0;
    while (cut < text.size() && !text[cut].isSpace())
      ++cut;
  }
  *word = TrimBoth(text.left(cut));
  *rest = TrimBoth(text.mid(cut));
}

bool AllDigits(QStringView text) {
  // Six digits at most keeps toInt within the range of int.
  if (text.isEmpty() || text.size() > 6)
    return false;
  // Only ASCII digits pass, so signs and digits of other scripts make the word no number.
  for (QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
      return false;
  return true;
}

bool HasControlChars(const QString &text) {
  for (QChar c : text)
    if (c.category() == QChar::Other_Control)
      return true;
  return false;
}

} // namespace

int CTalkTitleImport::TalkOfNumberWord(const QString &word, bool *isNumber) {
  QStringView digits(word);
  bool special = false;
  // The S- prefix matches in either case and needs at least one character after it, so "S-" alone
  // fails as no number.
  if (digits.size() > 2 && digits[0].toUpper() == QLatin1Char('S') &&
      digits[1] == QLatin1Char('-')) {
    digits = digits.mid(2);
    special = true;
  }
  *isNumber = AllDigits(digits);
  if (!*isNumber)
    return 0;
  const int value = digits.toInt();
  // S-31 gives 231, while S-57 or S-5 gives 0, which the caller reports as out of range.
  if (special)
    return value >= FirstSpecial && value <= LastSpecial ? value + 200 : 0;
  // A plain 231 is out of range; talks above 230 are named only in the S- form.
  return value >= 1 && value <= LastPlainNumber ? value : 0;
}

// The whole file is UTF-8 when every byte of it decodes as UTF-8;
// otherwise it was saved in the code page (a line at a time could not
// tell: a code-page line may hold nothing but ASCII and one final ç).
QString CTalkTitleImport::Decode(const QByteArray &bytes) {
  QByteArrayView text(bytes);
  // A leading UTF-8 byte order mark is dropped so that it cannot reach the first line's number
  // word.
  if (text.startsWith("\xEF\xBB\xBF"))
    text = text.sliced(3);
  // The whole buffer is decoded at once, so hasError tells whether any byte anywhere was invalid.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = utf8.decode(text);
  if (!utf8.hasError())
    return decoded;
  return RecordText::Decode(text.toByteArray());
}

CTalkTitleImport::Plan CTalkTitleImport::Read(const QByteArray &bytes, const CTalkTable &table) {
  Plan plan;
  // Indexed by talk number, 0..256.
  std::vector<bool> seen(CTalkTable::SavedSlots + 1, false);
  const QStringList lines = Decode(bytes).split(u'\n');
  for (qsizetype i = 0; i < lines.size(); ++i)
    ReadLine(lines[i], int(i + 1), table, seen, plan);
  return plan;
}

void CTalkTitleImport::ReadLine(const QString &raw, int lineNumber, const CTalkTable &table,
                                std::vector<bool> &seen, Plan &plan) {
  QString line = raw;
  if (line.endsWith(u'\r'))
    line.chop(1);
  // Blank lines are skipped without a rejection.
  if (TrimBoth(line).isEmpty())
    return;
  auto reject = [&](Problem problem) { plan.rejected.push_back({lineNumber, line, problem}); };
  QString word, title;
  SplitLine(line, &word, &title);
  bool isNumber = false;
  const int talk = TalkOfNumberWord(word, &isNumber);
  if (!isNumber)
    return reject(Problem::NoNumber);
  if (talk == 0)
    return reject(Problem::OutOfRange);
  if (title.isEmpty())
    return reject(Problem::NoTitle);
  if (seen[std::size_t(talk)])
    return reject(Problem::Duplicate);
  // The talk is marked seen before the later checks run. A line rejected for control characters,
  // length or code page still makes a later line with the same talk a duplicate.
  seen[std::size_t(talk)] = true;
  if (HasControlChars(title))
    return reject(Problem::ControlChars);
  if (title.size() > MaxTitleLength)
    return reject(Problem::TooLong);
  // talk is 1..256 here, so TalkAt cannot return nullptr.
  const TalkRecord &rec = *table.TalkAt(talk - 1);
  // A title that the record's text cannot hold is rejected here, rather than being dropped
  // silently in Apply.
  if (!RecordText::Fits(title, sizeof rec.title))
    return reject(Problem::CodePage);
  const QString oldTitle = RecordText::Read(rec.title);
  // The comparison is exact, so a change of case alone counts as a change.
  if (oldTitle == title)
    ++plan.unchanged;
  else
    plan.changes.push_back({talk, RecordText::Read(rec.numberText), oldTitle, title});
}

bool CTalkTitleImport::ReadFile(const QString &path, QByteArray *bytes, QString *error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = file.errorString();
    return false;
  }
  *bytes = file.read(MaxFileBytes + 1);
  if (bytes->size() > MaxFileBytes) {
    *error = QStringLiteral("larger than %1 bytes").arg(MaxFileBytes);
    return false;
  }
  // A read error is reported even when some bytes arrived.
  if (file.error() != QFileDevice::NoError) {
    *error = file.errorString();
    return false;
  }
  return true;
}

void CTalkTitleImport::Apply(const Plan &plan, CTalkTable &table) {
  for (const Change &change : plan.changes) {
    // Each change starts from the current record. A failed Write leaves that talk as it was, and
    // each StoreTalk rebuilds the number index.
    TalkRecord rec = *table.TalkAt(change.talk - 1);
    if (RecordText::Write(rec.title, change.newTitle))
      table.StoreTalk(change.talk - 1, rec);
  }
}

QString CTalkTitleImport::ProblemName(Problem problem) {
  // Every enumerator has its case; the empty result after the switch is only for values outside
  // the enum.
  switch (problem) {
  case Problem::NoNumber:
    return QStringLiteral("noNumber");
  case Problem::OutOfRange:
    return QStringLiteral("outOfRange");
  case Problem::NoTitle:
    return QStringLiteral("noTitle");
  case Problem::Duplicate:
    return QStringLiteral("duplicate");
  case Problem::TooLong:
    return QStringLiteral("tooLong");
  case Problem::CodePage:
    return QStringLiteral("codePage");
  case Problem::ControlChars:
    return QStringLiteral("controlChars");
  }
  return QString();
}

QString CTalkTitleImport::ProblemText(Problem problem) {
  switch (problem) {
  case Problem::NoNumber:
    return QStringLiteral("Konuşma numarası yok");
  case Problem::OutOfRange:
    return QStringLiteral("Böyle bir konuşma numarası yok");
  case Problem::NoTitle:
    return QStringLiteral("Başlık yok");
  case Problem::Duplicate:
    return QStringLiteral("Bu konuşma daha önceki bir satırda var");
  case Problem::TooLong:
    return QStringLiteral("Başlık 91 karakterden uzun");
  case Problem::CodePage:
    return QStringLiteral("Başlıkta kaydedilemeyen karakterler var");
  case Problem::ControlChars:
    return QStringLiteral("Başlıkta denetim karakterleri var");
  }
  return QString();
}
