/*
 * Turns the bytes of a package file into a Package, refusing the whole file over any bad record.
 * ReadFile checks that the path is an existing regular file within PackageFormat::MaxBytes, reads
 * at most one byte past that limit and hands the bytes to Parse. Parse cuts them into fixed-size
 * records, record 0 for the congregation and each later one for a brother, and runs CheckFields on
 * a record before ReadCongregation or ReadBrother reads it. The field tables the checks use are
 * built once, by measuring each text member on a default record. On refusal the Package is reset,
 * so a caller never gets part of a package.
 */
#include "exchange/PackageReader.h"

#include "exchange/PackageFormat.h"
#include "exchange/PackageText.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstring>
#include <span>
#include <vector>

namespace {

// Passes the array's own size as the field width.
template <std::size_t N> QString Text(const char (&field)[N], int maxChars) {
  return PackageText::Read(field, N, maxChars);
}

// Elder or servant (bits 0-1, 3 is no such status) and suspended (bit 5).
std::uint8_t DefinedStatus(std::uint8_t status) {
  // Status kind 3 is folded to 0 and every bit but 0, 1 and 5 is dropped: 0x23 gives 0x20, 0xFF
  // gives 0x20 and 0x01 stays 0x01.
  std::uint8_t kind = status & 0x03;
  if (kind == 0x03)
    kind = 0;
  return kind | (status & 0x20);
}

// Outgoing speaker, chairman and reader.
constexpr std::uint8_t DutyRoleBits = 0x16;
// The roles byte is masked with this and with DutyRoleBits, so any other role bit is lost.
constexpr std::uint8_t OfficeBits =
    PackageFormat::EldersCoordinator | PackageFormat::TalkCoordinator | PackageFormat::Secretary;

// A text or zero area of a record, and the name a message gives it.
struct Field {
  // Byte offset and width within a record; name is null for zero areas, whose messages name no
  // field.
  std::size_t offset;
  std::size_t width;
  const char *name;
};

// Where a text of a package record lies, measured on a record.
template <class Record> Field FieldOf(const RecordTextMember<Record> &member, const char *name) {
  // The offset is the member's address minus the record's address on one static default record,
  // measured once for each record type.
  static const Record rec{};
  return {std::size_t(member.In(rec) - reinterpret_cast<const char *>(&rec)), member.width, name};
}

std::span<const Field> CongregationTextFields() {
  // Built on first call and kept; the circuit name is checked last, after the table's texts, and
  // the first failing field is the one reported.
  static const std::vector<Field> fields = [] {
    std::vector<Field> out;
    for (const PackageCongregationText &text : PackageCongregationTexts)
      out.push_back(FieldOf(text.member, text.name));
    out.push_back(FieldOf(TextMember<&PackageCongregationRecord::circuitName>, "çevre adı"));
    return out;
  }();
  return fields;
}

// Byte ranges of the congregation record that must hold nothing but zeros.
constexpr Field CongregationZeros[] = {
    {offsetof(PackageCongregationRecord, zero1), sizeof PackageCongregationRecord::zero1, nullptr},
    {offsetof(PackageCongregationRecord, zero2), sizeof PackageCongregationRecord::zero2, nullptr},
};
std::span<const Field> BrotherTextFields() {
  static const std::vector<Field> fields = [] {
    std::vector<Field> out;
    for (const PackageBrotherText &text : PackageBrotherTexts)
      out.push_back(FieldOf(text.member, text.name));
    return out;
  }();
  return fields;
}
constexpr Field BrotherZeros[] = {
    {offsetof(PackageBrotherRecord, zero1), sizeof PackageBrotherRecord::zero1, nullptr},
    {offsetof(PackageBrotherRecord, zero2), sizeof PackageBrotherRecord::zero2, nullptr},
};

// Zero bytes count as all zero, so an empty range never fails.
bool AllZero(const char *bytes, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    if (bytes[i] != 0)
      return false;
  return true;
}

// Bytes above ASCII that decode as UTF-8 hold at least one multi-byte
// sequence: code-page text almost never does ("Ã–" is "Ö" written as
// UTF-8 and read as code page).
bool LooksLikeUtf8(const char *text, std::size_t length) {
  bool high = false;
  for (std::size_t i = 0; i < length && !high; ++i)
    high = static_cast<unsigned char>(text[i]) >= 0x80;
  if (!high)
    return false;
  // A decoding error or a replacement character means the bytes do not form UTF-8, so the text is
  // taken as code page; text without high bytes was already ruled out above.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = utf8.decode(QByteArrayView(text, qsizetype(length)));
  return !utf8.hasError() && !decoded.contains(QChar(0xFFFD));
}

enum class Fault { None, NoTerminator, BytesAfterText, ZeroArea, Utf8 };

// Returns the first fault found: texts in table order, then the zero areas. *field names the field
// being checked before each check, so a fault leaves it pointing at the culprit; it is null for
// zero-area faults.
Fault CheckRecordFields(const char *record, std::span<const Field> texts,
                        std::span<const Field> zeros, const char **field) {
  for (const Field &f : texts) {
    *field = f.name;
    const char *text = record + f.offset;
    const void *nul = std::memchr(text, 0, f.width);
    if (!nul)
      return Fault::NoTerminator;
    const std::size_t length = std::size_t(static_cast<const char *>(nul) - text);
    // The range starts at the NUL itself, so it is never empty: for a field of 8 bytes holding
    // three characters, bytes 3 to 7 must all be zero.
    if (!AllZero(text + length, f.width - length))
      return Fault::BytesAfterText;
    if (LooksLikeUtf8(text, length))
      return Fault::Utf8;
  }
  *field = nullptr;
  for (const Field &f : zeros)
    if (!AllZero(record + f.offset, f.width))
      return Fault::ZeroArea;
  return Fault::None;
}

// Fault::None gives an empty text, which CheckFields passes on as no fault.
QString FaultText(Fault fault, const char *field) {
  const QString name = field ? QString::fromUtf8(field) : QString();
  switch (fault) {
  case Fault::NoTerminator:
    return QStringLiteral("%1 alanının sonunu aşıyor").arg(name);
  case Fault::BytesAfterText:
    return QStringLiteral("%1 alanında metnin ardından sıfır olmayan baytlar var").arg(name);
  case Fault::ZeroArea:
    return QStringLiteral("boş kalması gereken baytlar sıfır değil");
  case Fault::Utf8:
    return QStringLiteral("%1 alanı UTF-8 ile yazılmış; paket kod sayfası 1254 ile yazılmalı")
        .arg(name);
  case Fault::None:
    break;
  }
  return {};
}

// Record 0 is the congregation; brother records are named by their record number, which is also
// their position in the file.
QString RecordName(std::size_t r) {
  return r == 0 ? QStringLiteral("cemaat kaydı (kayıt 0)")
                : QStringLiteral("%1. birader kaydı (kayıt %1)").arg(r);
}

} // namespace

