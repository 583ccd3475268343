#include "exchange/CsvFile.h"

#include <QStringDecoder>

#include <csv.h>

#include <memory>
#include <utility>

namespace {

const char utf8Bom[] = "\xEF\xBB\xBF";

// What the parser's callbacks fill: the record being read and the records
// done, with the line each started on.
struct Collector {
  explicit Collector(std::vector<CsvRecord> &records) : records(records) {}

  std::vector<CsvRecord> &records;
  QStringList fields;
  int line = 1;
  int startLine = 0;
  bool open = false; // bytes of a record have been fed since the last one ended

  static void Field(void *text, std::size_t size, void *data) {
    auto *self = static_cast<Collector *>(data);
    self->fields.append(
        CsvFile::Unguard(QString::fromUtf8(static_cast<const char *>(text), qsizetype(size))));
  }
  static void EndRecord(int, void *data) {
    auto *self = static_cast<Collector *>(data);
    bool blank = true;
    for (const QString &field : std::as_const(self->fields))
      blank = blank && field.trimmed().isEmpty();
    if (!blank)
      self->records.push_back({self->startLine, self->fields});
    self->fields.clear();
    self->open = false;
  }
};

struct ParserDeleter {
  void operator()(csv_parser *p) const {
    csv_free(p);
    delete p;
  }
};

// Spreadsheet programs set to a Turkish locale save with semicolons: a
// first line with semicolons and no comma is read that way.
unsigned char Delimiter(QByteArrayView bytes) {
  const qsizetype end = bytes.indexOf('\n');
  const QByteArrayView first = end < 0 ? bytes : bytes.first(end);
  return first.contains(';') && !first.contains(',') ? ';' : ',';
}

QString ParseError(int line) {
  return QStringLiteral("%1. satırda tırnak işaretleri hatalı (kapanmamış ya da alanın "
                        "ortasında bir tırnak); dosya CSV olarak okunamadı.")
      .arg(line);
}

} // namespace

bool CsvFile::Parse(QByteArrayView bytes, std::vector<CsvRecord> &records, QString *error) {
  records.clear();
  if (bytes.startsWith(QByteArrayView(utf8Bom, 3)))
    bytes = bytes.sliced(3);
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8.decode(bytes); // the decoding runs when the text is made
  if (utf8.hasError()) {
    *error = QStringLiteral("Dosya UTF-8 metni değil; tablo programında \"CSV UTF-8\" olarak "
                            "kaydedin.");
    return false;
  }
  std::unique_ptr<csv_parser, ParserDeleter> parser(new csv_parser);
  if (csv_init(parser.get(), CSV_STRICT | CSV_STRICT_FINI) != 0) {
    *error = QStringLiteral("CSV okuyucu başlatılamadı.");
    return false;
  }
  csv_set_delim(parser.get(), Delimiter(bytes));
  Collector collector(records);
  // Fed a byte at a time, so that every record knows the line it starts on.
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const char byte = bytes[i];
    if (!collector.open && byte != '\r' && byte != '\n') {
      collector.open = true;
      collector.startLine = collector.line;
    }
    if (csv_parse(parser.get(), &byte, 1, Collector::Field, Collector::EndRecord, &collector) !=
        1) {
      records.clear();
      *error = ParseError(collector.line);
      return false;
    }
    if (byte == '\n')
      ++collector.line;
  }
  if (csv_fini(parser.get(), Collector::Field, Collector::EndRecord, &collector) != 0) {
    records.clear();
    *error = ParseError(collector.startLine);
    return false;
  }
  return true;
}

QByteArray CsvFile::Bom() { return QByteArray(utf8Bom, 3); }

QString CsvFile::Guard(const QString &cell) {
  if (cell.isEmpty())
    return cell;
  switch (cell.front().unicode()) {
  case u'=':
  case u'+':
  case u'-':
  case u'@':
  case u'\'':
    return u'\'' + cell;
  default:
    return cell;
  }
}

QString CsvFile::Unguard(const QString &cell) {
  return cell.startsWith(u'\'') ? cell.mid(1) : cell;
}

QByteArray CsvFile::Line(const QStringList &fields) {
  QByteArray line;
  for (qsizetype f = 0; f < fields.size(); ++f) {
    const QByteArray text = Guard(fields[f]).toUtf8();
    // Quotes around the field and every quote inside doubled: at most
    // twice the text and two bytes more.
    QByteArray quoted(text.size() * 2 + 2, Qt::Uninitialized);
    const std::size_t size = csv_write(quoted.data(), std::size_t(quoted.size()), text.constData(),
                                       std::size_t(text.size()));
    quoted.truncate(qsizetype(size));
    if (f > 0)
      line += ',';
    line += quoted;
  }
  return line + "\r\n";
}