// error is written through without a null check, so callers must pass one.
bool CPackageReader::ReadFile(const QString &path, Package &out, QString *error) {
  const QFileInfo info(path);
  if (!info.exists()) {
    *error = QStringLiteral("%1 bulunamadı.").arg(path);
    return false;
  }
  // A device or a pipe could be read for ever; only plain files are packages.
  if (!info.isFile()) {
    *error = QStringLiteral("%1 bir paket dosyası değil.").arg(path);
    return false;
  }
  // The size known before opening keeps an oversized file from being read at all.
  if (std::size_t(info.size()) > PackageFormat::MaxBytes) {
    *error = QStringLiteral("%1 bir paket için fazla büyük (en çok %2 kayıt).")
                 .arg(path)
                 .arg(PackageFormat::MaxRecords);
    return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("%1 okunamadı.").arg(path);
    return false;
  }
  // The file may have grown since it was looked at: read no more than allowed.
  const QByteArray bytes = file.read(qint64(PackageFormat::MaxBytes) + 1);
  if (std::size_t(bytes.size()) > PackageFormat::MaxBytes) {
    *error = QStringLiteral("%1 bir paket için fazla büyük.").arg(path);
    return false;
  }
  // Parse's reason is prefixed with the path.
  if (!Parse(bytes, out, error)) {
    *error = QStringLiteral("%1: %2").arg(path, *error);
    return false;
  }
  return true;
}

bool CPackageReader::Parse(QByteArrayView bytes, Package &out, QString *error) {
  // Cleared first, so nothing of an earlier package survives any outcome.
  out = Package{};
  const std::size_t size = std::size_t(bytes.size());
  // Whole records only: with record size R, a file of 2R plus 10 bytes counts 2 records and is
  // refused below for its remainder.
  const std::size_t records = size / PackageFormat::RecordSize;
  // A file shorter than one record, an empty one included, has no congregation record.
  if (records == 0 || size > PackageFormat::MaxBytes) {
    *error = QStringLiteral("Paket dosyasında okunabilir bir cemaat kaydı yok.");
    return false;
  }
  // A package cut short (a broken transfer, a full disk) would take out
  // every brother it no longer lists.
  if (size % PackageFormat::RecordSize != 0) {
    *error = QStringLiteral("Paket dosyası eksik: %1 bayt, 384 baytlık kayıtların tam katı değil "
                            "(son kayıt yarım). Paket alınmadı.")
                 .arg(size);
    return false;
  }
  // Every record is checked before any is used: one bad record refuses
  // the whole package.
  out.brothers.reserve(records - 1);
  for (std::size_t r = 0; r < records; ++r) {
    const char *record = bytes.data() + r * PackageFormat::RecordSize;
    QString why = CheckFields(record, r);
    // A record whose fields pass is read as congregation or brother by its position; a field fault
    // skips both reads and refuses at once.
    if (why.isEmpty() && r == 0) {
      out.congregation = ReadCongregation(record);
      if (out.congregation.name.isEmpty())
        why = QStringLiteral("cemaatin adı boş");
    } else if (why.isEmpty()) {
      PackageBrother brother;
      brother.record = int(r);
      ReadBrother(record, brother);
      if (brother.firstName.isEmpty() && brother.lastName.isEmpty())
        why = QStringLiteral("biraderin adı ve soyadı boş");
      // A nameless brother is still pushed, but the refusal below resets out anyway.
      out.brothers.push_back(std::move(brother));
    }
    if (!why.isEmpty()) {
      // The whole package is dropped on the first bad record.
      out = Package{};
      *error = QStringLiteral("Paketin %1 hatalı: %2. Paket alınmadı.").arg(RecordName(r), why);
      return false;
    }
  }
  return true;
}

QString CPackageReader::CheckFields(const char *record, std::size_t r) {
  const char *field = nullptr;
  // Record 0 is checked against the congregation layout, every other record against the brother
  // layout.
  const Fault fault =
      r == 0 ? CheckRecordFields(record, CongregationTextFields(), CongregationZeros, &field)
             : CheckRecordFields(record, BrotherTextFields(), BrotherZeros, &field);
  return FaultText(fault, field);
}

PackageCongregation CPackageReader::ReadCongregation(const char *bytes) {
  PackageCongregationRecord rec;
  // The record is copied out of the byte buffer before its members are read.
  std::memcpy(&rec, bytes, sizeof rec);
  PackageCongregation c;
  for (const PackageCongregationText &text : PackageCongregationTexts) {
    // FieldInfo gives the member to fill and the length the stored record allows, so each text is
    // cut to what it will be stored into.
    const CongregationFieldInfo &info = FieldInfo(text.field);
    c.*info.text = PackageText::Read(text.member.In(rec), text.member.width, info.maxLength);
  }
  // The circuit name is not in the text table and is read here with its own width.
  c.circuitName = Text(rec.circuitName, PackageWidth::CircuitName);
  return c;
}

void CPackageReader::ReadBrother(const char *bytes, PackageBrother &out) {
  PackageBrotherRecord rec;
  std::memcpy(&rec, bytes, sizeof rec);
  for (const PackageBrotherText &text : PackageBrotherTexts) {
    const BrotherFieldInfo &info = FieldInfo(text.field);
    out.*info.text = PackageText::Read(text.member.In(rec), text.member.width, info.maxLength);
  }
  out.talks = rec.talks;
  out.status = DefinedStatus(rec.status);
  // Both are taken from the same roles byte, each keeping only its own bits.
  out.localRoles = rec.roles & DutyRoleBits;
  out.offices = rec.roles & OfficeBits;
  // Zero entries are empty slots and are skipped; the others keep their order.
  for (std::uint16_t week : rec.unavailableWeeks)
    if (week != 0)
      out.unavailableWeeks.push_back(week);
}
